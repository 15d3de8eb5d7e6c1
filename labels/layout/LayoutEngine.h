#pragma once

#include "Page.h"
#include "labels/definition/LabelDefinition.h"

#include <optional>

namespace zimbrel {

class RecordSource;

// Turns records into pages one request at a time: labels go down each column
// and across the columns of a page, in the order the records come, never
// split and never balanced. Works from a copy of the definition given, so a
// definition replaced meanwhile does not change a run under way. Text is
// measured on the one measuring device, so pages do not depend on who paints
// them.
class LayoutEngine {
public:
    LayoutEngine(const LabelDefinition& definition, RecordSource& records);

    // The next page, or nothing once the run has finished (at once when
    // there are no records).
    std::optional<Page> nextPage();
    bool isFinished() const { return m_finished; }

private:
    // One element made ready for every label: its item with the box
    // relative to the label, and the field a data text reads.
    struct LabelPart {
        PageItem item;
        QString fieldName;
        bool dataText = false;
        int field = -1;
    };

    void prepareParts(const ReportBand& detail);
    void resolveFields();
    Page layOutPage();
    int columnLeft(int column) const;
    void placeLabel(Page& page, int left, int top) const;

    LabelDefinition m_definition;
    RecordSource& m_records;
    QList<LabelPart> m_parts;
    int m_detailHeight = 0;
    bool m_hasDetail = false;
    int m_headerHeight = 0;
    int m_footerHeight = 0;
    int m_pageBottom = 0;
    int m_lastColumn = 1;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace zimbrel
