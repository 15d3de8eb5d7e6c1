#include "RtfOutput.h"

#include "ItemPlacement.h"
#include "OutputError.h"
#include "PageStream.h"
#include "SpooledDocument.h"
#include "core/Windows1252.h"
#include "labels/definition/PrintSettings.h"

#include <QHash>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// Readers that know Unicode read \uN; the rest read the Windows-1252 byte
// that follows it.
QByteArray rtfText(const QString& text) {
    QByteArray rtf;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            rtf += '\\';
            rtf += char(unit);
        } else if (unit == u'\t') {
            rtf += "\\tab ";
        } else if (unit >= 0x20 && unit < 0x7F) {
            rtf += char(unit);
        } else if (unit >= 0x80) {
            rtf += "\\u" + QByteArray::number(qint16(unit));
            const std::optional<QByteArray> fallback = toWindows1252(QStringView(&c, 1));
            rtf += fallback ? "\\'" + fallback->toHex() : QByteArray("?");
        }
    }
    return rtf;
}

QByteArray keyword(const char* word, int value) {
    return '\\' + QByteArray(word) + QByteArray::number(value);
}

QByteArray frame(const Box& box) {
    return "\\pard\\plain\\pvpg\\phpg" + keyword("posx", twips(box.left)) +
           keyword("posy", twips(box.top)) + keyword("absw", twips(box.width)) +
           keyword("absh", -twips(box.height));
}

// A word processor breaks a line whose advance passes its frame even where
// its ink does not (a closing colon), and the break hides the rest: the
// frame gets a quarter em to spare on the side its text runs to.
Box roomFor(const TextItem& text, Box line) {
    const Micrometres spare(text.font.size * 25400 / 72 / 4);
    line.width += spare;
    if (text.alignment == TextAlignment::RightJustified)
        line.left -= spare;
    else if (text.alignment == TextAlignment::Centered)
        line.left -= spare / 2;
    return line;
}

QByteArray alignment(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Centered:
        return "\\qc";
    case TextAlignment::RightJustified:
        return "\\qr";
    case TextAlignment::LeftJustified:
    case TextAlignment::FullJustified:
        break;
    }
    return "\\ql";
}

// The pages of one run as the document's body, with the fonts and colours
// they use for its head. The default font comes first, as the document's.
class RtfPages {
public:
    QByteArray page(const Page& page) {
        QByteArray rtf;
        if (m_pages++ == 0)
            m_paper = {page.paperWidth, page.paperHeight};
        else
            rtf += pageBreak;
        for (const PageItem& item : page.items) {
            if (const auto* text = std::get_if<TextItem>(&item))
                rtf += textFrames(*text);
            else
                rtf += pictureFrame(std::get<PictureItem>(item));
        }
        return rtf;
    }

    QByteArray head() const {
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            static const char* const generic[] = {"\\fswiss", "\\froman", "\\fmodern"};
            const FontFamily family = fontFamily(m_fonts[i]);
            rtf += "{\\f" + QByteArray::number(i) + generic[family.generic] + "\\fcharset0 " +
                   rtfText(m_fonts[i]);
            if (!family.standIn.isEmpty())
                rtf += "{\\*\\falt " + rtfText(family.standIn) + '}';
            rtf += ";}";
        }
        rtf += "}\n{\\colortbl;";
        for (const QColor& colour : m_colours) {
            rtf += keyword("red", colour.red()) + keyword("green", colour.green()) +
                   keyword("blue", colour.blue()) + ';';
        }
        const QByteArray defaultSize = keyword("fs", defaultFont().size * 2);
        rtf += "}\n{\\stylesheet{\\f0" + defaultSize + " Normal;}}\n{\\*\\defchp\\f0" +
               defaultSize + "}\n{\\info{\\title Report}}\n";
        return rtf + keyword("paperw", twips(m_paper.width)) +
               keyword("paperh", twips(m_paper.height)) + "\\margl0\\margr0\\margt0\\margb0\\f0" +
               defaultSize + '\n';
    }

    // Every page's frames hang on an empty paragraph after them; the one
    // between two pages carries the break. LibreOffice takes the paragraph
    // right after a break for body text, frame or not: an empty one goes
    // there.
    static constexpr const char* pageBreak =
        "\\pard\\plain\\fs2\\page\\par\n\\pard\\plain\\fs2\\par\n";
    static constexpr const char* lastParagraph = "\\pard\\plain\\fs2\\par\n}\n";

