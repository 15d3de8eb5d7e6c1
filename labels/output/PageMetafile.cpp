/*
 * Draws a page as an EMF metafile whose logical units are the measuring device's dots. The mapping
 * scales one logical inch to 2540 hundredths of a millimetre. pageMetafile writes the header and
 * the mapping, then passes each item to PageRecords. PageRecords creates fonts, brushes and
 * bitmaps once and writes a select or a state change only when the value differs from the last one
 * written.
 */
#include "PageMetafile.h"

#include "EmfBitmap.h"
#include "EmfRecordWriter.h"
#include "labels/layout/DeviceUnits.h"
#include "labels/layout/MeasuringDevice.h"
#include "labels/layout/Page.h"
#include "labels/render/MeasuredFont.h"
#include "labels/render/PlacedLines.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace zimbrel {

namespace {

constexpr int hundredthsPerInch = 2540;

// For example, 210000 µm gives 21000 hundredths of a millimetre.
int hundredths(Micrometres length) {
    return int(std::lround(length.value() / 10.0));
}

// Each edge is rounded on its own, so a rectangle's size can differ by a unit from its rounded
// width.
EmfRect logical(const QRectF& dots) {
    return {int(std::lround(dots.left())), int(std::lround(dots.top())),
            int(std::lround(dots.right())), int(std::lround(dots.bottom()))};
}

// Where logical units land on the reference device.
EmfRect deviceDots(const EmfRect& rect) {
    const auto dot = [](qint32 unit) {
        // A logical unit is one dot at MeasuringDevice::dotsPerInch, so dotsPerInch units land at
        // 2540 hundredths of a millimetre.
        return qint32(std::lround(double(unit) * hundredthsPerInch / MeasuringDevice::dotsPerInch));
    };
    return {dot(rect.left), dot(rect.top), dot(rect.right), dot(rect.bottom)};
}

// Each character's advance to the next, in whole dots that add up to the
// line's advance as the layout measured it. The line is shaped once, each
// character's end read from it, rather than each of its beginnings shaped.
QList<qint32> advancesOf(const QFont& font, const QString& characters) {
    QTextLayout layout(characters, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<qint32> advances;
    advances.reserve(characters.size());
    qint32 reached = 0;
    for (qsizetype i = 1; i <= characters.size(); ++i) {
        if (characters[i - 1].isHighSurrogate()) { // the pair advances on its second half
            advances.append(0);
            continue;
        }
        // Character ends are rounded and then differenced, so rounding never accumulates. Ends of
        // 5.4, 10.8 and 16.2 round to 5, 11 and 16, giving advances 5, 6 and 5, which add up to
        // 16.
        const auto end = qint32(std::lround(line.cursorToX(int(i))));
        advances.append(end - reached);
        reached = end;
    }
    return advances;
}

quint32 alignmentOf(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::RightJustified:
        return EmfRecordWriter::alignRight;
    case TextAlignment::Centered:
        return EmfRecordWriter::alignCenter;
    case TextAlignment::LeftJustified:
    // Full justification is drawn as left-aligned.
    case TextAlignment::FullJustified:
        break;
    }
    return EmfRecordWriter::alignLeft;
}

// The x that the text-align mode takes as its reference point: the right edge, the centre or the
// line's origin.
double referenceX(TextAlignment alignment, const PlacedLine& line) {
    switch (alignment) {
    case TextAlignment::RightJustified:
        return line.line.right();
    case TextAlignment::Centered:
        return line.line.center().x();
    case TextAlignment::LeftJustified:
    case TextAlignment::FullJustified:
        break;
    }
    return line.origin.x();
}

// The page's records, the graphic state written only when it changes.
class PageRecords {
public:
    explicit PageRecords(EmfRecordWriter& records)
        : m_records(records) {}

    void text(const TextItem& text) {
        const QRectF box = m_units.rect(text.box);
        if (!text.transparent) {
            // Uses a brush of the background colour; no pen was selected, so the rectangle has no
            // outline.
            select(m_brush, brushFor(toQColor(text.background)));
            m_records.rectangle(logical(box));
        }
        Font& font = select(text.font);
        // m_textColor starts invalid, so the first text always writes its colour.
        if (m_textColor != toQColor(text.font.color)) {
            m_textColor = toQColor(text.font.color);
            m_records.setTextColor(m_textColor);
        }
        // Text is anchored at its baseline, which is why line.baseline is passed as y.
        const quint32 align = alignmentOf(text.alignment) | EmfRecordWriter::alignBaseline;
        if (m_align != align) {
            m_align = align;
            m_records.setTextAlign(align);
        }
        for (const PlacedLine& line : placedLines(text, m_units, *font.measured)) {
            // Only a line that overflows its box is clipped, and the state is saved and restored
            // around it so the clip does not reach the next record.
            if (line.overflows) {
                m_records.saveState();
                m_records.intersectClip(logical(box));
            }
            m_records.text(int(std::lround(referenceX(text.alignment, line))),
                           int(std::lround(line.baseline)), line.characters,
                           font.advances(line.characters));
            if (line.overflows)
                m_records.restoreState();
        }
    }

