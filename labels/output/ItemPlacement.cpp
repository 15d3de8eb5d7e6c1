#include "ItemPlacement.h"

#include "labels/definition/ReportElement.h"
#include "labels/layout/DeviceUnits.h"
#include "labels/layout/MeasuringDevice.h"
#include "labels/layout/ReportFont.h"

#include <QBuffer>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

QString millimetresText(Micrometres length) {
    // Up to 12 significant digits, so 12345 µm prints as "12.345" and 1000 µm as "1".
    return QString::number(length.millimetres(), 'g', 12);
}

int twips(Micrometres length) {
    // There are 1440 twips and 25400 µm to the inch. For example, 1000 µm is 56.69 twips, which
    // rounds to 57.
    return int(std::lround(length.value() * 1440.0 / 25400.0));
}

Micrometres textLineHeight(const ElementFont& font) {
    const MeasuringDevice device;
    return DeviceUnits(device).height(QFontMetricsF(measuredFont(font), &device).height());
}

FontFamily fontFamily(const QString& fontName) {
    // fontconfig's own stand-ins for the fonts labels are usually set in.
    static const struct {
        QString name;
        FontFamily family;
    } known[] = {
        {u"Arial"_s, {FontFamily::Sans, u"Liberation Sans"_s}},
        {u"Helvetica"_s, {FontFamily::Sans, u"Liberation Sans"_s}},
        {u"Times New Roman"_s, {FontFamily::Serif, u"Liberation Serif"_s}},
        {u"Courier New"_s, {FontFamily::Mono, u"Liberation Mono"_s}},
    };
    const auto found = std::find_if(std::begin(known), std::end(known), [&](const auto& font) {
        return font.name.compare(fontName, Qt::CaseInsensitive) == 0;
    });
    return found != std::end(known) ? found->family : FontFamily{};
}

const PngPictures::Picture& PngPictures::encoded(const QImage& picture) {
    // Labels share their picture's data, so its key names it for the run.
    auto known = m_pictures.find(picture.cacheKey());
    if (known == m_pictures.end()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        // The number is the count of pictures before this one, so pictures are numbered 0, 1, 2…
        // in the order they first appear.
        known = m_pictures.insert(picture.cacheKey(), {int(m_pictures.size()), png});
    }
    return *known;
}

QList<PngPictures::Picture> PngPictures::all() const {
    // QHash iteration order is arbitrary, hence the sort by number.
    QList<Picture> pictures = m_pictures.values();
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.number < b.number; });
    return pictures;
}

} // namespace zimbrel
