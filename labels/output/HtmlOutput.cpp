/*
 * Writes a run's pages as one HTML document with inline CSS. HtmlPages turns each page into a div
 * of absolutely placed boxes in millimetres, giving each distinct font a class f<n> and each
 * distinct picture a class p<n>. The head needs those classes and the paper size, so
 * HtmlOutput::write spools the body page by page first, then commits the head in front of it. The
 * paper size is taken from the first page.
 */
#include "HtmlOutput.h"

#include "ItemPlacement.h"
#include "OutputError.h"
#include "PageStream.h"
#include "SpooledDocument.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// Text sits in a flex box so that a line wider than its box overflows on the
// side its alignment says, as the printed pages clip it.
const QString fixedStyle =
    u"html{-webkit-print-color-adjust:exact;print-color-adjust:exact}\n"
    u"body{margin:0}\n"
    u".page+.page{break-before:page}\n"
    u"@media screen{body{background:#808080}.page{margin:0 auto 4mm;background:#fff}}\n"
    u".i{position:absolute;overflow:hidden}\n"
    u".t,.l{display:flex;align-items:flex-start}\n"
    u".l{position:absolute;left:0;width:100%}\n"
    u".hc{justify-content:center}.hr{justify-content:flex-end}\n"
    u".vc{align-items:center}.vb{align-items:flex-end}\n"
    u"span{white-space:pre}\n"_s;

// For example, 12345 µm gives "12.345mm".
QString mm(Micrometres length) {
    return millimetresText(length) + u"mm"_s;
}

QString boxStyle(const Box& box) {
    return u"left:%1;top:%2;width:%3;height:%4"_s.arg(mm(box.left), mm(box.top), mm(box.width),
                                                      mm(box.height));
}

// Left and top alignment add no class, because .t and .l already start at the top left through
// flex-start.
QString alignmentClasses(const TextItem& text) {
    QString classes;
    if (text.alignment == TextAlignment::Centered)
        classes += u" hc"_s;
    else if (text.alignment == TextAlignment::RightJustified)
        classes += u" hr"_s;
    if (text.verticalAlignment == VerticalAlignment::Center)
        classes += u" vc"_s;
    else if (text.verticalAlignment == VerticalAlignment::Bottom)
        classes += u" vb"_s;
    return classes;
}

// Backslashes are escaped first so the escapes added after them are not doubled. "<" becomes the
// CSS hex escape \3c, with its space ending the escape, so a name containing "</style>" cannot
// close the style element.
QString cssString(QString text) {
    text.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s).replace(u'<', u"\\3c "_s);
    return u'"' + text + u'"';
}

QString fontRule(int number, const ElementFont& font) {
    const FontFamily family = fontFamily(font.name);
    QString families = cssString(font.name);
    if (!family.standIn.isEmpty())
        families += u',' + cssString(family.standIn);
    static const QString generic[] = {u"sans-serif"_s, u"serif"_s, u"monospace"_s};
    families += u',' + generic[family.generic];
    // Each arg call fills the lowest-numbered markers left: %1, then %2 and %3, then %4, then %5
    // to %7.
    QString rule =
        u".f%1{font:%2%3%4pt/%5 %6;color:%7"_s.arg(number)
            .arg(font.italic ? u"italic "_s : QString(), font.bold ? u"bold "_s : QString())
            .arg(font.size)
            .arg(mm(textLineHeight(font)), families, toQColor(font.color).name());
    QStringList decorations;
    if (font.underline)
        decorations.append(u"underline"_s);
    if (font.strikeOut)
        decorations.append(u"line-through"_s);
    if (!decorations.isEmpty())
        rule += u";text-decoration:"_s + decorations.join(u' ');
    return rule + u"}\n"_s;
}

// The pages of one run as the body's markup, with the fonts and pictures
// they use for the head.
class HtmlPages {
public:
    // The first page fixes the paper size for the @page rule and every .page box.
    QString page(const Page& page) {
        if (m_pages++ == 0) {
            m_paperWidth = page.paperWidth;
            m_paperHeight = page.paperHeight;
        }
        QString html = u"<div class=\"page\">\n"_s;
        for (const PageItem& item : page.items) {
            if (const auto* text = std::get_if<TextItem>(&item))
                html += textMarkup(*text);
            else
                html += pictureMarkup(std::get<PictureItem>(item));
        }
        return html + u"</div>\n"_s;
    }

