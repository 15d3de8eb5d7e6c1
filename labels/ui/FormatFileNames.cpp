/*
 * Keeps two file names, one for the archive format and one shared by all the others, and derives
 * the shown name from the format's kind and default extension.
 */
#include "FormatFileNames.h"

#include "OutputFileName.h"
#include "labels/output/PageOutput.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

bool isArchive(const PageOutput& format) {
    return format.formatName() == u"ArchiveFile"_s;
}

FormatFileNames::FormatFileNames(QString textName, QString archiveName)
    : m_textName(std::move(textName))
    , m_archiveName(std::move(archiveName)) {}

QString FormatFileNames::nameFor(const PageOutput& format) const {
    if (isArchive(format))
        return m_archiveName;
    if (format.defaultExtension() == u"txt"_s)
        return m_textName;
    return withExtension(m_textName, format.defaultExtension());
}

// A name typed for any non-archive format replaces the shared name, extension included, so nameFor
// later swaps that extension for the next format's.
void FormatFileNames::remember(const QString& shown, const PageOutput& format) {
    (isArchive(format) ? m_archiveName : m_textName) = shown;
}

} // namespace zimbrel