private:
    static const ElementFont& defaultFont() {
        static const ElementFont font = RtfSettings().defaultFont;
        return font;
    }

    // A frame per line, as every line of a text stands in its own box.
    QByteArray textFrames(const TextItem& text) {
        if (text.lineHeight == Micrometres())
            return lineFrame(text, text.box, text.lines.value(0));
        QByteArray rtf;
        for (qsizetype i = 0; i < text.lines.size(); ++i) {
            const Box line{text.box.left, text.box.top + text.lineHeight * int(i), text.box.width,
                           text.lineHeight};
            rtf += lineFrame(text, line, text.lines[i]);
        }
        return rtf;
    }

    QByteArray lineFrame(const TextItem& text, const Box& line, const QString& characters) {
        QByteArray rtf = frame(roomFor(text, line)) + alignment(text.alignment);
        if (const Micrometres above = spaceAbove(text, line.height); above > Micrometres())
            rtf += keyword("sb", twips(above));
        if (!text.transparent)
            rtf += keyword("cbpat", colourNumber(text.background));
        const ElementFont& font = text.font;
        rtf += keyword("f", fontNumber(font.name)) + keyword("fs", font.size * 2);
        if (font.bold)
            rtf += "\\b";
        if (font.italic)
            rtf += "\\i";
        if (font.underline)
            rtf += "\\ul";
        if (font.strikeOut)
            rtf += "\\strike";
        return rtf + keyword("cf", colourNumber(font.color)) + ' ' + rtfText(characters) +
               "\\par\n";
    }

    // The frame is the picture's clip; what of the picture passes it is
    // cropped away.
    QByteArray pictureFrame(const PictureItem& item) {
        const PngPictures::Picture& picture = m_pictures.encoded(item.picture);
        auto hex = m_hex.find(picture.number);
        if (hex == m_hex.end())
            hex = m_hex.insert(picture.number, picture.png.toHex());
        const Box& box = item.box;
        const Box& clip = item.clip;
        const auto crop = [](const char* side, Micrometres length) {
            return length > Micrometres() ? keyword(side, twips(length)) : QByteArray();
        };
        return frame(clip) + "\\fs2{\\pict\\pngblip" + keyword("picw", item.picture.width()) +
               keyword("pich", item.picture.height()) + keyword("picwgoal", twips(box.width)) +
               keyword("pichgoal", twips(box.height)) + crop("piccropl", clip.left - box.left) +
               crop("piccropt", clip.top - box.top) +
               crop("piccropr", (box.left + box.width) - (clip.left + clip.width)) +
               crop("piccropb", (box.top + box.height) - (clip.top + clip.height)) + '\n' + *hex +
               "}\\par\n";
    }

    // What a frame cannot say of its line: where it stands in the frame's
    // height.
    Micrometres spaceAbove(const TextItem& text, Micrometres lineHeight) {
        if (text.verticalAlignment == VerticalAlignment::Top)
            return Micrometres();
        auto known =
            std::find_if(m_lineHeights.begin(), m_lineHeights.end(),
                         [&](const auto& measured) { return measured.first == text.font; });
        if (known == m_lineHeights.end())
            known = m_lineHeights.insert(known, {text.font, textLineHeight(text.font)});
        const Micrometres free = std::max(Micrometres(), lineHeight - known->second);
        return text.verticalAlignment == VerticalAlignment::Center ? free / 2 : free;
    }

    int fontNumber(const QString& name) {
        const auto known = std::find(m_fonts.begin(), m_fonts.end(), name);
        if (known != m_fonts.end())
            return int(known - m_fonts.begin());
        m_fonts.append(name);
        return int(m_fonts.size() - 1);
    }

    // Colour 0 is the reader's automatic colour; the table's own start at 1.
    int colourNumber(ReportColor colour) {
        const QColor wanted = toQColor(colour);
        const auto known = std::find(m_colours.begin(), m_colours.end(), wanted);
        if (known != m_colours.end())
            return int(known - m_colours.begin()) + 1;
        m_colours.append(wanted);
        return int(m_colours.size());
    }

    struct Paper {
        Micrometres width = 210000_um;
        Micrometres height = 297000_um;
    };

    int m_pages = 0;
    Paper m_paper;
    QStringList m_fonts{defaultFont().name};
    QList<QColor> m_colours;
    QList<std::pair<ElementFont, Micrometres>> m_lineHeights;
    PngPictures m_pictures;
    QHash<int, QByteArray> m_hex;
};

} // namespace

QString RtfOutput::write(PageStream& pages, const QString& path,
                         const OutputProgress& progress) const {
    // The head's tables list the fonts and colours the pages turn out to use.
    SpooledDocument document(path);
    if (const QString reason = document.open(); !reason.isEmpty())
        return cannotWrite(path, reason);
    RtfPages rtf;
    int done = 0;
    while (const std::optional<Page> page = pages.next()) {
        document.body().write(rtf.page(*page));
        if (!progress(++done))
            return {};
    }
    const QString reason = document.commit(rtf.head(), RtfPages::lastParagraph);
    return reason.isEmpty() ? QString() : cannotWrite(path, reason);
}

} // namespace zimbrel
