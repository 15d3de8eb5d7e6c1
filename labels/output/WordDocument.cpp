#include "WordDocument.h"

#include "CompoundFile.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>

namespace zimbrel {

namespace {

constexpr qsizetype pageSize = 512; // of the formatting pages
constexpr quint32 textStart = 0x400;
constexpr quint16 languagePortugueseBrazil = 0x0416;

class Bytes {
public:
    Bytes& u8(quint8 value) {
        m_bytes.append(char(value));
        return *this;
    }
    Bytes& u16(quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, 2);
        return *this;
    }
    Bytes& u32(quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, 4);
        return *this;
    }
    Bytes& utf16(const QString& text) {
        for (const QChar c : text)
            u16(c.unicode());
        return *this;
    }
    Bytes& bytes(const QByteArray& bytes) {
        m_bytes.append(bytes);
        return *this;
    }
    Bytes& padTo(qsizetype multiple) {
        m_bytes.append(QByteArray((multiple - m_bytes.size() % multiple) % multiple, '\0'));
        return *this;
    }
    qsizetype size() const { return m_bytes.size(); }
    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// Single property modifiers by their operation code.
void sprm8(Bytes& out, quint16 code, quint8 value) {
    out.u16(code).u8(value);
}
void sprm16(Bytes& out, quint16 code, quint16 value) {
    out.u16(code).u16(value);
}

QByteArray characterProperties(const WordCharacters& characters) {
    Bytes out;
    sprm16(out, 0x4A4F, quint16(characters.font)); // sprmCRgFtc0, ASCII
    sprm16(out, 0x4A50, quint16(characters.font)); // sprmCRgFtc1, East Asian
    sprm16(out, 0x4A51, quint16(characters.font)); // sprmCRgFtc2, the rest
    sprm16(out, 0x4A43, quint16(characters.halfPoints));
    if (characters.bold)
        sprm8(out, 0x0835, 1);
    if (characters.italic)
        sprm8(out, 0x0836, 1);
    if (characters.underline)
        sprm8(out, 0x2A3E, 1);
    if (characters.strikeOut)
        sprm8(out, 0x0837, 1);
    out.u16(0x6870).u32(characters.colour); // sprmCCv
    return out.take();
}

QByteArray paragraphProperties(const WordParagraph& paragraph) {
    Bytes out;
    out.u16(0); // the Normal style
    if (paragraph.alignment != WordAlignment::Left)
        sprm8(out, 0x2403, quint8(paragraph.alignment)); // sprmPJc80
    if (const auto& frame = paragraph.frame) {
        sprm8(out, 0x261B, 0x90); // sprmPPc: from the page's edges, both ways
        sprm16(out, 0x8418, quint16(qint16(frame->left)));
        sprm16(out, 0x8419, quint16(qint16(std::max(1, frame->top))));
        sprm16(out, 0x841A, quint16(frame->width));
        sprm16(out, 0x442B, quint16(frame->height & 0x7FFF)); // exact height
        sprm16(out, 0x842E, 0);                               // no distance from text
        sprm16(out, 0x842F, 0);
    }
    return out.take();
}

// Formatting pages (FKPs) of runs or paragraphs: each holds the starts of
// its spans, then an offset per span, and the spans' properties packed from
// its end, shared by the spans that have the same.
class FormattingPages {
public:
    enum class Kind { Characters, Paragraphs };

    FormattingPages(Kind kind, qsizetype firstPage)
        : m_kind(kind)
        , m_firstPage(firstPage) {}

    void add(quint32 start, quint32 end, const QByteArray& properties) {
        const QByteArray stored = storedForm(properties);
        if (m_starts.isEmpty() || !fits(stored))
            finishPage();
        m_starts.append(start);
        m_end = end;
        auto known = m_offsets.constFind(stored);
        if (known == m_offsets.cend()) {
            m_low = (m_low - stored.size()) & ~qsizetype(1);
            std::copy(stored.begin(), stored.end(), m_page.begin() + m_low);
            known = m_offsets.insert(stored, m_low);
        }
        m_spanOffsets.append(*known);
    }

