#include "WordOutput.h"

#include "OutputError.h"
#include "PageStream.h"
#include "SpooledDocument.h"
#include "WordDocument.h"
#include "labels/definition/PrintSettings.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// The document's default font is the one RTF files have.
const ElementFont& defaultFont() {
    static const ElementFont font = RtfSettings().defaultFont;
    return font;
}
constexpr int centimetre = 567;

int twips(Micrometres length) {
    return int(std::lround(length.value() * 1440.0 / 25400.0));
}

WordCharacters charactersOf(WordDocument& document, const ElementFont& font) {
    const QColor colour = toQColor(font.color);
    WordCharacters characters;
    characters.font = document.font(font.name.isEmpty() ? defaultFont().name : font.name);
    characters.halfPoints = std::max(2, font.size * 2);
    characters.bold = font.bold;
    characters.italic = font.italic;
    characters.underline = font.underline;
    characters.strikeOut = font.strikeOut;
    characters.colour = quint32(colour.red() | colour.green() << 8 | colour.blue() << 16);
    return characters;
}

WordAlignment alignmentOf(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::LeftJustified:
        break;
    case TextAlignment::RightJustified:
        return WordAlignment::Right;
    case TextAlignment::Centered:
        return WordAlignment::Centre;
    case TextAlignment::FullJustified:
        return WordAlignment::Justified;
    }
    return WordAlignment::Left;
}

// The texts of the page by label, the texts outside labels first.
QList<QList<const TextItem*>> textsByLabel(const Page& page) {
    QList<int> labels{-1};
    labels.append(page.records);
    QList<QList<const TextItem*>> texts(labels.size());
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            const qsizetype label = labels.indexOf(text->record);
            texts[label < 0 ? 0 : label].append(text);
        }
    }
    return texts;
}

WordPage flowingPage(const Page& page) {
    return {twips(page.paperWidth),
            twips(page.paperHeight),
            centimetre,
            centimetre,
            centimetre,
            centimetre};
}

// The text flows in the strip below the texts, so that the frames push
// none of the plain paragraphs that hold them onto another page.
WordPage framedPage(const Page& page) {
    Micrometres bottom;
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item))
            bottom = std::max(bottom, text->box.top + text->box.height);
    }
    const int height = twips(page.paperHeight);
    return {twips(page.paperWidth), height, 0, std::min(twips(bottom), height - 20), 0, 0};
}

// Each label's texts row by row, top to bottom, left to right (a space apart), a paragraph a
// row; a page after the first starts with a page break.
void appendFlowing(WordDocument& document, const Page& page, bool firstPage) {
    QString pageBreak = firstPage ? QString() : u"\f"_s;
    bool wrote = false;
    for (QList<const TextItem*> texts : textsByLabel(page)) {
        std::stable_sort(texts.begin(), texts.end(), [](const TextItem* a, const TextItem* b) {
            return a->box.top != b->box.top ? a->box.top < b->box.top : a->box.left < b->box.left;
        });
        for (qsizetype first = 0; first < texts.size();) {
            // A row: the texts whose tops are within a millimetre of its first.
            qsizetype end = first + 1;
            while (end < texts.size() && texts[end]->box.top - texts[first]->box.top < 1000_um)
                ++end;
            std::sort(
                texts.begin() + first, texts.begin() + end,
                [](const TextItem* a, const TextItem* b) { return a->box.left < b->box.left; });
            WordParagraph paragraph;
            for (qsizetype i = first; i < end; ++i) {
                const QString separator = i == first ? std::exchange(pageBreak, {}) : u" "_s;
                paragraph.runs.append({separator + texts[i]->lines.join(u' '),
                                       charactersOf(document, texts[i]->font)});
            }
            document.append(paragraph);
            wrote = true;
            first = end;
        }
    }
    // A page without texts still takes a page.
    if (!wrote)
        document.append({{{pageBreak, {}}}, WordAlignment::Left, std::nullopt});
}

// The plain paragraphs of the framed layout take a line of a single point.
const WordCharacters anchorCharacters{0, 2};

// A page break for the pages after the first, then each text in a frame at
// its box, a memo's lines apart by line breaks, then a plain paragraph that
// holds the page's frames there: frames go with the plain paragraph after
// them.
void appendFramed(WordDocument& document, const Page& page, bool firstPage) {
    if (!firstPage)
        document.append({{{u"\f"_s, anchorCharacters}}, WordAlignment::Left, std::nullopt});
    for (const PageItem& item : page.items) {
        const auto* text = std::get_if<TextItem>(&item);
        if (!text)
            continue;
        WordParagraph paragraph;
        paragraph.runs.append({text->lines.join(u'\x0B'), charactersOf(document, text->font)});
        paragraph.alignment = alignmentOf(text->alignment);
        paragraph.frame = WordFrame{twips(text->box.left), twips(text->box.top),
                                    twips(text->box.width), twips(text->box.height)};
        document.append(paragraph);
    }
    document.append({{{QString(), anchorCharacters}}, WordAlignment::Left, std::nullopt});
}

} // namespace

WordOutput::WordOutput(FormatName format, Layout layout)
    : NamedOutput(std::move(format))
    , m_layout(layout) {}

QString WordOutput::write(PageStream& pages, const QString& path,
                          const OutputProgress& progress) const {
    SpooledDocument file(path, 3); // the text, the run pages, the paragraph pages
    if (const QString reason = file.open(); !reason.isEmpty())
        return cannotWrite(path, reason);
    std::optional<WordDocument> document;
    int done = 0;
    while (const std::optional<Page> page = pages.next()) {
        if (!document)
            document.emplace(file.body(0), file.body(1), file.body(2),
                             WordCharacters{0, defaultFont().size * 2}, defaultFont().name,
                             m_layout == Layout::Flowing ? flowingPage(*page) : framedPage(*page));
        if (m_layout == Layout::Flowing)
            appendFlowing(*document, *page, done == 0);
        else
            appendFramed(*document, *page, done == 0);
        if (!progress(++done))
            return {};
    }
    if (!document)
        return cannotWrite(path, u"não há páginas."_s);
    const QString reason = file.commit(document->finish());
    return reason.isEmpty() ? QString() : cannotWrite(path, reason);
}

} // namespace zimbrel
