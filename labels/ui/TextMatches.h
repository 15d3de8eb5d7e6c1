#pragma once

#include "labels/layout/Page.h"

#include <QList>
#include <QString>

namespace zimbrel {

struct TextSearchOptions {
    bool caseSensitive = false;
    bool wholeWord = false;
};

// One place where the text searched for stands: on which page (from 0), and
// the part of the paper its characters cover.
struct TextMatch {
    int page = 0;
    Box box;

    friend bool operator==(const TextMatch&, const TextMatch&) = default;
};

// Every match of the text in the pages' text items, page after page and in
// drawing order; read from the items, as the renderer draws them.
QList<TextMatch> findText(const QList<Page>& pages, const QString& text, TextSearchOptions options);

} // namespace zimbrel
