/*
 * Tests the preview's text-search bar and the match finder behind it. The TextSearch fixture
 * builds on PreviewTest: it opens a preview of numbered children, shows the bar through its
 * command, types the search as key events, brings the two options to the wanted state and presses
 * one of the move buttons. Tests then read which page is in view and how many marks the view
 * holds. A last test calls findText directly on a single hand-built page to check where a mark
 * lies.
 */
#include "PreviewFixture.h"
#include "labels/ui/TextMatches.h"

#include <QCheckBox>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

class TextSearch : public PreviewTest {
public:
    // On its box: the box's middle may lie past a short text.
    void tick(const QString& name) {
        auto* option = child<QCheckBox>(name);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    void openBar(int children) {
        openAndSettle(children);
        trigger(u"textSearchCommand"_s);
    }
    void search(const QString& text, bool caseSensitive, bool wholeWord, const QString& move) {
        auto* entry = child<QLineEdit>(u"searchText"_s);
        entry->setFocus();
        // Selecting everything first makes the typed text replace the placeholder or the previous
        // search.
        entry->selectAll();
        // As a keyboard types, accents included.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        // tick flips a box, so it is clicked only when its state differs from the one wanted.
        for (const auto& [name, on] : {std::pair{u"searchCaseSensitive"_s, caseSensitive},
                                       std::pair{u"searchWholeWord"_s, wholeWord}}) {
            if (child<QCheckBox>(name)->isChecked() != on)
                tick(name);
        }
        // The move button named by the caller runs the search.
        QTest::mouseClick(child<QToolButton>(move), Qt::LeftButton);
    }
};

TEST_F(TextSearch, BarOpensWithItsTextsAndOptionsOff) {
    openAndSettle(5);
    EXPECT_FALSE(child<QWidget>(u"searchBar"_s)->isVisible());
    trigger(u"textSearchCommand"_s);
    EXPECT_TRUE(child<QWidget>(u"searchBar"_s)->isVisible());
    // The placeholder is real text in the field, not a Qt placeholder hint.
    EXPECT_EQ(child<QLineEdit>(u"searchText"_s)->text(), u"<Texto a localizar>"_s);
    QStringList hints;
    for (const QString& name : {u"findFirst"_s, u"findPrevious"_s, u"findNext"_s, u"findLast"_s})
        hints << child<QToolButton>(name)->toolTip();
    EXPECT_EQ(hints, (QStringList{u"Localizar primeira"_s, u"Localizar anterior"_s,
                                  u"Localizar próxima"_s, u"Localizar última"_s}));
    QStringList options;
    for (const QString& name :
         {u"searchShowAll"_s, u"searchCaseSensitive"_s, u"searchWholeWord"_s}) {
        options << child<QCheckBox>(name)->text();
        EXPECT_FALSE(child<QCheckBox>(name)->isChecked());
    }
    EXPECT_EQ(options, (QStringList{u"Exibir tudo"_s, u"Distinguir maiúsc./minúsc."_s,
                                    u"Palavras inteiras"_s}));
    // The same command closes the bar again.
    trigger(u"textSearchCommand"_s);
    EXPECT_FALSE(child<QWidget>(u"searchBar"_s)->isVisible());
}

struct SearchCase {
    const char* name;
    const char16_t* text;
    bool caseSensitive;
    bool wholeWord;
    const char16_t* move;
    int page; // in view afterwards; 1 when nothing was found
    qsizetype marks;
};

// 25 children, ten to a page: "CRIANÇA 21" stands on page 3.
const SearchCase searchCases[] = {
    {"AnyCase", u"criança 21", false, false, u"findFirst", 3, 1},
    {"MatchCase", u"criança 21", true, false, u"findFirst", 1, 0},
    {"InsideWords", u"CRIANÇA 2", false, false, u"findLast", 3, 1}, // "CRIANÇA 24"
    {"WholeWords", u"CRIANÇA 2", false, true, u"findLast", 1, 1},   // "CRIANÇA 2" alone
    {"PartOfAWord", u"ome", false, true, u"findFirst", 1, 0},       // in "Nome:"
    {"FromTheFirstPage", u"Nome", false, false, u"findNext", 1, 1},
};

TEST_F(TextSearch, FindsWhatTheOptionsSayAndGoesToItsPage) {
    openBar(25);
    for (const SearchCase& c : searchCases) {
        // Each case starts from the first page, so earlier cases do not shift where the search
        // begins.
        trigger(u"firstPageCommand"_s);
        search(QString::fromUtf16(c.text), c.caseSensitive, c.wholeWord,
               QString::fromUtf16(c.move));
        EXPECT_EQ(pageInView(), c.page) << c.name;
        EXPECT_EQ(view().marks().size(), c.marks) << c.name;
    }
}

TEST_F(TextSearch, MovesFromMatchToMatchOrShowsThemAll) {
    openBar(25);
    search(u"Nome"_s, false, false, u"findFirst"_s);
    ASSERT_EQ(view().marks().size(), 1);
    // A copy is kept so that going back can be compared with the first match.
    const TextMatch first = view().marks()[0];
    QTest::mouseClick(child<QToolButton>(u"findNext"_s), Qt::LeftButton);
    // The next caption lies lower on the page than the first.
    EXPECT_GT(view().marks()[0].box.top, first.box.top) << "the next label's caption";
    QTest::mouseClick(child<QToolButton>(u"findPrevious"_s), Qt::LeftButton);
    EXPECT_EQ(view().marks()[0], first);
    tick(u"searchShowAll"_s);
    // Show all marks every match: one caption on each of the 25 labels.
    EXPECT_EQ(view().marks().size(), 25) << "one caption on each label";
    trigger(u"textSearchCommand"_s);
    EXPECT_TRUE(view().marks().isEmpty()) << "closing the bar takes the marks away";
}

// The mark covers the characters found, measured as the renderer draws them.
TEST(TextMatches, MarkCoversTheCharactersFound) {
    TextItem name;
    // The box is in micrometres; a match of the whole line must share its left, top and height.
    name.box = {10000_um, 20000_um, 73290_um, 4763_um};
    name.lines = QStringList{u"ANA CRIANÇA"_s};
    name.font.name = u"Arial"_s;
    name.font.size = 12;
    const Page page{210079_um, 297127_um, {}, {name}, {}};
    const QList<TextMatch> whole = findText({page}, u"ANA CRIANÇA"_s, {});
    // With no options the search ignores case, so lower-case criança finds the upper-case text.
    const QList<TextMatch> part = findText({page}, u"criança"_s, {});
    ASSERT_EQ(whole.size(), 1);
    ASSERT_EQ(part.size(), 1);
    EXPECT_EQ(whole[0].box.left, 10000_um);
    EXPECT_EQ(whole[0].box.top, 20000_um);
    EXPECT_EQ(whole[0].box.height, 4763_um);
    EXPECT_GT(part[0].box.left, whole[0].box.left);
    // The partial match ends where the whole line ends, to within 10 of the same units.
    EXPECT_NEAR((part[0].box.left + part[0].box.width).value(),
                (whole[0].box.left + whole[0].box.width).value(), 10);
}

} // namespace
} // namespace zimbrel::test
