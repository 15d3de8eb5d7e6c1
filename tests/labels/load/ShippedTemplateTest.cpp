/*
 * Checks that the shipped label template loads into exactly the built-in definition in each form a
 * file can take: plain text, text behind a UTF-8 byte-order mark, binary, and either one preceded
 * by an offset word. Each parameterised case writes its bytes to a temporary file and loads it
 * with a ScriptedFaults handler that records every question. The test expects no question and
 * compares the result part by part through expectSameDefinition. Two more tests load the template
 * asset itself: one checks the emblem's picture bytes, the other lays out eleven records and
 * checks where each label's corner falls on the sheet.
 */
#include "ScriptedFaults.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/load/LabelTemplate.h"
#include "labels/template/TemplateBinaryWriter.h"
#include "labels/template/TemplateError.h"
#include "tests/labels/LabelTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The binary form is made from the same text the text cases use, so every case expects the same
// definition.
QByteArray shippedBinary() {
    return templateTextToBinary(QString::fromUtf8(shippedText()));
}

// The first four of the `offset` filler bytes are overwritten with offset as a little-endian
// 32-bit number, so the definition starts at that position. For example, withOffset(8, bin) gives
// 08 00 00 00, then four 'x' bytes, then bin.
QByteArray withOffset(qint32 offset, const QByteArray& definition) {
    QByteArray bytes(offset, 'x');
    qToLittleEndian(offset, bytes.data());
    return bytes + definition;
}

// Compares part by part first, so that a difference is named.
void expectSameDefinition(const LabelDefinition& actual, const LabelDefinition& expected) {
    EXPECT_EQ(actual.printerSetup, expected.printerSetup);
    EXPECT_EQ(actual.printSettings, expected.printSettings);
    EXPECT_EQ(actual.dataPipeline, expected.dataPipeline);
    EXPECT_EQ(actual.designLayers, expected.designLayers);
    // Asserted, not expected, so that the element loops below never index past the shorter band
    // list.
    ASSERT_EQ(actual.bands.size(), expected.bands.size());
    for (qsizetype b = 0; b < expected.bands.size(); ++b) {
        const ReportBand& band = actual.bands[b];
        ASSERT_EQ(band.elements.size(), expected.bands[b].elements.size()) << b;
        for (qsizetype e = 0; e < band.elements.size(); ++e) {
            SCOPED_TRACE(band.elements[e].name.toStdString());
            EXPECT_EQ(band.elements[e].font, expected.bands[b].elements[e].font);
            EXPECT_EQ(band.elements[e].image, expected.bands[b].elements[e].image);
            EXPECT_EQ(band.elements[e].memo, expected.bands[b].elements[e].memo);
            // The whole-element, whole-band and whole-definition checks catch differences in
            // fields that are not compared one by one above.
            EXPECT_TRUE(band.elements[e] == expected.bands[b].elements[e]);
        }
        EXPECT_TRUE(band == expected.bands[b]) << b;
    }
    EXPECT_TRUE(actual == expected);
}

class ShippedTemplate : public testing::TestWithParam<std::pair<const char*, QByteArray>> {
protected:
    QTemporaryDir m_dir;
};

TEST_P(ShippedTemplate, GivesTheBuiltInDefinitionValueForValue) {
    const QString path = m_dir.filePath(u"ETQ01.rtm"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().second);
    file.close();

    LabelDefinition definition;
    ScriptedFaults faults;
    loadLabelTemplate(definition, path, faults);

    // On failure, prints every question the loader asked, one per line.
    EXPECT_TRUE(faults.asked.isEmpty()) << faults.asked.join(u'\n').toStdString();
    LabelDefinition expected = builtInDefinition();
    // The loaded definition records the path it came from, and the built-in one has none, so
    // expected is given the same path.
    expected.templateReference.fileName = path;
    expectSameDefinition(definition, expected);
}

// The lambda names each instance after the first member of its pair, for example
// Forms/ShippedTemplate.GivesTheBuiltInDefinitionValueForValue/BinaryAtOffset.
INSTANTIATE_TEST_SUITE_P(
    Forms, ShippedTemplate,
    testing::Values(std::pair{"Text", shippedText()},
                    std::pair{"TextWithUtf8Mark", "\xEF\xBB\xBF" + shippedText()},
                    std::pair{"TextAtOffset", withOffset(32, shippedText())},
                    std::pair{"Binary", shippedBinary()},
                    std::pair{"BinaryAtOffset", withOffset(8, shippedBinary())}),
    [](const auto& info) { return std::string(info.param.first); });

TEST(ShippedTemplateAsset, EmblemIsThePictureTheProgramCarries) {
    LabelDefinition definition;
    ScriptedFaults faults;
    loadLabelTemplate(definition, QStringLiteral(ZIMBREL_SHIPPED_TEMPLATE), faults);
    ASSERT_EQ(definition.bands.size(), 3);
    EXPECT_EQ(definition.bands[1].elements[0].image.picture, emblemPng());
    // The PNG signature check keeps this test from passing when both sides hold the same wrong
    // bytes.
    EXPECT_TRUE(definition.bands[1].elements[0].image.picture.startsWith("\x89PNG"));
}

// The sheet the labels are printed on: two columns of five labels, their
// corners 0.18 and 4.18 in from the paper's left edge and 0.26 in down,
// 2.24 in apart.
TEST(ShippedTemplateAsset, PutsTenLabelsToAPageWhereTheSheetHasThem) {
    LabelDefinition definition;
    ScriptedFaults faults;
    loadLabelTemplate(definition, QStringLiteral(ZIMBREL_SHIPPED_TEMPLATE), faults);
    ASSERT_EQ(definition.bands.size(), 3);
    // value(0) returns a default element when the band is empty, so the kind assertion fails
    // cleanly instead of crashing.
    const ReportElement& emblem = definition.bands[1].elements.value(0);
    ASSERT_EQ(emblem.kind, ElementKind::Image);
    // A label's corner, found from its emblem.
    const auto corners = [&](const Page& page) {
        QList<QPoint> found;
        for (const PageItem& item : page.items) {
            if (const auto* picture = std::get_if<PictureItem>(&item))
                found.append({(picture->box.left - emblem.left).value(),
                              (picture->box.top - emblem.top).value()});
        }
        return found;
    };

    Register data;
    // Eleven records: ten fill the first page and the eleventh starts a second page at the first
    // corner.
    openWith(data, numberedChildren(11));
    const QList<Page> pages = layOutAll(definition, data);
    ASSERT_EQ(pages.size(), 2);
    QList<QPoint> sheet;
    // The sheet's inches in micrometres, for example 0.18 × 25400 = 4572 and 0.26 × 25400 = 6604;
    // each step down is 2.24 × 25400 = 56896. The outer loop runs over columns, so the left
    // column's five corners come first, in the order the page holds its pictures.
    for (const int left : {4572, 106172}) {
        for (const int top : {6604, 63500, 120396, 177292, 234188})
            sheet.append({left, top});
    }
    EXPECT_EQ(corners(pages[0]), sheet);
    EXPECT_EQ(corners(pages[1]), QList<QPoint>{sheet.first()});
}

} // namespace
} // namespace zimbrel::test
