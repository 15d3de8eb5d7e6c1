/*
 * Turns CSV bytes into child records. The bytes are first decoded to text. CsvRows then takes the
 * separator from the header line and yields one row at a time, along with the line it starts on.
 * columnFields maps each header title to an index in childFields(). Each later row fills a
 * full-width Record through that map, storing every value composed and cut to its field's width.
 */
#include "CsvChildren.h"

#include "ChildRecord.h"
#include "core/FieldText.h"
#include "core/Utf8.h"
#include "core/Windows1252.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// A single invalid UTF-8 sequence sends the whole text to Windows-1252. The byte order mark is
// removed only from text that decoded as UTF-8.
QString decoded(const QByteArray& bytes) {
    if (firstInvalidUtf8(bytes) >= 0)
        return fromWindows1252(bytes);
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// Splits the text into rows of values, each with the line it starts on.
class CsvRows {
public:
    CsvRows(const QString& text, const QString& path)
        : m_text(text)
        , m_path(path) {}

    // The separator a header row uses.
    void takeSeparatorFromHeader() {
        bool quoted = false;
        bool comma = false;
        bool semicolon = false;
        // Only the first line is scanned, and a line end inside quotes does not end it. Separators
        // inside quotes are ignored, so a header of nome;"a,b" still picks ';'.
        for (qsizetype i = 0; i < m_text.size() && (quoted || !isLineEnd(m_text[i])); ++i) {
            const QChar c = m_text[i];
            if (c == u'"')
                quoted = !quoted;
            comma = comma || (!quoted && c == u',');
            semicolon = semicolon || (!quoted && c == u';');
        }
        // A semicolon wins only when no unquoted comma appears: "nome,idade;x" splits on ','.
        m_separator = semicolon && !comma ? u';' : u',';
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    int line() const { return m_line; }

    // The next row; its line is line() before the call.
    QStringList next() {
        QStringList values;
        QString value;
        bool quoted = false;
        bool wasQuoted = false;
        const int startLine = m_line;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (quoted) {
                // Inside quotes, a doubled quote stands for one quote character.
                if (c == u'"' && m_at < m_text.size() && m_text[m_at] == u'"') {
                    value += c;
                    ++m_at;
                } else if (c == u'"') {
                    quoted = false;
                } else {
                    // A line feed inside a quoted value still advances the line count, so later
                    // rows report the line they really start on.
                    if (c == u'\n')
                        ++m_line;
                    value += c;
                }
            } else if (c == u'"' && value.isEmpty() && !wasQuoted) {
                quoted = wasQuoted = true;
            } else if (c == m_separator) {
                values.append(value);
                value.clear();
                wasQuoted = false;
            } else if (isLineEnd(c)) {
                // A CR LF pair counts as one line end.
                if (c == u'\r' && m_at < m_text.size() && m_text[m_at] == u'\n')
                    ++m_at;
                ++m_line;
                values.append(value);
                return values;
            } else {
                value += c;
            }
        }
        if (quoted) {
            throw UserError(
                u"O arquivo %1, linha %2: as aspas abertas não se fecham."_s.arg(m_path).arg(
                    startLine));
        }
        // Text that ends without a line end still yields its last row.
        values.append(value);
        return values;
    }

private:
    static bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }

    // These are references to the caller's strings, so a CsvRows must not outlive them.
    const QString& m_text;
    const QString& m_path;
    QChar m_separator = u',';
    qsizetype m_at = 0;
    int m_line = 1;
};

QString fieldNames() {
    QStringList names;
    for (const FieldDef& field : childFields())
        names.append(field.name);
    return names.join(u", "_s);
}

// Where each column of the file goes among the register's fields.
QList<int> columnFields(const QStringList& header, const QString& path) {
    QList<int> fields;
    for (const QString& title : header) {
        const QString name = title.trimmed();
        int field = -1;
        for (int i = 0; i < childFields().size(); ++i) {
            if (childFields()[i].name.compare(name, Qt::CaseInsensitive) == 0)
                field = i;
        }
        if (field < 0) {
            throw UserError(u"O arquivo %1, linha 1: \"%2\" não é um campo do cadastro (os campos "
                            u"são %3)."_s.arg(path, name, fieldNames()));
        }
        if (fields.contains(field)) {
            throw UserError(
                u"O arquivo %1, linha 1: o campo %2 aparece duas vezes."_s.arg(path, name));
        }
        fields.append(field);
    }
    return fields;
}

} // namespace

CsvChildren readCsvChildren(const QString& path, bool truncate) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(u"Não foi possível abrir o arquivo %1: %2"_s.arg(path, file.errorString()));
    return parseCsvChildren(file.readAll(), path, truncate);
}

CsvChildren parseCsvChildren(const QByteArray& bytes, const QString& path, bool truncate) {
    const QString text = decoded(bytes);
    CsvRows rows(text, path);
    rows.takeSeparatorFromHeader();
    // takeSeparatorFromHeader does not move the position, so this is true only for text that is
    // empty after decoding, such as a file holding just a byte order mark.
    if (rows.atEnd()) {
        throw UserError(
            u"O arquivo %1 está vazio: falta a linha de cabeçalho com os nomes dos campos."_s.arg(
                path));
    }
    const QList<int> fields = columnFields(rows.next(), path);
    CsvChildren children;
    while (!rows.atEnd()) {
        // The line is taken before next(), which advances it past the row.
        const int line = rows.line();
        const QStringList values = rows.next();
        // A blank line splits into a single empty value.
        if (values.size() == 1 && values[0].isEmpty())
            continue; // a blank line
        if (values.size() != fields.size()) {
            throw UserError(
                u"O arquivo %1, linha %2: %3 valores, mas o cabeçalho tem %4 campos."_s.arg(path)
                    .arg(line)
                    .arg(values.size())
                    .arg(fields.size()));
        }
        // The record always has all eight slots. Fields the header does not name stay empty.
        Record record(childFields().size());
        for (qsizetype column = 0; column < values.size(); ++column) {
            const FieldDef& field = childFields()[fields[column]];
            const QString value = oneLineText(values[column]);
            QString& stored = record[fields[column]];
            // The stored value is composed and cut before the check, so that a cut message can
            // show what was kept.
            stored = fieldText(value, field.width);
            // The length is counted in composed characters, not UTF-16 units. With a width of 2,
            // the value "123" stores "12" and counts as 3, so it goes on to the cut handling.
            if (characterCount(value) <= field.width)
                continue;
            const QString where = u"O arquivo %1, linha %2, campo %3: o valor tem %4 caracteres e "
                                  u"o campo guarda %5"_s.arg(path)
                                      .arg(line)
                                      .arg(field.name)
                                      .arg(characterCount(value))
                                      .arg(field.width);
            // Without truncate, the first value that is too long ends the whole parse. With it,
            // every cut is recorded and reading goes on.
            if (!truncate)
                throw CsvValueTooLong(where + u"."_s);
            children.cuts.append(where + u"; ficou \"%1\"."_s.arg(stored));
        }
        children.records.append(record);
    }
    return children;
}

} // namespace zimbrel