    void picture(const PictureItem& picture) {
        const QRectF box = m_units.rect(picture.box);
        const QRectF clip = m_units.rect(picture.clip);
        // A picture is clipped only when it extends past its clip box.
        const bool overflows = !clip.contains(box);
        if (overflows) {
            m_records.saveState();
            m_records.intersectClip(logical(clip));
        }
        // The bounds are given in reference-device units and the destination in logical units.
        m_records.picture(deviceDots(logical(box)), logical(box), bitmapOf(picture.picture));
        if (overflows)
            m_records.restoreState();
    }

private:
    // A page repeats its captions and many values once per label.
    struct Font {
        std::unique_ptr<MeasuredFont> measured;
        quint32 handle = 0;
        QHash<QString, QList<qint32>> lines;

        // Advances are cached per string, so repeated captions and values are shaped only once.
        const QList<qint32>& advances(const QString& characters) {
            auto known = lines.find(characters);
            if (known == lines.end())
                known = lines.insert(characters, advancesOf(measured->font(), characters));
            return *known;
        }
    };

    Font& select(const ElementFont& element) {
        auto known = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const Font& font) {
            // A font is reused only for an exactly equal element font.
            return font.measured->element() == element;
        });
        if (known == m_fonts.end()) {
            auto measured = std::make_unique<MeasuredFont>(element);
            const quint32 handle = m_nextHandle++;
            // A negative height asks for the character height rather than the cell height, as in
            // GDI's LOGFONT; 700 and 400 are bold and normal weights.
            m_records.createFont(handle, {.faceName = element.name,
                                          .height = -measured->font().pixelSize(),
                                          .weight = element.bold ? 700 : 400,
                                          .italic = element.italic,
                                          .underline = element.underline,
                                          .strikeOut = element.strikeOut,
                                          .charset = quint8(element.charset)});
            m_fonts.push_back({std::move(measured), handle, {}});
            known = std::prev(m_fonts.end());
        }
        // Selects the font even when it already existed, since another font may be current.
        select(m_font, known->handle);
        return *known;
    }

    // Every label of a page shows the same picture, the bitmap made once.
    const EmfBitmap& bitmapOf(const QImage& picture) {
        const qint64 key = picture.cacheKey();
        // Searched by cacheKey, so a shared image becomes one bitmap per page.
        auto known = std::find_if(m_bitmaps.begin(), m_bitmaps.end(),
                                  [&](const auto& bitmap) { return bitmap.first == key; });
        if (known == m_bitmaps.end()) {
            m_bitmaps.emplace_back(key, EmfBitmap::of(picture));
            known = std::prev(m_bitmaps.end());
        }
        return known->second;
    }

    quint32 brushFor(QColor color) {
        for (const auto& [known, handle] : m_brushes) {
            if (known == color)
                return handle;
        }
        // Fonts and brushes draw handles from the same counter, so no two objects share a handle.
        const quint32 handle = m_nextHandle++;
        m_records.createSolidBrush(handle, color);
        m_brushes.emplace_back(color, handle);
        return handle;
    }

    // A font and a brush are selected side by side, each in its own slot.
    void select(quint32& selected, quint32 handle) {
        // Skips a select record when the slot already holds this handle.
        if (selected == handle)
            return;
        selected = handle;
        m_records.selectObject(handle);
    }

    EmfRecordWriter& m_records;
    const MeasuringDevice m_measuring;
    const DeviceUnits m_units{m_measuring};
    std::vector<Font> m_fonts;
    std::vector<std::pair<QColor, quint32>> m_brushes;
    std::vector<std::pair<qint64, EmfBitmap>> m_bitmaps;
    // Handle 0 is never used, so the first select of each slot always writes a record.
    quint32 m_nextHandle = 1;
    quint32 m_font = 0;
    quint32 m_brush = 0;
    QColor m_textColor; // none yet
    quint32 m_align = 0;
};

} // namespace

QByteArray pageMetafile(const Page& page) {
    // Frame and bounds are inclusive, hence the -1: A4 width spans 0 to 20999.
    const EmfRect frame{0, 0, hundredths(page.paperWidth) - 1, hundredths(page.paperHeight) - 1};
    // The reference device is the paper in whole millimetres, rounded up.
    const auto millimetres = [](Micrometres length) {
        // Rounds up to whole millimetres: 210500 µm gives 211, and 210000 gives 210.
        return (length.value() + 999) / 1000;
    };
    const int widthMillimetres = millimetres(page.paperWidth);
    const int heightMillimetres = millimetres(page.paperHeight);
    EmfRecordWriter records(
        {.bounds = frame,
         .frame = frame,
         .deviceWidth = widthMillimetres * 100,
         .deviceHeight = heightMillimetres * 100,
         .deviceWidthMillimetres = widthMillimetres,
         .deviceHeightMillimetres = heightMillimetres,
         .hundredthsPerUnit = float(hundredthsPerInch) / MeasuringDevice::dotsPerInch});
    records.setMapMode(EmfRecordWriter::mapAnisotropic);
    // One logical inch (dotsPerInch dots) maps to 2540 device units.
    records.setWindowExtent(MeasuringDevice::dotsPerInch, MeasuringDevice::dotsPerInch);
    records.setViewportExtent(hundredthsPerInch, hundredthsPerInch);
    // A transparent background mode keeps text cells from painting over what is under them.
    records.setBackgroundMode(EmfRecordWriter::backgroundTransparent);
    // A null pen keeps background rectangles unoutlined.
    records.selectObject(EmfRecordWriter::nullPen);
    PageRecords items(records);
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item))
            items.text(*text);
        else
            items.picture(std::get<PictureItem>(item));
    }
    return records.finish();
}

} // namespace zimbrel
