/*
 * Builds a Word 97 binary document as its paragraphs come. append() writes each paragraph's text
 * as UTF-16 to one device and records its run and paragraph formatting through two
 * WordFormattingPages writing to two more devices; positions are file offsets, textStart plus two
 * bytes per character written so far. finish() then builds the header block, the section
 * properties and padding that follow the text, the table stream (style sheet, fonts, section
 * table, formatting tables, settings, piece table) and the compound file's framing, and returns
 * the four joins that go before, between and after the three devices' bytes. Fonts are numbered in
 * order of first use, the default first.
 */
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

// Appends little-endian integers and bytes; each call returns the builder so calls chain.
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
        // Pads with zeros to the next multiple: at size 5 a multiple of 2 adds one byte, at size 6
        // none.
        m_bytes.append(QByteArray((multiple - m_bytes.size() % multiple) % multiple, '\0'));
        return *this;
    }
    qsizetype size() const { return m_bytes.size(); }
    // Moves the bytes out, leaving the builder to be dropped.
    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// Single property modifiers by their operation code.
void sprm8(Bytes& out, quint16 code, quint8 value) {
    // A property modifier is its two-byte operation code followed by its operand.
    out.u16(code).u8(value);
}
void sprm16(Bytes& out, quint16 code, quint16 value) {
    out.u16(code).u16(value);
}

QByteArray characterProperties(const WordCharacters& characters) {
    Bytes out;
    // The same font number is given for each range of scripts.
    sprm16(out, 0x4A4F, quint16(characters.font)); // sprmCRgFtc0, ASCII
    sprm16(out, 0x4A50, quint16(characters.font)); // sprmCRgFtc1, East Asian
    sprm16(out, 0x4A51, quint16(characters.font)); // sprmCRgFtc2, the rest
    // The size is in half points: 12 points is 24.
    sprm16(out, 0x4A43, quint16(characters.halfPoints));
    // Each of these is written only when it is set.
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
    // The paragraph's style index comes before its modifiers.
    out.u16(0); // the Normal style
    // Left alignment is not written.
    if (paragraph.alignment != WordAlignment::Left)
        sprm8(out, 0x2403, quint8(paragraph.alignment)); // sprmPJc80
    if (const auto& frame = paragraph.frame) {
        sprm8(out, 0x261B, 0x90); // sprmPPc: from the page's edges, both ways
        sprm16(out, 0x8418, quint16(qint16(frame->left)));
        sprm16(out, 0x8419, quint16(qint16(std::max(1, frame->top))));
        sprm16(out, 0x841A, quint16(frame->width));
        // The height is kept to 15 bits.
        sprm16(out, 0x442B, quint16(frame->height & 0x7FFF)); // exact height
        sprm16(out, 0x842E, 0);                               // no distance from text
        sprm16(out, 0x842F, 0);
    }
    return out.take();
}

// A style of the style sheet: its base, its name and its property groups.
QByteArray style(quint16 sti, quint16 kind, quint16 next, const QString& name,
                 const QList<QByteArray>& groups) {
    Bytes body;
    // The name is its length, its UTF-16 characters and a terminator; each property group is its
    // length and bytes, padded to an even size.
    body.u16(quint16(name.size())).utf16(name).u16(0);
    for (const QByteArray& group : groups)
        body.u16(quint16(group.size())).bytes(group).padTo(2);
    const QByteArray rest = body.take();
    // The leading size leaves itself out: five 16-bit fields plus the name and groups.
    const quint16 size = quint16(10 + rest.size());
    Bytes out;
    out.u16(size);
    // The kind goes in the low 4 bits with 0x0FFF above it; the group count in the low 4 bits with
    // the next style above it.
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
    // Slots 1 to 9 are empty, written as zero lengths, so the Default Paragraph Font is style 10,
    // whose next style is itself.
    for (int empty = 1; empty < 10; ++empty)
        out.u16(0);
    out.bytes(style(65, 2, 10, QStringLiteral("Default Paragraph Font"), {QByteArray()}));
    return out.take();
}

