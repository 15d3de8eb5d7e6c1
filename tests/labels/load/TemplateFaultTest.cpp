/*
 * Plants faults in the shipped template text and checks how the loader honours each answer the
 * fault handler gives. Each FaultCase row carries the edited file, the scripted answers, the
 * questions expected in order, and the error a cancel should raise. It also carries an optional
 * change to the built-in definition that shows what an ignored fault leaves behind. The
 * parameterised test loads into a definition marked with three columns. After an error it expects
 * that definition unchanged and the discard callback never called. After success it expects the
 * changed built-in definition and exactly one discard. Either way, no question may be asked under
 * an override cursor, and none may be left set.
 */
#include "ScriptedFaults.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/load/LabelTemplate.h"
#include "labels/template/TemplateError.h"
#include "tests/labels/LabelTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

using Answer = TemplateFaultHandler::Answer;

// The shipped template with the first `from` replaced by `to`.
QByteArray edited(QByteArray text, const QByteArray& from, const QByteArray& to) {
    // When `from` is absent, the result is not a template at all, so a stale edit makes its case
    // fail instead of passing quietly on the unedited text.
    const qsizetype at = text.indexOf(from);
    return at < 0 ? QByteArray("not in the template: ") + from : text.replace(at, from.size(), to);
}

QByteArray shippedWith(const QByteArray& from, const QByteArray& to) {
    return edited(shippedText(), from, to);
}

// Every edit for the unknown property anchors on ppLabel1's UserName line and adds a Shadow line
// right after it.
const QByteArray label1 = "      UserName = 'Label1'\n";
const QByteArray unknownProperty = label1 + "      Shadow = True\n";
const QString unknownPropertyFault =
    u"Error reading ppLabel1.Shadow: Property Shadow does not exist"_s;
const QString columnWidthFault = u"Error reading ppReport1.mmColumnWidth: Invalid property value"_s;

// Combines the column-width fault and the unknown-property fault. They are asked about in that
// order, which IgnoreAsksAgain, IgnoreAllAsksNoMore and CancelAtTheSecond rely on.
QByteArray twoFaults() {
    return edited(shippedWith(label1, unknownProperty), "mmColumnWidth = 99060",
                  "mmColumnWidth = '99060'");
}

struct FaultCase {
    const char* name;
    QByteArray file;
    QList<Answer> answers;
    QStringList asked;
    QString error;                              // empty when the load succeeds
    // Applied to a copy of the built-in definition to form the expected result. Null means the
    // ignored fault leaves every value as built in.
    void (*change)(LabelDefinition&) = nullptr; // from the built-in definition
};

