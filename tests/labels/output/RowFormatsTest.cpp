#include "labels/output/FileFormats.h"
#include "labels/output/PageStream.h"
#include "register/ChildRecord.h"
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

const auto always = [](int) {
    return true;
};

// The register the formats are proven on, and one child whose name needs
// quoting in a comma-separated file.
QList<Record> children() {
    return formatChildren() << child(u"SOUZA, ANA \"ANINHA\""_s);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString tabSeparated = u"csv:Text - txt - csv (StarCalc):9,34,76"_s;

struct RowCase {
    const char* name;
    const char16_t* format;
    // How LibreOffice is told to read the file: a text file is read as
    // comma-separated UTF-8 values, what a spreadsheet's import makes of it.
    QString inputFilter;
};

class RowFormat : public testing::TestWithParam<RowCase> {};

TEST_P(RowFormat, LibreOfficeReadsAHeaderAndEveryChildsValuesInOrder) {
    const QList<Record> records = children();
    const QList<Page> pages = builtInPages(records);
    ASSERT_EQ(pages.size(), 3);
    const QStringList fields = pages[0].dataFields;
    QList<QStringList> expected{fields};
    for (const Record& record : records) {
        QStringList values;
        for (const QString& field : fields) {
            const auto column =
                std::find_if(childFields().begin(), childFields().end(),
                             [&](const FieldDef& def) { return def.name == field; });
            values.append(record[column - childFields().begin()]);
        }
        expected.append(values);
    }
    const QTemporaryDir dir;
    const QString path = writtenIn(QString::fromUtf16(GetParam().format), pages, dir.path());
    const QString converted =
        convertedByLibreOffice(path, tabSeparated, dir.filePath(u"read"_s), GetParam().inputFilter);
    const QList<QStringList> read = cellsOf(converted);
    EXPECT_EQ(read, expected);
    // The full-width name, with its letters, in a column of its own.
    ASSERT_GT(read.size(), 1);
    EXPECT_EQ(read[1].value(0), u"MARIA DA CONCEIÇÃO APARECIDA GONÇALVES DE ASSUNÇÃO"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RowFormat,
    testing::Values(RowCase{"TextFile", u"TextFile", u"Text - txt - csv (StarCalc):44,34,76"_s},
                    RowCase{"XlsxData", u"XlsxData", {}}, RowCase{"XLSData", u"XLSData", {}}),
    [](const auto& info) { return info.param.name; });

// What LibreOffice accepts either way: RFC 4180's line ends and quotes, and
// the mark that tells a spreadsheet the text is UTF-8.
TEST(TextFile, IsUtf8WithAByteOrderMarkCrlfLinesAndDoubledQuotes) {
    const QTemporaryDir dir;
    const QByteArray bytes = contentOf(
        writtenIn(u"TextFile"_s, builtInPages({child(u"SOUZA, ANA \"ANINHA\""_s)}), dir.path()));
    EXPECT_EQ(bytes, "\xEF\xBB\xBFnome,idade,calcado,calca,blusa,escolaridade,sexo\r\n"
                     "\"SOUZA, ANA \"\"ANINHA\"\"\",7,30,10,12,2\xC2\xBA ANO,FEMININO\r\n");
}

// A failed or cancelled run of any of these formats leaves the old file (or
// none) and nothing beside it.
class RowFormatFile : public testing::TestWithParam<const char16_t*> {
protected:
    QString path() const {
        return m_dir.filePath(u"Report."_s +
                              fileFormat(QString::fromUtf16(GetParam()))->defaultExtension());
    }
    QStringList filesInDir() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

TEST_P(RowFormatFile, ACancelledRunLeavesTheOldFileAndNothingElse) {
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    PageListStream stream(builtInPages(formatChildren()));
    int told = 0;
    const QString error =
        fileFormat(QString::fromUtf16(GetParam()))->write(stream, path(), [&](int done) {
            told = done;
            return done < 2;
        });
    EXPECT_EQ(error, QString());
    EXPECT_EQ(told, 2);
    EXPECT_EQ(contentOf(path()), "old");
    EXPECT_EQ(filesInDir(), QStringList{QFileInfo(path()).fileName()});
}

TEST_P(RowFormatFile, AFailedRunSaysWhyAndLeavesNoFile) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QFileInfo(path()).fileName()));
    PageListStream stream(builtInPages(formatChildren()));
    const QString error = fileFormat(QString::fromUtf16(GetParam()))->write(stream, path(), always);
    EXPECT_TRUE(error.startsWith(u"Não foi possível gravar o arquivo "_s + path() + u": "_s))
        << qPrintable(error);
    EXPECT_TRUE(filesInDir().isEmpty()) << qPrintable(filesInDir().join(u' '));
}

INSTANTIATE_TEST_SUITE_P(Formats, RowFormatFile,
                         testing::Values(u"TextFile", u"XlsxData", u"XlsxReport", u"XLSData",
                                         u"XLSReport"),
                         [](const auto& info) {
                             return QString::fromUtf16(info.param).toStdString();
                         });

} // namespace
} // namespace zimbrel::test
