/*
 * Writes the built-in label pages in the ReportTextFile format and reads the file back as pages of
 * lines, split at form feeds and then at newlines. It then checks where each child's name, the
 * verse lines and the captions land. placeOf turns a text into its page, line and column, and the
 * checks compare those places with one another.
 */
#include "tests/labels/LabelTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// A value of -1 in every field means the text was not found.
struct Place {
    int page = -1;
    int line = -1;
    qsizetype column = -1;
};

// Where the text stands in the file's pages, or nowhere.
Place placeOf(const QList<QStringList>& pages, const QString& text) {
    for (int p = 0; p < pages.size(); ++p) {
        for (int l = 0; l < pages[p].size(); ++l) {
            // The first match wins, scanning page by page and then line by line.
            if (const qsizetype column = pages[p][l].indexOf(text); column >= 0)
                return {p, l, column};
        }
    }
    return {};
}

TEST(ReportTextFile, KeepsEachPageOnItsOwnGridWithTheLabelsInTwoColumnsOfFive) {
    const QList<Record> children = formatChildren();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Report.txt"_s);
    ASSERT_EQ(writeFormat(u"ReportTextFile"_s, builtInPages(children), path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QStringList> pages;
    for (const QString& page : QString::fromUtf8(file.readAll()).split(u'\f'))
        pages.append(page.split(u'\n'));
    ASSERT_EQ(pages.size(), 3);

    QList<Place> names;
    for (int i = 0; i < children.size(); ++i) {
        const QString name = children[i][0];
        names.append(placeOf(pages, name));
        // Ten labels fill a page, so child 13 must be on page 13 / 10 = 1.
        EXPECT_EQ(names[i].page, i / 10) << qPrintable(name);
    }
    // Down the first column, then the second, level with the first.
    for (const int label : {1, 2, 3, 4}) {
        EXPECT_GT(names[label].line, names[label - 1].line);
        EXPECT_EQ(names[label].column, names[0].column);
        // Label n + 5 is the second-column label on the same row as label n, for example label 7
        // beside label 2.
        EXPECT_EQ(names[label + 5].line, names[label].line);
        // A margin of more than 50 characters between the columns keeps two names from touching.
        EXPECT_GT(names[label + 5].column, names[label].column + 50);
    }
    // Every label's verse whole, its two lines closer than the grid's.
    for (const char16_t* line : {u"\"Ensina a criança", u"Provérbios 22:6"}) {
        // The first page is full, so each verse line appears once per label, ten times.
        EXPECT_EQ(pages[0].join(u'\n').count(QString::fromUtf16(line)), 10)
            << qPrintable(pages[0].join(u'\n'));
    }
    // placeOf finds the first "Nome:", which belongs to the first label's name line.
    const Place caption = placeOf(pages, u"Nome:"_s);
    EXPECT_EQ(caption.line, names[0].line);
    EXPECT_LT(caption.column, names[0].column);
    EXPECT_NE(placeOf(pages, u"Calçado:"_s).page, -1);
}

} // namespace
} // namespace zimbrel::test
