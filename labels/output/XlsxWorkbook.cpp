/*
 * Builds the workbook in a temporary folder and copies it over the target only after libxlsxwriter
 * has finished it. open claims the target file first, then the folder, then creates the workbook,
 * sets its document properties and adds the single sheet. Any failure returns its text through
 * failed, which frames it with the target path. commit must follow once the caller has filled
 * sheet(): it closes the workbook, streams the finished file into the target's device and commits
 * that.
 */
#include "XlsxWorkbook.h"

#include "OutputError.h"

#include <QFile>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

XlsxWorkbook::XlsxWorkbook(const QString& path, const XlsSettings& settings)
    : m_path(path)
    , m_settings(settings)
    , m_file(path) {}

// Only a workbook that commit never closed is freed here; commit clears the pointer, so it is not
// freed twice.
XlsxWorkbook::~XlsxWorkbook() {
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

QString XlsxWorkbook::open() {
    // The target is tried first, so a file that may not be replaced is
    // refused before any work.
    if (const QString reason = m_file.open(); !reason.isEmpty())
        return failed(reason);
    if (!m_folder.isValid())
        return failed(m_folder.errorString());
    m_scratch = QFile::encodeName(m_folder.path());
    m_book = m_folder.filePath(u"book.xlsx"_s);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = m_scratch.data();
    m_workbook = workbook_new_opt(QFile::encodeName(m_book).constData(), &options);
    if (!m_workbook)
        return failed(u"a pasta de trabalho não pôde ser criada."_s);

    // libxlsxwriter names the application itself ("Microsoft Excel").
    QByteArray title = m_settings.title.toUtf8();
    QByteArray subject = m_settings.subject.toUtf8();
    QByteArray author = m_settings.author.toUtf8();
    lxw_doc_properties properties{};
    // The byte arrays are named locals, so these pointers stay valid until workbook_set_properties
    // returns.
    properties.title = title.data();
    properties.subject = subject.data();
    properties.author = author.data();
    if (const lxw_error error = workbook_set_properties(m_workbook, &properties))
        return failed(error);
    m_sheet = workbook_add_worksheet(m_workbook, m_settings.worksheetName.toUtf8().constData());
    if (!m_sheet)
        return failed(u"a planilha \"%1\" não pôde ser criada."_s.arg(m_settings.worksheetName));
    return {};
}

QString XlsxWorkbook::failed(lxw_error error) const {
    return failed(QString::fromUtf8(lxw_strerror(error)));
}

QString XlsxWorkbook::failed(const QString& reason) const {
    return cannotWrite(m_path, reason);
}

QString XlsxWorkbook::commit() {
    // Closing frees the workbook whatever the outcome.
    if (const lxw_error error = workbook_close(std::exchange(m_workbook, nullptr)))
        return failed(error);
    QFile book(m_book);
    if (!book.open(QIODevice::ReadOnly))
        return failed(book.errorString());
    while (!book.atEnd()) {
        // Copied in chunks of 65536 bytes; since atEnd was false, an empty read means an error.
        const QByteArray chunk = book.read(1 << 16);
        if (chunk.isEmpty())
            return failed(book.errorString());
        m_file.device().write(chunk);
    }
    const QString reason = m_file.commit();
    return reason.isEmpty() ? QString() : failed(reason);
}

} // namespace zimbrel
