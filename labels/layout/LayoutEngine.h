#pragma once

#include "Page.h"
#include "labels/definition/LabelDefinition.h"

#include <optional>

namespace zimbrel {

class RecordSource;

// Turns records into pages one request at a time: labels go down each column
// and across the columns of a page, in the order the records come, never
// split and never balanced; a column header stands above each column's
// labels and a column footer right below them. Works from a copy of the
// definition given, so a definition replaced meanwhile does not change a run
// under way. Text is measured on the one measuring device, so pages do not
// depend on who paints them.
class LayoutEngine {
public:
    // `emptyPositions` label positions of the first page are left empty,
    // counted down the first column and then the next, so that a sheet whose
    // first labels are already used is used up first.
    LayoutEngine(const LabelDefinition& definition, RecordSource& records, int emptyPositions = 0);

    // The next page, or nothing once the run has finished (at once when
    // there are no records).
    std::optional<Page> nextPage();
    bool isFinished() const { return m_finished; }

private:
    // One element made ready for every time its band is placed: its item
    // with the boxes relative to the band, and the field a data text reads.
    struct BandPart {
        PageItem item;
        QString fieldName;
        bool dataText = false;
        int field = -1;
    };
    // Bands of one kind, stacked in their order.
    struct Bands {
        Micrometres height;
        QList<BandPart> parts;
    };

    static void append(Bands& bands, const ReportBand& band);
    void resolveFields(Bands& bands) const;
    Page layOutPage();
    Micrometres columnLeft(int column) const;
    // The band's items at (left, top), data texts reading the walk's record.
    void place(const Bands& bands, Micrometres left, Micrometres top, int record,
               QList<PageItem>& items) const;

    LabelDefinition m_definition;
    RecordSource& m_records;
    Bands m_header;
    Bands m_detail;
    Bands m_footer;
    bool m_hasDetail = false;
    QStringList m_dataFields;
    Micrometres m_pageBottom;
    int m_lastColumn = 1;
    int m_emptyPositions = 0; // still to leave empty on the first page
    bool m_started = false;
    bool m_finished = false;
};

} // namespace zimbrel
