/*
 * Reads and writes the preview window's position, size and show state in the [PreviewForm] section
 * of an INI-style file. readPreviewPlacement parses the section's five integer keys.
 * withPreviewPlacement rebuilds the file text with that section replaced or appended, keeping the
 * other lines. Values are stored at 96 dpi; restorePlacement and storePlacement scale them to and
 * from the dpi of the window's screen.
 */
#include "PreviewPlacement.h"

#include "core/AtomicWrite.h"

#include <QFile>
#include <QList>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

constexpr QByteArrayView section = "[PreviewForm]";
constexpr int normal = 1;
constexpr int minimised = 2;
constexpr int maximised = 3;
constexpr int settingsDpi = 96;

bool isSectionHeader(QByteArrayView line) {
    // Any trimmed line starting with '[' ends the previous section.
    return line.startsWith('[');
}

// The keys in file order, with where they are kept in the placement.
QList<std::pair<QByteArrayView, std::optional<int> PreviewPlacement::*>> keys() {
    return {{"ShowCmd", &PreviewPlacement::showCommand},
            {"Left", &PreviewPlacement::left},
            {"Top", &PreviewPlacement::top},
            {"Width", &PreviewPlacement::width},
            {"Height", &PreviewPlacement::height}};
}

// Converts between dpi values: 1000 pixels stored at 96 dpi become 1500 on a 144 dpi screen.
int scaled(int length, double from, double to) {
    return int(std::lround(length * to / from));
}

double screenDpi(const QWidget& window) {
    const QScreen* screen = window.screen();
    // Without a screen, the stored dpi is used, so the values pass through unscaled.
    return screen ? screen->logicalDotsPerInch() : settingsDpi;
}

} // namespace

QString previewPlacementPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           u"/RBuilder/RBuilder.ini"_s;
}

PreviewPlacement readPreviewPlacement(const QByteArray& settings) {
    PreviewPlacement placement;
    bool inSection = false;
    for (QByteArrayView line : settings.split('\n')) {
        line = line.trimmed();
        if (isSectionHeader(line)) {
            // Section names compare without case, so [previewform] also matches.
            inSection = line.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Lines outside the section and lines with no '=' are skipped.
        if (!inSection || equals < 0)
            continue;
        const QByteArrayView name = line.first(equals).trimmed();
        bool number = false;
        const int value = line.sliced(equals + 1).trimmed().toInt(&number);
        for (const auto& [key, member] : keys()) {
            // A non-numeric value leaves the member unset, and a key given twice keeps its last
            // value.
            if (number && name.compare(key, Qt::CaseInsensitive) == 0)
                placement.*member = value;
        }
    }
    return placement;
}

QByteArray withPreviewPlacement(const QByteArray& settings, const PreviewPlacement& placement) {
    QByteArray values;
    for (const auto& [key, member] : keys()) {
        // Unset members are left out of the written section.
        if (placement.*member)
            values += key.toByteArray() + '=' + QByteArray::number(*(placement.*member)) + "\r\n";
    }
    // The section is written anew where it stood, or at the end.
    QByteArray result;
    bool inSection = false;
    bool written = false;
    for (const QByteArray& rawLine : settings.split('\n')) {
        const QByteArrayView line = QByteArrayView(rawLine).trimmed();
        if (isSectionHeader(line))
            inSection = line.compare(section, Qt::CaseInsensitive) == 0;
        // Every line of the old section, header included, is dropped, and the new section is
        // written in place of its header.
        if (inSection) {
            if (!written) {
                result += section.toByteArray() + "\r\n" + values;
                written = true;
            }
            continue;
        }
        // Blank lines before the first kept line are dropped, and each kept line ends in CRLF
        // whether or not it had a CR.
        if (!line.isEmpty() || !result.isEmpty())
            result += rawLine.endsWith('\r') ? rawLine + '\n' : rawLine + "\r\n";
    }
    // Trailing blank lines shrink to a single line ending.
    while (result.endsWith("\r\n\r\n"))
        result.chop(2);
    if (!written)
        result += (result.isEmpty() ? QByteArray() : QByteArray("\r\n")) + section.toByteArray() +
                  "\r\n" + values;
    return result;
}

void restorePlacement(QWidget& window) {
    QFile file(previewPlacementPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const PreviewPlacement placement = readPreviewPlacement(file.readAll());
    const double dpi = screenDpi(window);
    QRect rect = window.geometry();
    const auto apply = [&](const std::optional<int>& stored, auto set) {
        // Only stored values change the rectangle; missing ones keep the window's current
        // geometry.
        if (stored)
            (rect.*set)(scaled(*stored, settingsDpi, dpi));
    };
    apply(placement.left, &QRect::moveLeft);
    apply(placement.top, &QRect::moveTop);
    apply(placement.width, &QRect::setWidth);
    apply(placement.height, &QRect::setHeight);
    // Skips a rectangle that ends up empty, such as one with a stored width of 0.
    if (!rect.isEmpty())
        window.setGeometry(rect);
    // Any other show value leaves the window state as it is.
    if (placement.showCommand == maximised)
        window.setWindowState(Qt::WindowMaximized);
    else if (placement.showCommand == minimised)
        window.setWindowState(Qt::WindowMinimized);
}

void storePlacement(const QWidget& window) {
    const QString path = previewPlacementPath();
    QByteArray settings;
    QFile file(path);
    // A missing or unreadable file starts from empty text, so only the section gets written.
    if (file.open(QIODevice::ReadOnly))
        settings = file.readAll();
    file.close();
    const double dpi = screenDpi(window);
    const QRect rect =
        window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    const int show = window.isMaximized() ? maximised : window.isMinimized() ? minimised : normal;
    const PreviewPlacement placement{
        show, scaled(rect.left(), dpi, settingsDpi), scaled(rect.top(), dpi, settingsDpi),
        scaled(rect.width(), dpi, settingsDpi), scaled(rect.height(), dpi, settingsDpi)};
    // Where it stood is not worth an error box when it cannot be kept.
    writeFileAtomically(path, withPreviewPlacement(settings, placement));
}

} // namespace zimbrel
