/*
 * Turns one report element into the page item that draws it. Images become a picture item, while
 * labels, data texts and memos become text items; an image whose bytes do not decode gives
 * nothing. Labels carry their caption as their one line, and data texts leave their lines empty.
 * Memos are broken into lines measured on a `MeasuringDevice` and cut to the whole lines that fit.
 * Unstretched pictures take their 96 dpi size, then are aligned in the frame and clipped to it.
 */
#include "ElementItem.h"

#include "DeviceUnits.h"
#include "MeasuringDevice.h"
#include "MemoLines.h"
#include "ReportFont.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace zimbrel {

namespace {

// A picture that is not stretched keeps the size its pixels have on a
// 96 dpi screen.
constexpr double micrometresPerScreenPixel = 25400.0 / 96;

// Offset into the free space. For example, 1000 µm free gives 500 centred, 1000 at the end, or 0
// otherwise. A negative `free`, from a picture larger than its frame, moves it left or up, and the
// clip trims it.
Micrometres aligned(Micrometres free, bool centre, bool end) {
    if (centre)
        return free / 2;
    return end ? free : Micrometres();
}

Micrometres rounded(double micrometres) {
    return Micrometres(int(std::lround(micrometres)));
}

Box frameOf(const ReportElement& element) {
    return {element.left, element.top, element.width, element.height};
}

// `pixels` is never empty here, because `elementItem` returns early for a null image. Unstretched,
// 220 x 197 pixels give 58208 x 52123 µm. When stretched with the aspect ratio kept, the cross
// products are taken in 64 bits so they cannot overflow an int. For a 19315 x 20373 frame,
// `across` is 3805055 and `down` is 4482060, so the width fills at 19315 and the height becomes
// 17296.
Box pictureBox(const ReportElement& element, const QSize& pixels) {
    const Box frame = frameOf(element);
    if (element.stretch && !element.image.maintainAspectRatio)
        return frame;
    Micrometres width = rounded(pixels.width() * micrometresPerScreenPixel);
    Micrometres height = rounded(pixels.height() * micrometresPerScreenPixel);
    if (element.stretch) {
        // The side that meets the frame first takes its length exactly.
        const qint64 across = qint64(frame.width.value()) * pixels.height();
        const qint64 down = qint64(frame.height.value()) * pixels.width();
        if (across <= down) {
            width = frame.width;
            height = rounded(double(pixels.height()) * frame.width.value() / pixels.width());
        } else {
            height = frame.height;
            width = rounded(double(pixels.width()) * frame.height.value() / pixels.height());
        }
    }
    const AlignHorizontal h = element.image.alignHorizontal;
    const AlignVertical v = element.image.alignVertical;
    return {frame.left + aligned(frame.width - width, h == AlignHorizontal::Center,
                                 h == AlignHorizontal::Right),
            frame.top + aligned(frame.height - height, v == AlignVertical::Center,
                                v == AlignVertical::Bottom),
            width, height};
}

// Copies the frame, font, alignments and background, and leaves `lines` empty for the caller to
// fill.
TextItem textItem(const ReportElement& element) {
    TextItem text;
    text.box = frameOf(element);
    text.font = element.font;
    text.alignment = element.textAlignment;
    text.verticalAlignment = element.verticalAlignment;
    text.transparent = element.transparent;
    text.background = element.color;
    return text;
}

// Only the whole lines that fit the memo's height; the memo never grows.
TextItem memoItem(const ReportElement& element) {
    TextItem text = textItem(element);
    const MeasuringDevice device;
    const DeviceUnits units(device);
    // The font is measured on the measuring device, and the `DeviceUnits` built on that same
    // device turn its widths and heights into micrometres.
    const QFontMetricsF metrics(measuredFont(element.font), &device);
    QStringList lines = breakIntoLines(element.lines, metrics, units.x(element.width));
    if (element.memo.removeEmptyLines)
        lines.removeAll(QString());
    // Kept at least 1 µm, so that the division below cannot divide by zero, even when the leading
    // is negative.
    text.lineHeight = std::max(1_um, units.height(metrics.height()) + element.memo.leading);
    // Whole lines only, by integer division: a 8996 µm memo with 4000 µm lines keeps 2. A negative
    // height keeps none.
    text.lines = lines.mid(0, std::max(0, element.height / text.lineHeight));
    return text;
}

} // namespace

std::optional<PageItem> elementItem(const ReportElement& element) {
    switch (element.kind) {
    case ElementKind::Image: {
        const QImage picture = QImage::fromData(element.image.picture);
        if (picture.isNull())
            return std::nullopt;
        return PictureItem{.box = pictureBox(element, picture.size()),
                           .clip = frameOf(element),
                           .picture = picture};
    }
    case ElementKind::Label: {
        TextItem text = textItem(element);
        text.lines = QStringList{element.caption};
        return text;
    }
    case ElementKind::DBText:
        return textItem(element);
    case ElementKind::Memo:
        return memoItem(element);
    }
    // Reached only for a value outside `ElementKind`'s enumerators; the element then draws
    // nothing.
    return std::nullopt;
}

} // namespace zimbrel
