/*
 * Turns the definition's bands into stacks of parts once, at construction, then lays out pages on
 * demand from the record walk. The constructor stacks column headers and column footers, and takes
 * the first other band as the label. The part boxes are measured from their stack's top. nextPage
 * starts the walk and binds data texts to field indexes on its first call, then asks layOutPage
 * for a page. layOutPage places header, labels and footer column by column at paper positions. A
 * page ending because its last column filled leaves the run open for the next call; running out of
 * records or autoStop finishes it.
 */
#include "LayoutEngine.h"

#include "ElementItem.h"
#include "RecordSource.h"

#include <algorithm>

namespace zimbrel {

namespace {

// Only the position shifts; width and height are kept.
Box moved(Box box, Micrometres left, Micrometres top) {
    box.left += left;
    box.top += top;
    return box;
}

// A picture's fill box and clip move together, so the clip keeps framing the same part of the
// picture. Anything that is not a picture is taken as the variant's other alternative, a text.
PageItem moved(PageItem item, Micrometres left, Micrometres top) {
    if (auto* picture = std::get_if<PictureItem>(&item)) {
        picture->box = moved(picture->box, left, top);
        picture->clip = moved(picture->clip, left, top);
    } else {
        TextItem& text = std::get<TextItem>(item);
        text.box = moved(text.box, left, top);
    }
    return item;
}

} // namespace

// Headers and footers stack in definition order wherever they stand among the bands. Of all other
// bands only the first becomes the label; later ones are dropped. A negative count of empty
// positions is taken as zero.
LayoutEngine::LayoutEngine(const LabelDefinition& definition, RecordSource& records,
                           int emptyPositions)
    : m_definition(definition)
    , m_records(records)
    , m_emptyPositions(std::max(0, emptyPositions)) {
    for (const ReportBand& band : std::as_const(m_definition.bands)) {
        if (band.kind == BandKind::ColumnHeader) {
            append(m_header, band);
        } else if (band.kind == BandKind::ColumnFooter) {
            append(m_footer, band);
        } else if (!m_hasDetail) {
            m_hasDetail = true;
            append(m_detail, band);
        }
    }
    // Data-text fields of the label in element order, duplicates kept; every page gets a copy.
    for (const BandPart& part : std::as_const(m_detail.parts)) {
        if (part.dataText)
            m_dataFields.append(part.fieldName);
    }
    const PrinterSetup& setup = m_definition.printerSetup;
    // Labels must end above the bottom margin less the footer height, so the footer below a
    // column's last label still fits: paper 297000, margin 10000 and footer 5000 give 282000.
    m_pageBottom = setup.paperHeight - setup.marginBottom - m_footer.height;
    // Explicit column positions decide the column count; without them the definition's columns are
    // used, at least 1.
    m_lastColumn = m_definition.columnPositions.isEmpty()
                       ? std::max(1, m_definition.columns)
                       : int(m_definition.columnPositions.size());
}

// Each item is moved down by the height stacked so far: with a first band 20000 high, an element
// at top 1000 of the next band lands at 21000. A skipped element still leaves its band's height
// counted.
void LayoutEngine::append(Bands& bands, const ReportBand& band) {
    for (const ReportElement& element : band.elements) {
        std::optional<PageItem> item = elementItem(element);
        if (!item)
            continue;
        const bool dataText = element.kind == ElementKind::DBText;
        // Only data texts carry their field name onto the item; other texts keep an empty field.
        if (auto* text = std::get_if<TextItem>(&*item); text && dataText)
            text->field = element.dataField;
        BandPart part{moved(std::move(*item), Micrometres(), bands.height), element.dataField,
                      dataText};
        bands.parts.append(std::move(part));
    }
    bands.height += band.height;
}

// Fields are looked up once the walk has begun, as the register may only
// just have been opened. A data text whose field the pipeline does not list
// shows nothing.
void LayoutEngine::resolveFields(Bands& bands) const {
    const DataPipeline& pipeline = m_definition.dataPipeline;
    for (BandPart& part : bands.parts) {
        if (!part.dataText)
            continue;
        const auto entry =
            std::find_if(pipeline.fields.begin(), pipeline.fields.end(), [&](const auto& field) {
                return field.fieldName.compare(part.fieldName, Qt::CaseInsensitive) == 0;
            });
        // A field the pipeline lists but the source does not know also gives -1 from fieldIndex.
        part.field = entry == pipeline.fields.end() ? -1 : m_records.fieldIndex(entry->fieldName);
    }
}

std::optional<Page> LayoutEngine::nextPage() {
    if (m_finished)
        return std::nullopt;
    // Only the first call rewinds the walk, so each later page continues from the record where the
    // previous page stopped.
    if (!m_started) {
        m_records.first();
        m_started = true;
        for (Bands* bands : {&m_header, &m_detail, &m_footer})
            resolveFields(*bands);
    }
    // Without records or without a label band the run ends with no page at all.
    if (m_records.atEnd() || !m_hasDetail) {
        m_finished = true;
        return std::nullopt;
    }
    return layOutPage();
}

Page LayoutEngine::layOutPage() {
    const PrinterSetup& setup = m_definition.printerSetup;
    Page page{setup.paperWidth, setup.paperHeight, {}, {}, m_dataFields};
    page.items.reserve((m_detail.parts.size() + 1) * 10);

    // No band stands above the columns, so each begins at the top margin.
    const Micrometres columnTop = setup.marginTop;
    // The top of the next label in the current column.
    Micrometres position = columnTop;
    // Columns count from 1; 0 means none is started yet.
    int column = 0;
    Micrometres left;
    int labelsInColumn = 0;
    // The column footer as the column's last label so far would have it.
    QList<PageItem> footer;
    // Moves to the next column, draws its header at the top margin and puts the first label right
    // below the header.
    const auto startColumn = [&] {
        ++column;
        left = columnLeft(column);
        place(m_header, left, columnTop, -1, page.items);
        position = columnTop + m_header.height;
        labelsInColumn = 0;
    };
    // Draws the footer below the column's last position. A column holding only empty positions has
    // no footer built yet and gets none.
    const auto endColumn = [&] {
        for (const PageItem& item : std::as_const(footer))
            page.items.append(moved(item, left, position));
    };

    startColumn();
    while (!m_records.atEnd()) {
        // A label ending exactly on the page bottom fits. One too tall for
        // an empty column is placed there all the same, so a run always ends.
        if (position + m_detail.height > m_pageBottom && labelsInColumn > 0) {
            endColumn();
            // A full last column returns the page with the run still open. Empty positions still
            // owed are dropped, as they belong to the first page only.
            if (column >= m_lastColumn) {
                m_emptyPositions = 0;
                return page;
            }
            startColumn();
            continue;
        }
        // An empty position takes a label's height and counts as a label, so it can break the
        // column too, but no record is used.
        if (m_emptyPositions > 0) {
            --m_emptyPositions;
            position += m_detail.height;
            ++labelsInColumn;
            continue;
        }
        const int record = m_records.record();
        page.records.append(record);
        place(m_detail, left, position, record, page.items);
        footer.clear();
        // Rebuilt at the origin after every label while the walk still stands on that label's
        // record, so its data texts show the column's last label; endColumn moves it into place.
        place(m_footer, Micrometres(), Micrometres(), -1, footer);
        position += m_detail.height;
        ++labelsInColumn;
        m_records.next();
        // With autoStop only one label is placed and the run ends with this page.
        if (m_definition.autoStop)
            break;
    }
    // Records ran out or autoStop broke the loop: the last column gets its footer and the run is
    // over.
    endColumn();
    m_finished = true;
    return page;
}

Micrometres LayoutEngine::columnLeft(int column) const {
    bool numeric = false;
    // An entry that parses as an integer after trimming is used as the left edge. A missing entry
    // reads as an empty string and falls through: column 3 with margin 5000 and width 70000 starts
    // at 145000.
    const int entry = m_definition.columnPositions.value(column - 1).trimmed().toInt(&numeric);
    if (numeric)
        return Micrometres(entry);
    return m_definition.printerSetup.marginLeft + (column - 1) * m_definition.columnWidth;
}

void LayoutEngine::place(const Bands& bands, Micrometres left, Micrometres top, int record,
                         QList<PageItem>& items) const {
    for (const BandPart& part : bands.parts) {
        PageItem item = part.item;
        if (auto* text = std::get_if<TextItem>(&item)) {
            // A data text shows one line: its field's value in the walk's current record, empty
            // when the field is unresolved.
            if (part.dataText)
                text->lines = QStringList{part.field < 0 ? QString() : m_records.value(part.field)};
            // An empty value draws nothing unless its background is painted.
            if (text->transparent &&
                std::all_of(text->lines.cbegin(), text->lines.cend(),
                            [](const QString& line) { return line.isEmpty(); }))
                continue;
        }
        // Every item, text or picture, records its label's register row; header and footer items
        // get -1.
        std::visit([record](auto& drawn) { drawn.record = record; }, item);
        items.append(moved(std::move(item), left, top));
    }
}

} // namespace zimbrel
