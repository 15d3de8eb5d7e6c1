#pragma once

#include <QByteArray>
#include <QList>

#include <vector>

namespace zimbrel {

// Where a picture lies on a sheet: its top-left and bottom-right corners,
// each a cell and an offset into it, in 1024ths of the column's width and
// 256ths of the row's height.
struct XlsAnchor {
    quint16 column = 0;
    quint16 left = 0;
    quint16 row = 0;
    quint16 top = 0;
    quint16 lastColumn = 0;
    quint16 right = 0;
    quint16 lastRow = 0;
    quint16 bottom = 0;
};

// A picture on a sheet: which of the workbook's pictures (from 0), where.
struct XlsPicture {
    quint32 picture = 0;
    XlsAnchor anchor;
};

// The pictures of an Excel 97 workbook as Office drawings: each PNG stored
// once in the workbook's drawing group, each sheet's pictures a drawing of
// shapes that name it, every shape followed by its object record.
class XlsDrawing {
public:
    // The PNG's number among the workbook's pictures.
    quint32 addPicture(const QByteArray& png);
    bool isEmpty() const { return m_pictures.isEmpty(); }

    // The MSODRAWINGGROUP record (and its CONTINUE records), given each
    // sheet's pictures.
    void appendGroup(QByteArray& stream, const std::vector<QList<XlsPicture>>& sheets) const;
    // The MSODRAWING and OBJ records of the sheet that is number `sheet` in
    // `sheets` (as given to appendGroup).
    void appendSheet(QByteArray& stream, const std::vector<QList<XlsPicture>>& sheets,
                     size_t sheet) const;

private:
    QList<QByteArray> m_pictures;
};

} // namespace zimbrel