    // Valid only after the last page, since it lists every font and picture the pages used.
    QString head() const {
        QString style = u"@page{size:%1 %2;margin:0}\n"_s.arg(mm(m_paperWidth), mm(m_paperHeight));
        style += u".page{position:relative;width:%1;height:%2;overflow:hidden}\n"_s.arg(
            mm(m_paperWidth), mm(m_paperHeight));
        style += fixedStyle;
        for (qsizetype i = 0; i < m_fonts.size(); ++i)
            style += fontRule(int(i), m_fonts[i]);
        // Each picture is stored once as a base64 PNG data URL, stretched to fill whatever box
        // uses its class.
        for (const PngPictures::Picture& picture : m_pictures.all()) {
            style += u".p%1{position:absolute;background:url(data:image/png;base64,%2) 0 0/100% "
                     u"100% no-repeat}\n"_s.arg(picture.number)
                         .arg(QString::fromLatin1(picture.png.toBase64()));
        }
        return u"<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
               u"<title>Report</title>\n<style>\n"_s +
               style + u"</style>\n</head>\n<body>\n"_s;
    }

private:
    // A zero line height marks a single-line box, so only the first line is written;
    // lines.value(0) gives an empty line when there are none.
    QString textMarkup(const TextItem& text) {
        QString style = boxStyle(text.box);
        if (!text.transparent)
            style += u";background:"_s + toQColor(text.background).name();
        const QString font = u"i f"_s + QString::number(fontNumber(text.font));
        if (text.lineHeight == Micrometres())
            return u"<div class=\"%1 t%2\" style=\"%3\">%4</div>\n"_s.arg(
                font, alignmentClasses(text), style, lineMarkup(text.lines.value(0)));
        // Each line gets its own absolutely placed row at lineHeight × index. With a 4 mm line
        // height, the third line's top is at 8mm.
        QString html = u"<div class=\"%1\" style=\"%2\">"_s.arg(font, style);
        for (qsizetype i = 0; i < text.lines.size(); ++i) {
            html += u"<div class=\"l%1\" style=\"top:%2;height:%3\">%4</div>"_s.arg(
                alignmentClasses(text), mm(text.lineHeight * int(i)), mm(text.lineHeight),
                lineMarkup(text.lines[i]));
        }
        return html + u"</div>\n"_s;
    }

    static QString lineMarkup(const QString& line) {
        return u"<span>"_s + line.toHtmlEscaped() + u"</span>"_s;
    }

    // The outer div clips at the clip box. The inner div is placed relative to it, so a box at 10
    // mm inside a clip at 12 mm sits at -2mm.
    QString pictureMarkup(const PictureItem& picture) {
        const Box inClip{picture.box.left - picture.clip.left, picture.box.top - picture.clip.top,
                         picture.box.width, picture.box.height};
        return u"<div class=\"i\" style=\"%1\"><div class=\"p%2\" style=\"%3\"></div></div>\n"_s
            .arg(boxStyle(picture.clip))
            .arg(m_pictures.encoded(picture.picture).number)
            .arg(boxStyle(inClip));
    }

    // A font's index in m_fonts is its class number, so the first font used becomes f0.
    int fontNumber(const ElementFont& font) {
        const auto known = std::find(m_fonts.begin(), m_fonts.end(), font);
        if (known != m_fonts.end())
            return int(known - m_fonts.begin());
        m_fonts.append(font);
        return int(m_fonts.size() - 1);
    }

    int m_pages = 0;
    // A4 paper, used only when the run has no pages.
    Micrometres m_paperWidth = 210000_um;
    Micrometres m_paperHeight = 297000_um;
    QList<ElementFont> m_fonts;
    PngPictures m_pictures;
};

} // namespace

// A cancelled run returns an empty string, which reports no error, and the document is never
// committed.
QString HtmlOutput::write(PageStream& pages, const QString& path,
                          const OutputProgress& progress) const {
    // The head names the fonts and pictures the pages turn out to use.
    SpooledDocument document(path);
    if (const QString reason = document.open(); !reason.isEmpty())
        return cannotWrite(path, reason);
    HtmlPages html;
    int done = 0;
    while (const std::optional<Page> page = pages.next()) {
        document.body().write(html.page(*page).toUtf8());
        if (!progress(++done))
            return {};
    }
    // The head is written in front of the spooled body, and the closing tags are written after it.
    const QString reason = document.commit(html.head().toUtf8(), "</body>\n</html>\n");
    return reason.isEmpty() ? QString() : cannotWrite(path, reason);
}

} // namespace zimbrel
