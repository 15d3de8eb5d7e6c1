/*
 * Builds the Office drawing records for a workbook's pictures. addPicture() collects PNGs, and
 * startSheet() opens a new count of shapes. place() makes each picture's shape, holding a sheet's
 * first one and writing the rest, each with its object record, to the device. appendSheetStart()
 * writes the records that must precede those, and appendGroup() writes every picture and every
 * sheet's shape numbers. startSheet() must come before place(), and appendSheetStart() must run
 * before the next startSheet(), which clears the held shape.
 */
#include "XlsDrawing.h"

#include "BiffRecord.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>

namespace zimbrel {

namespace {

constexpr quint16 drawingGroupRecord = 0x00EB;
constexpr quint16 drawingRecord = 0x00EC;
constexpr quint16 objectRecord = 0x005D;
constexpr quint16 continueRecord = 0x003C;

constexpr quint32 idsPerCluster = 1024;
constexpr quint16 pngBlip = 6;
constexpr quint16 pictureFrame = 75;

template <typename T> void put(QByteArray& bytes, T value) {
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// An Office drawing record: its header, then its contents.
QByteArray art(quint16 version, quint16 instance, quint16 type, const QByteArray& contents) {
    QByteArray record;
    // The version takes the low four bits, and the instance takes the twelve bits above them.
    put(record, quint16(version | instance << 4));
    put(record, type);
    put(record, quint32(contents.size()));
    return record + contents;
}

// A container's header, for contents that follow in other records.
QByteArray containerHeader(quint16 type, qsizetype size) {
    QByteArray record;
    put(record, quint16(0xF));
    put(record, type);
    put(record, quint32(size));
    return record;
}

// The shape numbers a sheet's drawing takes: clusters of 1024 from
// `firstId`, the group's shape first.
struct DrawingIds {
    quint16 drawing = 0;
    quint32 firstId = 0;
    quint32 clusters = 0;
};

std::vector<DrawingIds> drawingIds(const std::vector<quint32>& sheetShapes) {
    std::vector<DrawingIds> ids(sheetShapes.size());
    quint16 drawing = 0;
    quint32 cluster = 1;
    for (size_t i = 0; i < sheetShapes.size(); ++i) {
        if (sheetShapes[i] == 0)
            continue;
        // Each cluster needs one id per shape plus one for the group: 3 shapes give (3 + 1024) /
        // 1024 = 1 cluster, 1023 give 1, and 1024 give 2.
        const quint32 clusters = (sheetShapes[i] + idsPerCluster) / idsPerCluster;
        // A sheet without pictures keeps a drawing number of 0 and takes no cluster. The first
        // sheet with pictures starts at id 1024.
        ids[i] = {++drawing, cluster * idsPerCluster, clusters};
        cluster += clusters;
    }
    return ids;
}

// Cut into a record and its CONTINUE records.
void appendRecords(QByteArray& stream, quint16 type, const QByteArray& data) {
    // Empty data writes no record at all.
    for (qsizetype at = 0; at < data.size(); at += biffRecordLimit) {
        const QByteArray part = data.mid(at, biffRecordLimit);
        put(stream, at == 0 ? type : continueRecord);
        put(stream, quint16(part.size()));
        stream.append(part);
    }
}

QByteArray pictureShape(quint32 picture, const XlsAnchor& a, quint32 id) {
    QByteArray shape;
    put(shape, id);
    put(shape, quint32(0x0A00)); // with an anchor and a shape type
    QByteArray properties;
    put(properties, quint16(0x4104)); // the picture, by its number from 1
    put(properties, picture + 1);
    QByteArray anchor;
    put(anchor, quint16(0)); // neither moved nor sized with the cells
    for (const quint16 value :
         {a.column, a.left, a.row, a.top, a.lastColumn, a.right, a.lastRow, a.bottom})
        put(anchor, value);
    return art(0xF, 0, 0xF004,
               art(2, pictureFrame, 0xF00A, shape) + art(3, 1, 0xF00B, properties) +
                   art(0, 0, 0xF010, anchor) + art(0, 0, 0xF011, {}));
}

// id is the object's number on its sheet, 1 for the sheet's first shape.
QByteArray pictureObject(quint16 id) {
    BiffRecord object(objectRecord);
    object.u16(0x15).u16(0x12).u16(8).u16(id).u16(0x6011).u32(0).u32(0).u32(0); // a picture
    object.u16(0x07).u16(2).u16(0xFFFF); // of no clipboard format
    object.u16(0x08).u16(2).u16(0x0001);
    object.u16(0).u16(0);
    QByteArray bytes;
    object.appendTo(bytes);
    return bytes;
}

} // namespace

quint32 XlsDrawing::addPicture(const QByteArray& png) {
    m_pictures.append(png);
    m_uses.append(0);
    // Pictures are numbered from 0 in the order added, and m_uses grows alongside so that both
    // lists stay the same length.
    return quint32(m_pictures.size() - 1);
}

void XlsDrawing::startSheet() {
    // Every sheet gets an entry, with or without pictures, so the entries follow the order of
    // startSheet() calls.
    m_sheetShapes.push_back(0);
    m_firstShape.clear();
    m_shapesSize = 0;
}

void XlsDrawing::place(quint32 picture, const XlsAnchor& anchor) {
    // picture must be a number returned by addPicture(), and startSheet() must already have been
    // called.
    ++m_uses[picture];
    const quint32 number = m_sheetShapes.back()++;
    // The shapes' numbers go on from the earlier sheets', which are done.
    const quint32 firstId = drawingIds(m_sheetShapes).back().firstId;
    // The group shape takes firstId, so on the first sheet with pictures, picture shapes get 1025,
    // 1026 and so on.
    const QByteArray shape = pictureShape(picture, anchor, firstId + 1 + number);
    m_shapesSize += shape.size();
    // The first shape must sit inside the containers that appendSheetStart() writes, so it is held
    // rather than written.
    if (number == 0) {
        m_firstShape = shape;
        return;
    }
    QByteArray records;
    appendRecords(records, drawingRecord, shape);
    // Object numbers start at 1 for the held first shape, so this shape's number is number + 1.
    records.append(pictureObject(quint16(number + 1)));
    m_shapes.write(records);
}

void XlsDrawing::appendGroup(QByteArray& stream) const {
    const std::vector<DrawingIds> ids = drawingIds(m_sheetShapes);
    QByteArray clusters;
    quint32 shapes = 0;
    quint32 drawings = 0;
    quint32 maxId = 0;
    for (size_t i = 0; i < m_sheetShapes.size(); ++i) {
        if (ids[i].drawing == 0)
            continue;
        ++drawings;
        // Each drawing's count includes its group shape.
        const quint32 count = m_sheetShapes[i] + 1;
        shapes += count;
        // This ends up as the last sheet's value, one past the last id it uses.
        maxId = ids[i].firstId + count;
        for (quint32 c = 0; c < ids[i].clusters; ++c) {
            put(clusters, quint32(ids[i].drawing));
            // Full clusters hold 1024 ids and the last holds the rest: a count of 1500 gives 1024,
            // then 476.
            put(clusters, std::min(idsPerCluster, count - c * idsPerCluster));
        }
    }
    QByteArray group;
    put(group, maxId);
    // Each cluster entry is 8 bytes, and the stored count is one more than the number of entries.
    put(group, quint32(clusters.size() / 8 + 1));
    put(group, shapes);
    put(group, drawings);
    group.append(clusters);

    QByteArray store;
    for (qsizetype p = 0; p < m_pictures.size(); ++p) {
        // Each PNG's MD5 digest goes both into its blip and into its store entry, along with how
        // many times the picture was placed.
        const QByteArray digest = QCryptographicHash::hash(m_pictures[p], QCryptographicHash::Md5);
        const QByteArray blip = art(0, 0x6E0, 0xF01E, digest + '\xFF' + m_pictures[p]);
        QByteArray entry;
        entry.append(char(pngBlip)).append(char(pngBlip)).append(digest);
        put(entry, quint16(0xFF));
        put(entry, quint32(blip.size()));
        put(entry, m_uses[p]);
        put(entry, quint32(0)); // in the record, not in a stream of its own
        put(entry, quint32(0));
        store.append(art(2, pngBlip, 0xF007, entry + blip));
    }
    appendRecords(
        stream, drawingGroupRecord,
        art(0xF, 0, 0xF000,
            art(0, 0, 0xF006, group) + art(0xF, quint16(m_pictures.size()), 0xF001, store)));
}

void XlsDrawing::appendSheetStart(QByteArray& stream) const {
    if (m_sheetShapes.empty() || m_sheetShapes.back() == 0)
        return;
    const quint32 pictures = m_sheetShapes.back();
    const DrawingIds ids = drawingIds(m_sheetShapes).back();
    QByteArray groupShape;
    put(groupShape, ids.firstId);
    put(groupShape, quint32(0x0005)); // the group that holds the sheet's shapes
    const QByteArray group = art(
        0xF, 0, 0xF004, art(1, 0, 0xF009, QByteArray(16, '\0')) + art(2, 0, 0xF00A, groupShape));
    QByteArray counts;
    // The count includes the group shape, and the last id is the last picture's.
    put(counts, pictures + 1);
    put(counts, ids.firstId + pictures);
    const QByteArray drawing = art(0, ids.drawing, 0xF008, counts);
    const qsizetype shapeGroupSize = group.size() + m_shapesSize;
    // The containers span the records: each shape in a drawing record of
    // its own, its object record after it.
    appendRecords(stream, drawingRecord,
                  containerHeader(0xF002, drawing.size() + 8 + shapeGroupSize) + drawing +
                      containerHeader(0xF003, shapeGroupSize) + group + m_firstShape);
    // The first shape's object record follows its drawing record, just as place() does for the
    // other shapes.
    stream.append(pictureObject(1));
}

} // namespace zimbrel
