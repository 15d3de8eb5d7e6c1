/*
 * Checks that the built-in label sheet is consistent in itself: its detail band's elements lie
 * inside the label without overlapping, its columns stand in order within the paper, its data
 * pipeline repeats the register's child fields in order, and its data texts read every field but
 * "igreja". definition() builds the sheet once for all tests. detail() returns its Detail band, or
 * records a failure and hands back an empty band when there is none.
 */
#include "labels/definition/BuiltInDefinition.h"
#include "register/ChildRecord.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// What a sound sheet must satisfy whatever its numbers. The built-in sheet's
// values themselves are checked against the shipped template, and where its
// labels land against the layout.

const LabelDefinition& definition() {
    // Built at first use and kept for every test in the run.
    static const LabelDefinition d = builtInDefinition();
    return d;
}

const ReportBand& detail() {
    const auto& bands = definition().bands;
    const auto it = std::find_if(bands.begin(), bands.end(), [](const ReportBand& band) {
        return band.kind == BandKind::Detail;
    });
    // Returned after the failure, so callers go on with a band that has no elements.
    static const ReportBand none;
    EXPECT_NE(it, bands.end());
    return it == bands.end() ? none : *it;
}

bool overlap(const ReportElement& a, const ReportElement& b) {
    // Boxes are half-open: an element ending at 10000 µm and another starting there only touch and
    // do not overlap.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(BuiltInSheet, ElementsLieInsideTheLabelWithoutOverlapping) {
    const auto& elements = detail().elements;
    ASSERT_FALSE(elements.isEmpty());
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const ReportElement& e = elements[i];
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_GE(e.left, 0_um);
        EXPECT_GE(e.top, 0_um);
        EXPECT_LE(e.left + e.width, definition().columnWidth);
        EXPECT_LE(e.top + e.height, detail().height);
        // Each pair is checked once, with the later element named in the message.
        for (qsizetype j = i + 1; j < elements.size(); ++j)
            EXPECT_FALSE(overlap(e, elements[j])) << elements[j].name.toStdString();
    }
}

TEST(BuiltInSheet, ColumnsStandSideBySideOnThePaperAndALabelFitsAColumn) {
    const LabelDefinition& d = definition();
    const PrinterSetup& paper = d.printerSetup;
    ASSERT_EQ(d.columnPositions.size(), d.columns);
    Micrometres previousRight;
    for (const QString& position : d.columnPositions) {
        bool numeric = false;
        // A column position must be a whole number of micrometres from the paper's left edge;
        // anything else fails the test.
        const Micrometres left(position.toInt(&numeric));
        ASSERT_TRUE(numeric) << position.toStdString();
        // Columns may touch but not overlap: each starts at or after the previous one's right
        // edge.
        EXPECT_GE(left, previousRight);
        previousRight = left + d.columnWidth;
    }
    // Only the last column's right edge is compared with the right margin, and one label's height
    // with the printable height.
    EXPECT_LE(previousRight, paper.paperWidth - paper.marginRight);
    EXPECT_LE(paper.marginTop + detail().height, paper.paperHeight - paper.marginBottom);
}

TEST(BuiltInSheet, PipelineHoldsTheRegistersFieldsInTheirOrder) {
    const QList<PipelineField>& fields = definition().dataPipeline.fields;
    ASSERT_EQ(fields.size(), childFields().size());
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef& field = childFields()[i];
        SCOPED_TRACE(field.name.toStdString());
        EXPECT_EQ(fields[i].fieldName, field.name);
        EXPECT_EQ(fields[i].fieldAlias, field.name);
        EXPECT_EQ(fields[i].fieldLength, field.width);
        EXPECT_EQ(fields[i].displayWidth, field.width);
        EXPECT_EQ(fields[i].position, i);
    }
}

TEST(BuiltInSheet, DataTextsReadThePipelinesFieldsAndShowAllButTheChurch) {
    QStringList shown;
    for (const ReportElement& e : detail().elements) {
        if (e.kind != ElementKind::DBText)
            continue;
        EXPECT_EQ(e.dataPipelineName, definition().dataPipeline.name) << e.name.toStdString();
        shown.append(e.dataField);
    }
    QStringList expected;
    for (const FieldDef& field : childFields()) {
        if (field.name != u"igreja"_s)
            expected.append(field.name);
    }
    // Sorting makes the comparison ignore element order; a field shown twice would still make the
    // lists differ.
    shown.sort();
    expected.sort();
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace zimbrel::test
