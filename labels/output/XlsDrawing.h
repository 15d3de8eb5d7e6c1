#pragma once

#include <QByteArray>
#include <QIODevice>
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

// The pictures of an Excel 97 workbook as Office drawings: each PNG stored
// once in the workbook's drawing group, each sheet's pictures a drawing of
// shapes that name it, every shape followed by its object record. A sheet's
// shapes after its first go to a device as they are placed, so that a sheet
// of many is not held in memory; the records before them wait for the
// sheet's end, since their containers count them.
class XlsDrawing {
public:
    explicit XlsDrawing(QIODevice& shapes)
        : m_shapes(shapes) {}

    // The PNG's number among the workbook's pictures.
    quint32 addPicture(const QByteArray& png);
    bool isEmpty() const { return m_pictures.isEmpty(); }

    // The pictures placed from now on are on the next sheet.
    void startSheet();
    void place(quint32 picture, const XlsAnchor& anchor);

    // The MSODRAWINGGROUP record (and its CONTINUE records) of every sheet
    // so far.
    void appendGroup(QByteArray& stream) const;
    // The current sheet's first MSODRAWING and OBJ records, which come
    // before the shapes written to the device; nothing when it has no
    // pictures.
    void appendSheetStart(QByteArray& stream) const;

private:
    QList<QByteArray> m_pictures;
    QList<quint32> m_uses;              // how often each picture is placed
    std::vector<quint32> m_sheetShapes; // the number of pictures on each sheet
    QIODevice& m_shapes;
    QByteArray m_firstShape;
    qsizetype m_shapesSize = 0; // the current sheet's, the first's included
};

} // namespace zimbrel
