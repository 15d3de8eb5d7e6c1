#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace zimbrel {

struct Page;
struct TextMatch;
struct TextSearchSettings;

// The search bar of the preview: the text to find, the moves from match to
// match and the options. Matches are looked for in the pages given, from
// the first page; the bar says which to mark and which page to show.
class TextSearchBar : public QWidget {
    Q_OBJECT
    // Not above: moc cannot read the standard headers the page brings in.
    Q_MOC_INCLUDE("labels/ui/TextMatches.h")

public:
    enum class Move { First, Previous, Next, Last };

    TextSearchBar(const TextSearchSettings& settings, QWidget* parent = nullptr);
    ~TextSearchBar() override;

    void setPages(const QList<Page>* pages);
    void find(Move move);
    // Forgets the matches, as when the bar closes.
    void clear();

Q_SIGNALS:
    void matchFound(int page);
    // What to mark on the pages: the match in view, or all with "Exibir tudo".
    void marksChanged(const QList<TextMatch>& marks);

private:
    void restart();
    void showMarks();

    const QList<Page>* m_pages = nullptr;
    QLineEdit* m_text = nullptr;
    QCheckBox* m_showAll = nullptr;
    QCheckBox* m_caseSensitive = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QList<TextMatch> m_matches;
    bool m_searched = false;
    qsizetype m_current = -1;
};

} // namespace zimbrel
