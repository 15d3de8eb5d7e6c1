#pragma once

#include "XlsDrawing.h"
#include "XlsStrings.h"
#include "labels/definition/PrintSettings.h"
#include "labels/definition/ReportElement.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace zimbrel {

// An Excel 97-2003 workbook (BIFF8) of text cells, built in memory sheet
// after sheet, each sheet row after row, and saved in a compound file with
// the settings' document properties.
class XlsWorkbook {
public:
    explicit XlsWorkbook(XlsSettings settings)
        : m_settings(std::move(settings)) {}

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
    // Sizes in pixels at 96 dpi; the row's before its cells.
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

    // The "Workbook" stream.
    QByteArray stream() const;
    // Writes the compound file of the stream and the document properties;
    // the error's text when that fails, else empty.
    QString save(const QString& path) const;

private:
    struct Sheet {
        QString name;
        bool laidOut = false;
        QList<double> columnPixels;
        QByteArray cells; // ROW and LABELSST records, in row order
        int rows = 0;
        int columns = 0;
        QList<quint16> breaks;
        QList<std::array<quint16, 3>> merges; // row, first and last column
        QList<XlsPicture> pictures;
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

    void appendGlobals(QByteArray& stream, const QList<quint32>& sheetOffsets,
                       const std::vector<QList<XlsPicture>>& pictures) const;
    QByteArray sheetStream(size_t sheet, const std::vector<QList<XlsPicture>>& pictures) const;

    XlsSettings m_settings;
    std::vector<Sheet> m_sheets;
    XlsStrings m_strings;
    XlsDrawing m_drawing;
    QList<Font> m_fonts;
    QList<std::pair<quint16, quint8>> m_formats; // font, horizontal alignment
    QHash<QString, quint16> m_formatNumbers;
};

} // namespace zimbrel
