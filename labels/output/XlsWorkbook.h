#pragma once

#include "SpooledDocument.h"
#include "XlsDrawing.h"
#include "XlsStrings.h"
#include "labels/definition/PrintSettings.h"
#include "labels/definition/ReportElement.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

namespace zimbrel {

// An Excel 97-2003 workbook (BIFF8) of text cells, written sheet after
// sheet, each sheet row after row, in a compound file with the settings'
// document properties. The sheets' records wait in temporary files beside
// the target as they come, so that a run of any length is not held in
// memory; the workbook's globals, which list the sheets' places, the fonts
// and the pictures, go before them at save().
class XlsWorkbook {
public:
    XlsWorkbook(XlsSettings settings, const QString& path);

    // The error's text when the file cannot be written, else empty.
    QString open();

    // What one sheet holds.
    static constexpr int maxRows = 65536;
    static constexpr int maxPageBreaks = 1026;
    // The format of a plain text cell.
    static constexpr quint16 plainFormat = 15;

    // Starts the next sheet, named as the settings say, the ones after the
    // first numbered from 2 ("Report (2)"); the rows and cells that follow go
    // on it.
    void addSheet();
    // The sheet prints as laid out: A4 portrait, scale 100 %, margins 0, no
    // gridlines, and only the rows given a height show.
    void printAsLaidOut();
    // Sizes in pixels at 96 dpi; the columns' before the rows, the row's
    // before its cells.
    void setColumnWidth(int column, double pixels);
    void setRowHeight(int row, double pixels);
    void addText(int row, int column, const QString& text, quint16 format = plainFormat);
    void merge(int row, int firstColumn, int lastColumn);
    // A page begins at the row.
    void breakPageAt(int row);

    // A picture in PNG, stored once however often it is placed; its number.
    quint32 addPicture(const QByteArray& png);
    void placePicture(quint32 picture, const XlsAnchor& anchor);

    // The format of a text in that font and alignment, top-aligned.
    quint16 textFormat(const ElementFont& font, TextAlignment alignment);

    // Puts the workbook in place of the target; the error's text when that
    // fails (the target then stays as it was), else empty.
    QString save();

private:
    // The temporary files: the sheets done, and the current sheet's cells,
    // its shapes after the first and its full MERGEDCELLS records.
    enum Spool { sheetsDone, cells, shapes, merges, spoolCount };
    // The current sheet's records around those in its spools.
    struct SheetJoins {
        QByteArray beforeCells;
        QByteArray beforeShapes;
        QByteArray beforeMerges;
        QByteArray end;
    };
    struct Sheet {
        bool laidOut = false;
        QList<double> columnPixels;
        int rows = 0;
        int columns = 0;
        QList<quint16> breaks;
        QList<std::array<quint16, 3>> merges; // row, first and last column; not yet spooled
    };
    struct Font {
        QString name;
        quint16 twentieths = 0;
        quint16 style = 0; // italic, strike-out
        quint16 colour = 0;
        quint16 weight = 400;
        quint8 underline = 0;
        friend bool operator==(const Font&, const Font&) = default;
    };

    void appendGlobals(QByteArray& stream, const QList<quint32>& sheetOffsets) const;
    SheetJoins sheetJoins() const;
    void finishSheet();
    void noteFailure(const QString& reason);

    XlsSettings m_settings;
    QString m_path;
    SpooledDocument m_file;
    Sheet m_sheet;
    QStringList m_sheetNames;
    QList<qint64> m_sheetStarts; // where each sheet begins after the globals
    XlsStrings m_strings;
    XlsDrawing m_drawing;
    QList<Font> m_fonts;
    QList<std::pair<quint16, quint8>> m_formats; // font, horizontal alignment
    QString m_error;                             // the first spool's failure
};

} // namespace zimbrel
