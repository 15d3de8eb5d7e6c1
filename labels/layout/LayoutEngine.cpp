#include "LayoutEngine.h"

#include "DeviceUnits.h"
#include "MeasuringDevice.h"
#include "MemoLines.h"
#include "RecordSource.h"
#include "ReportFont.h"

#include <QFontMetricsF>

#include <algorithm>

namespace zimbrel {

namespace {

constexpr int micrometresPerScreenPixel = 25400 / 96 + 1; // 265: a 96 dpi pixel, rounded up

int aligned(int free, bool centre, bool end) {
    if (centre)
        return free / 2;
    return end ? free : 0;
}

Box pictureBox(const ReportElement& element, const QSize& pixels) {
    const Box frame{element.mmLeft, element.mmTop, element.mmWidth, element.mmHeight};
    if (element.stretch && !element.image.maintainAspectRatio)
        return frame;
    int width = pixels.width() * micrometresPerScreenPixel;
    int height = pixels.height() * micrometresPerScreenPixel;
    if (element.stretch) {
        const double scale =
            std::min(double(frame.width) / pixels.width(), double(frame.height) / pixels.height());
        width = int(pixels.width() * scale);
        height = int(pixels.height() * scale);
    }
    const AlignHorizontal h = element.image.alignHorizontal;
    const AlignVertical v = element.image.alignVertical;
    return {frame.left + aligned(frame.width - width, h == AlignHorizontal::Center,
                                 h == AlignHorizontal::Right),
            frame.top + aligned(frame.height - height, v == AlignVertical::Center,
                                v == AlignVertical::Bottom),
            width, height};
}

TextItem textItem(const ReportElement& element) {
    TextItem text;
    text.box = {element.mmLeft, element.mmTop, element.mmWidth, element.mmHeight};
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
    const QFontMetricsF metrics(measuredFont(element.font), &device);
    QStringList lines = breakIntoLines(element.lines, metrics, units.x(element.mmWidth));
    if (element.memo.removeEmptyLines)
        lines.removeAll(QString());
    text.lineHeight = std::max(1, units.micrometresY(metrics.height()) + element.memo.mmLeading);
    text.lines = lines.mid(0, std::max(0, element.mmHeight / text.lineHeight));
    return text;
}

Box moved(Box box, int left, int top) {
    box.left += left;
    box.top += top;
    return box;
}

} // namespace

LayoutEngine::LayoutEngine(const LabelDefinition& definition, RecordSource& records)
    : m_definition(definition)
    , m_records(records) {
    for (const ReportBand& band : std::as_const(m_definition.bands)) {
        if (band.kind == BandKind::ColumnHeader)
            m_headerHeight += band.mmHeight;
        else if (band.kind == BandKind::ColumnFooter)
            m_footerHeight += band.mmHeight;
        else if (!m_hasDetail) {
            m_hasDetail = true;
            m_detailHeight = band.mmHeight;
            prepareParts(band);
        }
    }
    const PrinterSetup& setup = m_definition.printerSetup;
    m_pageBottom = setup.mmPaperHeight - setup.mmMarginBottom - m_footerHeight;
    m_lastColumn = m_definition.columnPositions.isEmpty()
                       ? std::max(1, m_definition.columns)
                       : int(m_definition.columnPositions.size());
}

void LayoutEngine::prepareParts(const ReportBand& detail) {
    for (const ReportElement& element : detail.elements) {
        LabelPart part;
        switch (element.kind) {
        case ElementKind::Image: {
            const QImage picture = QImage::fromData(element.image.picture);
            if (picture.isNull())
                continue;
            const Box clip{element.mmLeft, element.mmTop, element.mmWidth, element.mmHeight};
            part.item = PictureItem{
                .box = pictureBox(element, picture.size()), .clip = clip, .picture = picture};
            break;
        }
        case ElementKind::Label: {
            TextItem text = textItem(element);
            text.lines = QStringList{element.caption};
            part.item = text;
            break;
        }
        case ElementKind::DBText:
            part.item = textItem(element);
            part.dataText = true;
            part.fieldName = element.dataField;
            break;
        case ElementKind::Memo:
            part.item = memoItem(element);
            break;
        }
        m_parts.append(part);
    }
}

// Fields are looked up once the walk has begun, as the register may only
// just have been opened. A data text whose field the pipeline does not list
// shows nothing.
void LayoutEngine::resolveFields() {
    const DataPipeline& pipeline = m_definition.dataPipeline;
    for (LabelPart& part : m_parts) {
        if (!part.dataText)
            continue;
        const auto entry =
            std::find_if(pipeline.fields.begin(), pipeline.fields.end(), [&](const auto& field) {
                return field.fieldName.compare(part.fieldName, Qt::CaseInsensitive) == 0;
            });
        part.field = entry == pipeline.fields.end() ? -1 : m_records.fieldIndex(entry->fieldName);
    }
}

std::optional<Page> LayoutEngine::nextPage() {
    if (m_finished)
        return std::nullopt;
    if (!m_started) {
        m_records.first();
        m_started = true;
        resolveFields();
    }
    if (m_records.atEnd() || !m_hasDetail) {
        m_finished = true;
        return std::nullopt;
    }
    return layOutPage();
}

Page LayoutEngine::layOutPage() {
    const PrinterSetup& setup = m_definition.printerSetup;
    Page page{setup.mmPaperWidth, setup.mmPaperHeight, {}, {}};
    page.items.reserve(m_parts.size() * 10);

    int position = setup.mmMarginTop;
    int columnStart = position;
    int column = 0;
    int left = 0;
    int labelsInColumn = 0;
    const auto startColumn = [&] {
        ++column;
        if (column == 1)
            columnStart = position;
        position = columnStart + m_headerHeight;
        left = columnLeft(column);
        labelsInColumn = 0;
    };

    startColumn();
    while (!m_records.atEnd()) {
        // A label ending exactly on the page bottom fits. One too tall for
        // an empty column is placed there all the same, so a run always ends.
        if (position + m_detailHeight > m_pageBottom && labelsInColumn > 0) {
            if (column >= m_lastColumn)
                return page;
            startColumn();
            continue;
        }
        placeLabel(page, left, position);
        position += m_detailHeight;
        ++labelsInColumn;
        m_records.next();
        if (m_definition.autoStop)
            break;
    }
    m_finished = true;
    return page;
}

int LayoutEngine::columnLeft(int column) const {
    bool numeric = false;
    const int entry = m_definition.columnPositions.value(column - 1).trimmed().toInt(&numeric);
    if (numeric)
        return entry;
    return m_definition.printerSetup.mmMarginLeft + (column - 1) * m_definition.mmColumnWidth;
}

void LayoutEngine::placeLabel(Page& page, int left, int top) const {
    const int record = m_records.record();
    page.records.append(record);
    for (const LabelPart& part : m_parts) {
        if (const auto* picture = std::get_if<PictureItem>(&part.item)) {
            page.items.append(PictureItem{.box = moved(picture->box, left, top),
                                          .record = record,
                                          .clip = moved(picture->clip, left, top),
                                          .picture = picture->picture});
            continue;
        }
        TextItem text = std::get<TextItem>(part.item);
        text.record = record;
        if (part.dataText)
            text.lines = QStringList{part.field < 0 ? QString() : m_records.value(part.field)};
        // An empty value draws nothing unless its background is painted.
        if (text.transparent && (text.lines.isEmpty() || text.lines.join(QString()).isEmpty()))
            continue;
        text.box = moved(text.box, left, top);
        page.items.append(std::move(text));
    }
}

} // namespace zimbrel