    // The pages, and the table of their first positions and page numbers.
    QByteArray pages() {
        finishPage();
        return m_pages;
    }
    QByteArray table() const {
        Bytes out;
        for (const quint32 first : m_pageStarts)
            out.u32(first);
        out.u32(m_end);
        for (qsizetype i = 0; i < m_pageStarts.size(); ++i)
            out.u32(quint32(m_firstPage + i));
        return out.take();
    }

private:
    QByteArray storedForm(const QByteArray& properties) const {
        Bytes out;
        if (m_kind == Kind::Characters)
            return out.u8(quint8(properties.size())).bytes(properties).take();
        // A paragraph's length byte counts words; an even length needs a
        // second byte.
        if (properties.size() % 2 == 1)
            return out.u8(quint8((properties.size() + 1) / 2)).bytes(properties).take();
        return out.u8(0).u8(quint8(properties.size() / 2)).bytes(properties).take();
    }
    qsizetype entrySize() const { return m_kind == Kind::Characters ? 1 : 13; }
    bool fits(const QByteArray& stored) const {
        const qsizetype spans = m_starts.size() + 1;
        const qsizetype head = 4 * (spans + 1) + entrySize() * spans;
        const qsizetype low =
            m_offsets.contains(stored) ? m_low : ((m_low - stored.size()) & ~qsizetype(1));
        return head <= low && spans < 256;
    }
    void finishPage() {
        if (!m_starts.isEmpty()) {
            Bytes head;
            for (const quint32 start : m_starts)
                head.u32(start);
            head.u32(m_end);
            for (const qsizetype offset : m_spanOffsets) {
                head.u8(quint8(offset / 2));
                if (m_kind == Kind::Paragraphs)
                    head.bytes(QByteArray(12, '\0')); // no paragraph height cache
            }
            const QByteArray bytes = head.take();
            std::copy(bytes.begin(), bytes.end(), m_page.begin());
            m_page[pageSize - 1] = char(m_starts.size());
            m_pages.append(m_page);
            m_pageStarts.append(m_starts.first());
        }
        m_page = QByteArray(pageSize, '\0');
        m_low = pageSize - 1;
        m_starts.clear();
        m_spanOffsets.clear();
        m_offsets.clear();
    }

    Kind m_kind;
    qsizetype m_firstPage;
    QByteArray m_pages;
    QList<quint32> m_pageStarts;
    quint32 m_end = 0;
    QByteArray m_page;
    qsizetype m_low = pageSize - 1;
    QList<quint32> m_starts;
    QList<qsizetype> m_spanOffsets;
    QHash<QByteArray, qsizetype> m_offsets;
};

// A style of the style sheet: its base, its name and its property groups.
QByteArray style(quint16 sti, quint16 kind, quint16 next, const QString& name,
                 const QList<QByteArray>& groups) {
    Bytes body;
    body.u16(quint16(name.size())).utf16(name).u16(0);
    for (const QByteArray& group : groups)
        body.u16(quint16(group.size())).bytes(group).padTo(2);
    const QByteArray rest = body.take();
    const quint16 size = quint16(10 + rest.size());
    Bytes out;
    out.u16(size);
    out.u16(sti).u16(quint16(kind | (0x0FFF << 4))).u16(quint16(groups.size() | (next << 4)));
    out.u16(size).u16(0);
    return out.bytes(rest).take();
}

QByteArray styleSheet(const QByteArray& defaultCharacters) {
    constexpr quint16 styles = 11;
    Bytes out;
    out.u16(18);
    out.u16(styles).u16(10).u16(1).u16(91).u16(15).u16(0).u16(0).u16(0).u16(0);
    const QByteArray normalParagraph = Bytes().u16(0).take();
    out.bytes(style(0, 1, 0, QStringLiteral("Normal"), {normalParagraph, defaultCharacters}));
    for (int empty = 1; empty < 10; ++empty)
        out.u16(0);
    out.bytes(style(65, 2, 10, QStringLiteral("Default Paragraph Font"), {QByteArray()}));
    return out.take();
}

QByteArray fontTable(const QStringList& fonts) {
    Bytes out;
    out.u16(quint16(fonts.size())).u16(0);
    for (const QString& font : fonts) {
        const QString name = font.left(31);
        out.u8(quint8(39 + 2 * (name.size() + 1)));
        out.u8(0x26); // variable pitch, TrueType, Swiss
        out.u16(400).u8(0).u8(0);
        out.bytes(QByteArray(34, '\0')); // no PANOSE, no signature
        out.utf16(name).u16(0);
    }
    return out.take();
}

} // namespace

WordDocument::WordDocument(const QString& defaultFont, const WordPage& page)
    : m_fonts{defaultFont}
    , m_page(page) {}

int WordDocument::font(const QString& name) {
    qsizetype number = m_fonts.indexOf(name);
    if (number < 0) {
        number = m_fonts.size();
        m_fonts.append(name);
    }
    return int(number);
}

