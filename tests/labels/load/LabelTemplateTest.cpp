/*
 * Tests finding and loading the label template file. labelTemplatePath prefers the user's data
 * folder over the system data folders, and loadLabelTemplate fills a LabelDefinition from the file
 * or throws TemplateError. The fixture points HOME, XDG_DATA_HOME and XDG_DATA_DIRS at a temporary
 * folder and puts them back afterwards, and messageOfLoading turns a thrown error into its
 * message. Tests check that a refused file leaves the definition whole, that some program-owned
 * settings survive a load, and that the wait cursor shows only while reading.
 */
#include "labels/load/LabelTemplate.h"

#include "ScriptedFaults.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/template/TemplateError.h"
#include "tests/labels/LabelTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// A home of its own, with two system data folders in XDG_DATA_DIRS.
class LabelTemplateLoad : public testing::Test {
protected:
    void SetUp() override {
        // Each variable's prior value is saved so TearDown can restore it, or unset it if it was
        // null.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            m_saved.append({name, qgetenv(name)});
        qputenv("HOME", QFile::encodeName(m_root.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(u"data"_s)));
        // Two system folders joined by ':' let tests see which one the search reaches.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root.filePath(u"system1"_s) + u':' +
                                                   m_root.filePath(u"system2"_s)));
    }

    void TearDown() override {
        // Variables are restored after every test so one test's folders never leak into the next.
        for (const auto& [name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    QString ownPath() const { return m_root.filePath(u"data/Vantoro/Zimbrel/ETQ01.rtm"_s); }
    QString systemPath(int n) const {
        return m_root.filePath(u"system%1/Vantoro/Zimbrel/ETQ01.rtm"_s.arg(n));
    }

    // Parent folders are made first. A failing ASSERT here ends only this helper, not the calling
    // test.
    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(path.section(u'/', 0, -2));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The message of loading `path` into `definition`, "" when it loads.
    static QString messageOfLoading(LabelDefinition& definition, const QString& path,
                                    int* discarded = nullptr) {
        ScriptedFaults faults;
        try {
            // When a counter is given, the callback counts how often loadLabelTemplate calls it.
            // An empty return means no TemplateError was thrown.
            loadLabelTemplate(definition, path, faults, [&] {
                if (discarded)
                    ++*discarded;
            });
        } catch (const TemplateError& error) {
            return error.message();
        }
        return {};
    }

    QTemporaryDir m_root;
    QList<std::pair<const char*, QByteArray>> m_saved;
};

TEST_F(LabelTemplateLoad, DataFolderTemplateComesFirst) {
    write(ownPath(), "own");
    // Both folders hold a file; the data folder's must win.
    write(systemPath(1), "installed");
    EXPECT_EQ(labelTemplatePath(), ownPath());
}

TEST_F(LabelTemplateLoad, InstalledDefaultWhenTheDataFolderHasNone) {
    // Only system2 has the file, so the search must go past system1.
    write(systemPath(2), "installed");
    EXPECT_EQ(labelTemplatePath(), systemPath(2));
    QDir().mkpath(ownPath()); // a folder counts as no file
    EXPECT_EQ(labelTemplatePath(), systemPath(2));
}

TEST_F(LabelTemplateLoad, NeitherNamesTheDataFolderPath) {
    // With no file anywhere the path falls back to the data-folder path. Loading it fails with a
    // message naming that path, bands stay as they were, and the callback is never called.
    EXPECT_EQ(labelTemplatePath(), ownPath());
    LabelDefinition definition = builtInDefinition();
    const LabelDefinition before = definition;
    int discarded = 0;
    EXPECT_EQ(messageOfLoading(definition, labelTemplatePath(), &discarded),
              u"Arquivo não encontrado: "_s + ownPath());
    EXPECT_TRUE(definition.bands == before.bands);
    EXPECT_EQ(discarded, 0);
}

TEST_F(LabelTemplateLoad, BuildFolderCarriesTheShippedTemplate) {
    // Points the system search at the build's share folder so the shipped file is found. Loading
    // it into a default definition must equal the built-in definition, apart from the recorded
    // file name.
    qputenv("XDG_DATA_DIRS", ZIMBREL_BUILD_SHARE);
    const QString path = labelTemplatePath();
    EXPECT_EQ(path,
              QDir::cleanPath(QStringLiteral(ZIMBREL_BUILD_SHARE "/Vantoro/Zimbrel/ETQ01.rtm")));
    LabelDefinition definition;
    EXPECT_EQ(messageOfLoading(definition, path), QString());
    LabelDefinition expected = builtInDefinition();
    expected.templateReference.fileName = path;
    EXPECT_TRUE(definition == expected);
}

struct RefusedCase {
    const char* name;
    QByteArray file;
    QString message;
};

const RefusedCase refusedCases[] = {
    {"Garbage", "\x89PNG\r\n", u"Formato de matriz inválido"_s},
    {"RootIsNoReport", "object ppLabel1: TppLabel\nend\n", u"Formato de matriz inválido"_s},
    {"UnterminatedObject", "object ppReport1: TppReport\n  Columns = 2\n",
     u"'end' esperado na linha 3"_s},
};

class RefusedTemplate : public LabelTemplateLoad,
                        public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTemplate, LeavesTheDefinitionWhole) {
    write(ownPath(), GetParam().file);
    LabelDefinition definition = builtInDefinition();
    // Settings are moved off their defaults first, so any partial write from a refused file would
    // show in the comparison.
    definition.columns = 3;
    definition.printSettings.deviceType = u"Printer"_s;
    definition.templateReference.fileName = ownPath();
    const LabelDefinition before = definition;
    int discarded = 0;
    EXPECT_EQ(messageOfLoading(definition, ownPath(), &discarded), GetParam().message);
    EXPECT_TRUE(definition == before);
    EXPECT_EQ(discarded, 0);
    // A failed load must not leave an override cursor behind.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedTemplate, testing::ValuesIn(refusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTemplateLoad, UnreadableFileGivesTheSystemsReason) {
    LabelDefinition definition;
    // The expected message carries the operating system's reason for failing to open this path.
    EXPECT_EQ(messageOfLoading(definition, u"/proc/self/mem"_s),
              u"Cannot open file \"/proc/self/mem\". Input/output error"_s);
}

TEST_F(LabelTemplateLoad, KeepsTheProgramsModalPreviewAndTemplateFileName) {
    QByteArray text = shippedText();
    // The file sets ModalPreview, Template.FileName and ShowBusyCursor, but the definition must
    // keep modalPreview and showBusyCursor true and record the path it loaded from. Only Columns
    // is taken from the file.
    text.replace("  Columns = 2\n", "  Columns = 2\n  ModalPreview = False\n"
                                    "  Template.FileName = 'C:\\outro.rtm'\n"
                                    "  Template.ShowBusyCursor = False\n");
    write(ownPath(), text);
    LabelDefinition definition;
    definition.columns = 5;
    ASSERT_TRUE(definition.printSettings.modalPreview);
    int discarded = 0;
    EXPECT_EQ(messageOfLoading(definition, ownPath(), &discarded), QString());
    EXPECT_EQ(definition.columns, 2);
    EXPECT_TRUE(definition.printSettings.modalPreview);
    EXPECT_EQ(definition.templateReference.fileName, ownPath());
    EXPECT_TRUE(definition.templateReference.showBusyCursor);
    // The callback is called once on a successful load.
    EXPECT_EQ(discarded, 1);
}

TEST_F(LabelTemplateLoad, HourglassShowsWhileReadingOnly) {
    write(ownPath(), shippedText());
    LabelDefinition definition;
    ScriptedFaults faults;
    std::optional<Qt::CursorShape> whileLoading;
    // The callback runs during loading, so it sees the override cursor while the file is read;
    // none may remain afterwards.
    loadLabelTemplate(definition, ownPath(), faults, [&] {
        if (const QCursor* cursor = QGuiApplication::overrideCursor())
            whileLoading = cursor->shape();
    });
    EXPECT_EQ(whileLoading, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(LabelTemplateLoad, EditedTemplateTakesEffectAtTheNextLoad) {
    write(ownPath(), shippedText());
    LabelDefinition definition;
    EXPECT_EQ(messageOfLoading(definition, ownPath()), QString());
    QByteArray text = shippedText();
    // Each load reads the file afresh, so Columns changed to 1 shows at the second load.
    write(ownPath(), text.replace("  Columns = 2\n", "  Columns = 1\n"));
    EXPECT_EQ(messageOfLoading(definition, ownPath()), QString());
    EXPECT_EQ(definition.columns, 1);
}

} // namespace
} // namespace zimbrel::test
