/*
 * Writes every page's labels as CSV rows through an AtomicFile. The header row comes from the
 * first page's data fields, and the file is committed only after every page has gone through.
 */
#include "CsvOutput.h"

#include "LabelRows.h"
#include "OutputError.h"
#include "PageStream.h"
#include "core/AtomicFile.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// A value is quoted only when it has a comma, quote, CR or LF, with inner quotes doubled: a"b
// becomes "a""b".
QString quoted(const QString& value) {
    static const QString special = u",\"\r\n"_s;
    if (std::none_of(value.cbegin(), value.cend(), [](QChar c) { return special.contains(c); }))
        return value;
    return u'"' + QString(value).replace(u'"', u"\"\""_s) + u'"';
}

QByteArray line(const QStringList& values) {
    QStringList cells;
    cells.reserve(values.size());
    for (const QString& value : values)
        cells.append(quoted(value));
    return cells.join(u',').toUtf8() + "\r\n";
}

} // namespace

QString CsvOutput::write(PageStream& pages, const QString& path,
                         const OutputProgress& progress) const {
    AtomicFile file(path);
    if (const QString reason = file.open(); !reason.isEmpty())
        return cannotWrite(path, reason);
    QIODevice& out = file.device();
    // The UTF-8 byte order mark goes first.
    out.write("\xEF\xBB\xBF");
    int done = 0;
    while (const std::optional<Page> page = pages.next()) {
        // The header row is taken from the first page only.
        if (done == 0)
            out.write(line(page->dataFields));
        for (const QStringList& row : labelRows(*page))
            out.write(line(row));
        // When progress returns false, an empty reason is returned without commit().
        if (!progress(++done))
            return {};
    }
    const QString reason = file.commit();
    return reason.isEmpty() ? QString() : cannotWrite(path, reason);
}

} // namespace zimbrel