QByteArray fontTable(const QStringList& fonts) {
    Bytes out;
    out.u16(quint16(fonts.size())).u16(0);
    for (const QString& font : fonts) {
        // Names are cut to 31 characters.
        const QString name = font.left(31);
        // The record's length leaves out its own byte: 39 fixed bytes plus the name and terminator
        // in UTF-16, so "Arial" gives 39 + 12 = 51.
        out.u8(quint8(39 + 2 * (name.size() + 1)));
        out.u8(0x26); // variable pitch, TrueType, Swiss
        out.u16(400).u8(0).u8(0);
        out.bytes(QByteArray(34, '\0')); // no PANOSE, no signature
        out.utf16(name).u16(0);
    }
    return out.take();
}

} // namespace

WordDocument::WordDocument(QIODevice& text, QIODevice& runPages, QIODevice& paragraphPages,
                           const WordCharacters& defaultCharacters, const QString& defaultFont,
                           const WordPage& page)
    : m_text(text)
    , m_defaultCharacters(defaultCharacters)
    , m_fonts{defaultFont}
    , m_page(page)
    , m_runs(WordFormattingPages::Kind::Characters, runPages)
    , m_paragraphs(WordFormattingPages::Kind::Paragraphs, paragraphPages) {}

// A font keeps the number it first got; the default font, listed at construction, is number 0.
int WordDocument::font(const QString& name) {
    qsizetype number = m_fonts.indexOf(name);
    if (number < 0) {
        number = m_fonts.size();
        m_fonts.append(name);
    }
    return int(number);
}

void WordDocument::write(const QString& text) {
    // Two bytes per UTF-16 unit, and m_characters counts units, so positions stay in step with the
    // bytes written.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian(text[i].unicode(), bytes.data() + 2 * i);
    m_text.write(bytes);
    m_characters += quint32(text.size());
}

void WordDocument::append(const WordParagraph& paragraph) {
    // The file offset of the next character to be written.
    const auto fc = [this] {
        return textStart + 2 * m_characters;
    };
    const quint32 paragraphStart = fc();
    WordCharacters last;
    // The paragraph mark looks like the last run, empty or not.
    for (const WordRun& run : paragraph.runs) {
        last = run.characters;
        // An empty run writes nothing but still decides the mark's look.
        if (run.text.isEmpty())
            continue;
        QString text = run.text;
        for (QChar& c : text) {
            // A newline becomes a line break within the paragraph, and other control characters
            // but line break, page break and tab become spaces, so a run's text cannot end a
            // paragraph early.
            if (c == u'\n')
                c = u'\x0B';
            else if (c.unicode() < 0x20 && c != u'\x0B' && c != u'\x0C' && c != u'\t')
                c = u' ';
        }
        const quint32 start = fc();
        write(text);
        m_runs.add(start, fc(), characterProperties(run.characters));
    }
    const quint32 mark = fc();
    write(QStringLiteral("\r"));
    m_runs.add(mark, fc(), characterProperties(last));
    // The paragraph covers its text and its mark: 3 characters from 0x400 give the run 0x400 to
    // 0x406, the mark 0x406 to 0x408 and the paragraph 0x400 to 0x408.
    m_paragraphs.add(paragraphStart, fc(), paragraphProperties(paragraph));
}

