#pragma once

#include <QString>

namespace zimbrel {

class PageOutput;

// Whether the format is the report archive, which keeps a name of its own.
bool isArchive(const PageOutput& format);

// The file names the print dialog offers as the format changes: one for the
// report archive and one shared by the other formats, each remembered apart
// while the dialog is open.
class FormatFileNames {
public:
    FormatFileNames(QString textName, QString archiveName);

    // The name to show for a format: the archive's own; the shared one as it
    // is for a text format, else with the format's extension.
    QString nameFor(const PageOutput& format) const;

    // Keeps the name shown while the format was chosen.
    void remember(const QString& shown, const PageOutput& format);

private:
    QString m_textName;
    QString m_archiveName;
};

} // namespace zimbrel
