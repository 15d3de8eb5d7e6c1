/*
 * Holds the search bar's state. Edits to the text or to the case and whole-word options drop the
 * matches. The next move then runs findText once over the pages and steps through the cached list.
 * Each move emits the page of the current match and then the marks to draw, and "Exibir tudo"
 * widens the marks to every match.
 */
#include "TextSearchBar.h"

#include "TextMatches.h"
#include "labels/definition/PrintSettings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

TextSearchBar::TextSearchBar(const TextSearchSettings& settings, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_text = new QLineEdit(settings.defaultString, this);
    m_text->setObjectName(u"searchText"_s);
    layout->addWidget(m_text);

    auto* moves = new QHBoxLayout;
    const struct {
        const char16_t* name;
        const char16_t* hint;
        Move move;
    } commands[] = {
        {u"findFirst", u"Localizar primeira", Move::First},
        {u"findPrevious", u"Localizar anterior", Move::Previous},
        {u"findNext", u"Localizar próxima", Move::Next},
        {u"findLast", u"Localizar última", Move::Last},
    };
    for (const auto& command : commands) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromUtf16(command.name));
        button->setText(QString::fromUtf16(command.hint));
        button->setToolTip(button->text());
        // The move is copied into the lambda, because the command array is gone once the
        // constructor returns.
        connect(button, &QToolButton::clicked, this, [this, move = command.move] { find(move); });
        moves->addWidget(button);
    }
    layout->addLayout(moves);

    const auto option = [this, layout](const QString& name, const QString& text, bool on) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(name);
        box->setChecked(on);
        layout->addWidget(box);
        return box;
    };
    m_showAll = option(u"searchShowAll"_s, u"Exibir tudo"_s, settings.showAll);
    m_caseSensitive =
        option(u"searchCaseSensitive"_s, u"Distinguir maiúsc./minúsc."_s, settings.caseSensitive);
    m_wholeWord = option(u"searchWholeWord"_s, u"Palavras inteiras"_s, settings.wholeWord);
    // textEdited fires only on user edits, so setting the text in code does not drop the matches.
    connect(m_text, &QLineEdit::textEdited, this, &TextSearchBar::restart);
    connect(m_text, &QLineEdit::returnPressed, this, [this] { find(Move::Next); });
    connect(m_caseSensitive, &QCheckBox::toggled, this, &TextSearchBar::restart);
    connect(m_wholeWord, &QCheckBox::toggled, this, &TextSearchBar::restart);
    // Showing all only changes which matches are marked, so it needs no new search.
    connect(m_showAll, &QCheckBox::toggled, this, &TextSearchBar::showMarks);
}

TextSearchBar::~TextSearchBar() = default;

void TextSearchBar::setPages(const QList<Page>* pages) {
    m_pages = pages;
}

// Resetting m_searched makes the next move search again with the current text and options.
void TextSearchBar::restart() {
    m_searched = false;
    m_matches.clear();
    m_current = -1;
    showMarks();
}

void TextSearchBar::clear() {
    restart();
}

void TextSearchBar::find(Move move) {
    // Before any pages are given, moves do nothing.
    if (!m_pages)
        return;
    // The search runs once per text and options, and later moves reuse m_matches until restart
    // clears m_searched.
    if (!m_searched) {
        m_matches = findText(*m_pages, m_text->text(),
                             {m_caseSensitive->isChecked(), m_wholeWord->isChecked()});
        m_searched = true;
    }
    if (m_matches.isEmpty())
        return;
    // Moves are clamped to the list. From -1, Next and Previous both give 0, and Next on the last
    // match stays there.
    const qsizetype last = m_matches.size() - 1;
    switch (move) {
    case Move::First:
        m_current = 0;
        break;
    case Move::Previous:
        m_current = std::max<qsizetype>(0, m_current - 1);
        break;
    case Move::Next:
        m_current = std::min(last, m_current + 1);
        break;
    case Move::Last:
        m_current = last;
        break;
    }
    // The page is announced before the marks, so the view can move to the page before the marks
    // are drawn on it.
    Q_EMIT matchFound(m_matches[m_current].page);
    showMarks();
}

void TextSearchBar::showMarks() {
    // With no current match and "Exibir tudo" off, the empty list clears the marks.
    if (m_showAll->isChecked())
        Q_EMIT marksChanged(m_matches);
    else if (m_current >= 0)
        Q_EMIT marksChanged({m_matches[m_current]});
    else
        Q_EMIT marksChanged({});
}

} // namespace zimbrel