QList<QByteArray> WordDocument::finish() {
    // The WordDocument stream: this header block, the text, then the rest.
    const qsizetype textEnd = textStart + 2 * qsizetype(m_characters);
    // The section properties sit right after the text.
    const quint32 sectionAt = quint32(textEnd);
    // Paper size and margins: sprmSXaPage, sprmSYaPage, sprmSDxaLeft,
    // sprmSDxaRight, sprmSDyaTop, sprmSDyaBottom.
    Bytes section;
    for (const auto& [code, value] : {std::pair{0xB01F, m_page.width},
                                      {0xB020, m_page.height},
                                      {0xB021, m_page.leftMargin},
                                      {0xB022, m_page.rightMargin},
                                      {0x9023, m_page.topMargin},
                                      {0x9024, m_page.bottomMargin}})
        sprm16(section, quint16(code), quint16(value));
    const QByteArray sectionProperties = section.take();
    Bytes afterText;
    // The modifiers are stored after their 16-bit length.
    afterText.u16(quint16(sectionProperties.size())).bytes(sectionProperties);
    // The formatting pages must start on a 512-byte boundary: 100 characters end at 1224, the 26
    // bytes of section properties bring it to 1250, and 286 zeros reach 1536.
    afterText.bytes(
        QByteArray((pageSize - (textEnd + afterText.size()) % pageSize) % pageSize, '\0'));
    // The page number at which the run pages begin, 3 in that example; the paragraph pages begin
    // after however many pages the runs' finish() reports.
    const qsizetype runPages = (textEnd + afterText.size()) / pageSize;
    const qsizetype paragraphPages = runPages + m_runs.finish();
    qsizetype streamSize = (paragraphPages + m_paragraphs.finish()) * pageSize;
    // A stream this short would belong in the compound file's mini stream.
    constexpr qsizetype shortest = 4096;
    // With 3 pages, 1536 bytes, 2560 bytes of padding bring the stream to 4096.
    const QByteArray padding(std::max(qsizetype(0), shortest - streamSize), '\0');
    streamSize += padding.size();

    // The table stream, each part's place and length noted for the header.
    Bytes table;
    struct Part {
        quint32 at;
        quint32 length;
    };
    // Each part's offset is the table's size before it is appended.
    const auto add = [&](const QByteArray& bytes) {
        const Part part{quint32(table.size()), quint32(bytes.size())};
        table.bytes(bytes);
        return part;
    };
    const Part styles = add(styleSheet(characterProperties(m_defaultCharacters)));
    const Part fonts = add(fontTable(m_fonts));
    // The character positions bounding the one section, then its descriptor pointing at the
    // section properties at sectionAt.
    const Part sections =
        add(Bytes().u32(0).u32(m_characters).u16(0).u32(sectionAt).u16(0).u32(0xFFFFFFFF).take());
    const Part runTable = add(m_runs.table(runPages));
    const Part paragraphTable = add(m_paragraphs.table(paragraphPages));
    QByteArray settings(500, '\0');
    qToLittleEndian(quint16(720), settings.data() + 0x0A); // default tab stops, half an inch
    const Part documentSettings = add(settings);
    // One piece: all the text, as UTF-16 from textStart.
    const Part pieces =
        add(Bytes().u8(2).u32(16).u32(0).u32(m_characters).u16(0).u32(textStart).u16(0).take());

    // The header fills exactly textStart bytes, so the text written to the device follows it at
    // textStart.
    QByteArray header(textStart, '\0');
    const auto put16 = [&](qsizetype at, quint16 value) {
        qToLittleEndian(value, header.data() + at);
    };
    const auto put32 = [&](qsizetype at, quint32 value) {
        qToLittleEndian(value, header.data() + at);
    };
    put16(0x00, 0xA5EC);
    put16(0x02, 0x00C1);
    put16(0x06, languagePortugueseBrazil);
    put16(0x0A, 0x1200); // the 1Table stream; characters beyond 8 bits
    put16(0x0C, 0x00BF);
    // Where the text starts and ends, as Word 6 kept them: older readers
    // still look there.
    put32(0x18, textStart);
    put32(0x1C, quint32(textEnd));
    put16(0x20, 14);
    put16(0x3E, 22);
    // The stream's size includes the padding.
    put32(0x40, quint32(streamSize));
    put32(0x4C, m_characters);
    put16(0x98, 93);
    // Each part's offset and length go in pairs of 32-bit values from 0x9A, 8 bytes per index.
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
    // The WordDocument stream is declared by size only, its bytes coming from the joins and the
    // devices; the table stream is given whole.
    file.addOuterStream(QStringLiteral("WordDocument"), streamSize);
    file.addStream(QStringLiteral("1Table"), table.take());
    const CompoundFile::Parts container = file.parts();
    // The joins: the container's head and the header before the text; the section properties and
    // padding before the run pages; nothing between run and paragraph pages; the padding and the
    // container's tail at the end.
    return {container.before + header, afterText.take(), {}, padding + container.after};
}

} // namespace zimbrel