void WordDocument::append(const WordParagraph& paragraph) {
    const quint32 paragraphStart = quint32(m_text.size());
    WordCharacters last;
    // The paragraph mark looks like the last run, empty or not.
    for (const WordRun& run : paragraph.runs) {
        last = run.characters;
        if (run.text.isEmpty())
            continue;
        const quint32 start = quint32(m_text.size());
        for (const QChar c : run.text) {
            const bool breakCharacter = c == u'\x0B' || c == u'\x0C' || c == u'\t';
            m_text.append(c == u'\n'                              ? QChar(u'\x0B')
                          : c.unicode() < 0x20 && !breakCharacter ? QChar(u' ')
                                                                  : c);
        }
        m_runs.append({start, quint32(m_text.size()), characterProperties(run.characters)});
    }
    m_text.append(u'\r');
    m_runs.append({quint32(m_text.size() - 1), quint32(m_text.size()), characterProperties(last)});
    m_paragraphs.append({paragraphStart, quint32(m_text.size()), paragraphProperties(paragraph)});
}

QByteArray WordDocument::bytes() const {
    const quint32 characters = quint32(m_text.size());
    Bytes main;
    main.bytes(QByteArray(textStart, '\0'));
    main.utf16(m_text).padTo(2);
    const quint32 sectionAt = quint32(main.size());
    Bytes section;
    section.u16(0xB01F).u16(quint16(m_page.width)).u16(0xB020).u16(quint16(m_page.height));
    section.u16(0xB021)
        .u16(quint16(m_page.leftMargin))
        .u16(0xB022)
        .u16(quint16(m_page.rightMargin));
    section.u16(0x9023)
        .u16(quint16(m_page.topMargin))
        .u16(0x9024)
        .u16(quint16(m_page.bottomMargin));
    const QByteArray sectionProperties = section.take();
    main.u16(quint16(sectionProperties.size())).bytes(sectionProperties).padTo(pageSize);

    const auto fc = [](quint32 character) {
        return textStart + 2 * character;
    };
    FormattingPages runs(FormattingPages::Kind::Characters, main.size() / pageSize);
    for (const Span& run : m_runs)
        runs.add(fc(run.start), fc(run.end), run.properties);
    main.bytes(runs.pages());
    FormattingPages paragraphs(FormattingPages::Kind::Paragraphs, main.size() / pageSize);
    for (const Span& paragraph : m_paragraphs)
        paragraphs.add(fc(paragraph.start), fc(paragraph.end), paragraph.properties);
    main.bytes(paragraphs.pages());

    // The table stream, each part's place and length noted for the header.
    Bytes table;
    struct Part {
        quint32 at;
        quint32 length;
    };
    const auto add = [&](const QByteArray& bytes) {
        const Part part{quint32(table.size()), quint32(bytes.size())};
        table.bytes(bytes);
        return part;
    };
    const Part styles = add(styleSheet(characterProperties({})));
    const Part fonts = add(fontTable(m_fonts));
    const Part sections =
        add(Bytes().u32(0).u32(characters).u16(0).u32(sectionAt).u16(0).u32(0xFFFFFFFF).take());
    const Part runTable = add(runs.table());
    const Part paragraphTable = add(paragraphs.table());
    QByteArray settings(500, '\0');
    qToLittleEndian(quint16(720), settings.data() + 0x0A); // default tab stops, half an inch
    const Part documentSettings = add(settings);
    // One piece: all the text, as UTF-16 from textStart.
    const Part pieces =
        add(Bytes().u8(2).u32(16).u32(0).u32(characters).u16(0).u32(textStart).u16(0).take());

    QByteArray document = main.take();
    const auto put16 = [&](qsizetype at, quint16 value) {
        qToLittleEndian(value, document.data() + at);
    };
    const auto put32 = [&](qsizetype at, quint32 value) {
        qToLittleEndian(value, document.data() + at);
    };
    put16(0x00, 0xA5EC);
    put16(0x02, 0x00C1);
    put16(0x06, languagePortugueseBrazil);
    put16(0x0A, 0x1200); // the 1Table stream; characters beyond 8 bits
    put16(0x0C, 0x00BF);
    // Where the text starts and ends, as Word 6 kept them: older readers
    // still look there.
    put32(0x18, textStart);
    put32(0x1C, fc(characters));
    put16(0x20, 14);
    put16(0x3E, 22);
    put32(0x40, quint32(document.size()));
    put32(0x4C, characters);
    put16(0x98, 93);
    const auto pointTo = [&](int index, Part part) {
        put32(0x9A + index * 8, part.at);
        put32(0x9A + index * 8 + 4, part.length);
    };
    pointTo(0, styles);
    pointTo(1, styles);
    pointTo(6, sections);
    pointTo(12, runTable);
    pointTo(13, paragraphTable);
    pointTo(15, fonts);
    pointTo(31, documentSettings);
    pointTo(33, pieces);

    CompoundFile file;
    file.addStream(QStringLiteral("WordDocument"), document);
    file.addStream(QStringLiteral("1Table"), table.take());
    return file.bytes();
}

} // namespace zimbrel
