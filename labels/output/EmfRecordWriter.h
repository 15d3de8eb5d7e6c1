#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

namespace zimbrel {

struct EmfBitmap;

// A rectangle as a metafile holds it, edges included.
struct EmfRect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};

// The font fields a label's text needs of a metafile's logical font.
struct EmfFont {
    QString faceName;  // at most 31 characters are kept
    qint32 height = 0; // in logical units; negative, the em's height
    qint32 weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint8 charset = 1; // the system's default
};

// An enhanced metafile (EMF) written record by record in memory, little-endian
// on any machine. The header record comes first; finish() completes it with
// the file's size, record count and handle count, after the closing record.
class EmfRecordWriter {
public:
    static constexpr quint32 mapAnisotropic = 8;
    static constexpr quint32 backgroundTransparent = 1;
    static constexpr quint32 alignLeft = 0;
    static constexpr quint32 alignRight = 2;
    static constexpr quint32 alignCenter = 6;
    static constexpr quint32 alignBaseline = 24;
    static constexpr quint32 nullPen = 0x80000008; // a stock object

    // Bounds in the reference device's dots, the frame in hundredths of a
    // millimetre; the reference device's size in dots and in millimetres;
    // how many hundredths of a millimetre a logical unit is.
    struct Header {
        EmfRect bounds;
        EmfRect frame;
        qint32 deviceWidth = 0;
        qint32 deviceHeight = 0;
        qint32 deviceWidthMillimetres = 0;
        qint32 deviceHeightMillimetres = 0;
        float hundredthsPerUnit = 1;
    };

    explicit EmfRecordWriter(const Header& header);

    void setMapMode(quint32 mode);
    void setWindowExtent(qint32 width, qint32 height);
    void setViewportExtent(qint32 width, qint32 height);
    void setBackgroundMode(quint32 mode);
    void setTextAlign(quint32 align);
    void setTextColor(QColor color);
    void saveState();
    void restoreState(); // the state saved last
    void intersectClip(const EmfRect& logical);
    // Handles count from 1, each used once.
    void createFont(quint32 handle, const EmfFont& font);
    void createSolidBrush(quint32 handle, QColor color);
    void selectObject(quint32 handle);
    // Filled with the brush and outlined with the pen selected.
    void rectangle(const EmfRect& logical);
    // At the reference point, placed there as the text alignment says, each
    // character advancing the next by its advance in logical units.
    void text(qint32 x, qint32 y, const QString& characters, const QList<qint32>& advances);
    // The bitmap stretched over the destination; bounds in the reference
    // device's dots.
    void picture(const EmfRect& bounds, const EmfRect& destination, const EmfBitmap& bitmap);

    // The whole file.
    QByteArray finish();

private:
    void begin(quint32 type);
    void end();
    void u32(quint32 value);
    void i32(qint32 value) { u32(quint32(value)); }
    void u16(quint16 value);
    void u8(quint8 value) { m_bytes.append(char(value)); }
    void f32(float value);
    void rect(const EmfRect& value);
    void colour(QColor color);
    void zeros(qsizetype count) { m_bytes.append(count, '\0'); }
    void putU32(qsizetype at, quint32 value);

    QByteArray m_bytes;
    qsizetype m_recordStart = 0;
    quint32 m_records = 0;
    quint32 m_handles = 1; // the table's first entry is the metafile's own
    float m_hundredthsPerUnit = 1;
};

} // namespace zimbrel
