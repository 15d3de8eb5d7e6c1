#pragma once

#include "core/AtomicFile.h"
#include "labels/definition/PrintSettings.h"

#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace zimbrel {

// A workbook of one sheet that libxlsxwriter fills row after row, in its
// constant-memory mode, so a long run takes no more memory than a short one.
// libxlsxwriter writes only to a file it names itself: the workbook is made
// in a private temporary folder, and its bytes replace the target through
// AtomicFile once it is whole, so a failed or cancelled run leaves the old
// file.
class XlsxWorkbook {
public:
    XlsxWorkbook(const QString& path, const XlsSettings& settings);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // The error's text when the workbook cannot be begun, else empty.
    QString open();
    lxw_workbook* workbook() const { return m_workbook; }
    lxw_worksheet* sheet() const { return m_sheet; }
    // A file of that name in the workbook's private folder, for what
    // libxlsxwriter reads from a file; gone with the workbook.
    QString scratchFile(const QString& name) const { return m_folder.filePath(name); }
    // The error's text for a libxlsxwriter call that failed, or for a reason.
    QString failed(lxw_error error) const;
    QString failed(const QString& reason) const;
    // Finishes the workbook and puts it in place of the target; the error's
    // text when that fails, else empty.
    QString commit();

private:
    QString m_path;
    XlsSettings m_settings;
    AtomicFile m_file;
    QTemporaryDir m_folder;
    QByteArray m_scratch; // libxlsxwriter keeps the folder's name, not a copy
    QString m_book;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
};

} // namespace zimbrel