const FaultCase faultCases[] = {
    {"UnknownPropertyIgnored",
     shippedWith(label1, unknownProperty),
     {Answer::Ignore},
     {unknownPropertyFault},
     {}},
    {"UnknownPropertyCancelled",
     shippedWith(label1, unknownProperty),
     {Answer::Cancel},
     {unknownPropertyFault},
     unknownPropertyFault},
    // The skipped value leaves the report's default.
    {"WrongKindIgnored",
     shippedWith("mmColumnWidth = 99060", "mmColumnWidth = '99060'"),
     {Answer::Ignore},
     {columnWidthFault},
     {},
     [](LabelDefinition& d) {
         // The quoted number is a string, so it is skipped, and the report's own default of zero
         // stands.
         d.columnWidth = 0_um;
     }},
    // ...or the value an earlier line gave.
    {"WrongKindAfterGoodValue",
     shippedWith("  Columns = 2\n", "  Columns = 2\n  Columns = True\n"),
     {Answer::Ignore},
     {u"Error reading ppReport1.Columns: Invalid property value"_s},
     {}},
    {"NumberOutOfRange",
     shippedWith("mmTop = 1852", "mmTop = 4294967296"),
     {Answer::Ignore},
     {u"Error reading ppLabel1.mmTop: Invalid property value"_s},
     {},
     [](LabelDefinition& d) {
         // 4294967296 is 2^32, too large for the field, so mmTop keeps its default of zero.
         d.bands[1].elements[1].top = 0_um;
     }},
    {"UnknownEnumName",
     shippedWith("FontEncoding = feAnsi", "FontEncoding = feWide"),
     {Answer::Ignore},
     {u"Error reading ppReport1.PDFSettings.FontEncoding: Invalid property value"_s},
     {}},
    {"UnknownSetElement",
     shippedWith("Font.Style = [fsBold]", "Font.Style = [fsBold, fsShadow]"),
     {Answer::Ignore},
     {u"Error reading ppDBText1.Font.Style: Invalid property value"_s},
     {},
     [](LabelDefinition& d) {
         // The whole set is rejected, not just fsShadow, so bold falls back to false.
         d.bands[1].elements[2].font.bold = false;
     }},
    // An unknown component is skipped whole: its properties are not asked about.
    {"UnknownClassIgnored",
     shippedWith(
         "    object ppLabel1",
         "    object ppShape1: TppShape\n      Shape = stCircle\n    end\n    object ppLabel1"),
     {Answer::Ignore},
     {u"Class TppShape not found"_s},
     {}},
    {"UnknownClassCancelled",
     shippedWith("    object ppLabel1",
                 "    object ppShape1: TppShape\n    end\n    object ppLabel1"),
     {Answer::Cancel},
     {u"Class TppShape not found"_s},
     u"Class TppShape not found"_s},
    {"ComponentOutOfPlace",
     shippedWith("  object ppDesignLayers1",
                 "  object ppLabel9: TppLabel\n  end\n  object ppDesignLayers1"),
     {Answer::Ignore},
     {u"Error reading ppLabel9: A component of class TppLabel cannot be placed in ppReport1"_s},
     {}},
    {"SecondDetailBand",
     shippedWith("  object ppDesignLayers1",
                 "  object ppDetailBand2: TppDetailBand\n  end\n  object ppDesignLayers1"),
     {Answer::Ignore},
     {u"Error reading ppDetailBand2: A component of class TppDetailBand cannot be placed in ppReport1"_s},
     {}},
    {"PipelineNobodyHas",
     shippedWith("DataPipeline = ppDBPipeline1\n", "DataPipeline = ppOutroPipeline\n"),
     {Answer::Ignore},
     {u"Error reading ppReport1.DataPipeline: Invalid property value"_s},
     {}},
    {"LayerNobodyHas",
     shippedWith("DesignLayer = ppDesignLayer1", "DesignLayer = ppDesignLayer7"),
     {Answer::Ignore},
     {u"Error reading ppImage1.DesignLayer: Invalid property value"_s},
     {},
     [](LabelDefinition& d) {
         // A reference to a layer that does not exist is dropped, which leaves the image with no
         // design layer.
         d.bands[1].elements[0].designLayer.clear();
     }},
    {"DataSourceNobodyHas",
     shippedWith("DataSource = dsZimbrel", "DataSource = dsOutro"),
     {Answer::Ignore},
     {u"Error reading ppDBPipeline1.DataSource: Invalid property value"_s},
     {},
     [](LabelDefinition& d) {
         d.dataPipeline.dataSource.clear();
     }},
    {"IgnoreAsksAgain",
     twoFaults(),
     {Answer::Ignore, Answer::Ignore},
     {columnWidthFault, unknownPropertyFault},
     {},
     [](LabelDefinition& d) {
         // Both faults are ignored, but only the column width has a value that differs from the
         // built-in one; the unknown Shadow property is simply dropped.
         d.columnWidth = 0_um;
     }},
    {"IgnoreAllAsksNoMore",
     twoFaults(),
     {Answer::IgnoreAll},
     {columnWidthFault},
     {},
     [](LabelDefinition& d) {
         // After IgnoreAll, the second fault is skipped without a question, and the outcome
         // matches IgnoreAsksAgain.
         d.columnWidth = 0_um;
     }},
    {"CancelAtTheSecond",
     twoFaults(),
     {Answer::Ignore, Answer::Cancel},
     {columnWidthFault, unknownPropertyFault},
     unknownPropertyFault},
};

class TemplateFault : public testing::TestWithParam<FaultCase> {
protected:
    // The QFile is closed when it is destroyed on return, so the bytes are on disk before the load
    // opens the path.
    QString write(const QByteArray& bytes) {
        const QString path = m_dir.filePath(u"ETQ01.rtm"_s);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_P(TemplateFault, IsPutToTheUserWithTheAnswersMeaning) {
    const FaultCase& row = GetParam();
    const QString path = write(row.file);
    LabelDefinition before = builtInDefinition();
    // The template holds two columns. A definition equal to `before` after a failed load therefore
    // means the original was put back, not half-loaded.
    before.columns = 3; // tells a definition put back from one loaded
    before.templateReference.fileName = path;
    LabelDefinition definition = before;
    ScriptedFaults faults(row.answers);
    int discarded = 0;

    QString error;
    try {
        // The lambda counts calls to the loader's discard callback. The last line of the test
        // expects one call after a successful load.
        loadLabelTemplate(definition, path, faults, [&] { ++discarded; });
    } catch (const TemplateError& e) {
        error = e.message();
    }

    EXPECT_EQ(faults.asked, row.asked);
    EXPECT_FALSE(faults.askedUnderOverrideCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(error, row.error);
    // On a cancel, only the definition's restoration and the absence of a discard are checked; the
    // expected definition below applies only to loads that succeed.
    if (!row.error.isEmpty()) {
        EXPECT_TRUE(definition == before);
        EXPECT_EQ(discarded, 0);
        return;
    }
    LabelDefinition expected = builtInDefinition();
    expected.templateReference.fileName = path;
    if (row.change)
        row.change(expected);
    EXPECT_TRUE(definition == expected);
    EXPECT_EQ(discarded, 1);
}

// Each instance is named after its row, for example
// Answers/TemplateFault.IsPutToTheUserWithTheAnswersMeaning/CancelAtTheSecond.
INSTANTIATE_TEST_SUITE_P(Answers, TemplateFault, testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel::test
