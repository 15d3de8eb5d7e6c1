#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

namespace zimbrel {

// Where the preview stood when last closed, as the report pack keeps it in
// its per-user settings file: lengths at 96 dots per inch, and the Windows
// show command (1 normal, 2 minimised, 3 maximised).
struct PreviewPlacement {
    std::optional<int> showCommand;
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;

    friend bool operator==(const PreviewPlacement&, const PreviewPlacement&) = default;
};

// "RBuilder/RBuilder.ini" under the generic data folder.
QString previewPlacementPath();

// The keys of the "PreviewForm" section that hold a number; a file that is
// missing or damaged gives what can be read of it, often nothing.
PreviewPlacement readPreviewPlacement(const QByteArray& settings);
// The settings with the section's keys set; other sections and keys stay.
QByteArray withPreviewPlacement(const QByteArray& settings, const PreviewPlacement& placement);

// Puts the window where the file says, for what it says, at the screen's
// resolution; stores where it stands now. The file is replaced atomically.
void restorePlacement(QWidget& window);
void storePlacement(const QWidget& window);

} // namespace zimbrel
