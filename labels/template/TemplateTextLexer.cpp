/*
 * Turns the text notation into tokens one at a time. next skips blanks, then picks symbol, string,
 * number or single-character reading from the first character, moving a shared position and line
 * counter forward. The parser calls next over and over, and calls readBinary directly after a '{'
 * token, since hex digits would otherwise come out as numbers and symbols. Every error goes
 * through fail, which throws a TemplateError naming the line.
 */
#include "TemplateTextLexer.h"

#include "TemplateError.h"

#include <algorithm>
#include <charconv>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// ASCII letters and underscore start an identifier; beyond ASCII, any Unicode letter does.
bool isIdentStart(QChar c) {
    if (c.unicode() < 128)
        return c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    return c.isLetter();
}

bool isIdentPart(QChar c) {
    return isIdentStart(c) || (c >= u'0' && c <= u'9');
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int hexDigit(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

void TemplateTextLexer::fail(const QString& what, int line) {
    throw TemplateError(u"%1 na linha %2"_s.arg(what).arg(line));
}

bool TemplateTextLexer::peekIs(qsizetype offset, char c) const {
    return m_pos + offset < m_text.size() && m_text[m_pos + offset] == QLatin1Char(c);
}

void TemplateTextLexer::skipBlanks() {
    // Every character up to and including space counts as blank, control characters too; only '\n'
    // advances the line, so CR LF counts once.
    while (m_pos < m_text.size() && m_text[m_pos].unicode() <= u' ') {
        if (m_text[m_pos] == u'\n')
            ++m_line;
        ++m_pos;
    }
}

bool TemplateTextLexer::atEnd() {
    skipBlanks();
    return m_pos >= m_text.size();
}

TemplateTextLexer::Token TemplateTextLexer::next() {
    skipBlanks();
    if (m_pos >= m_text.size()) {
        Token end;
        end.line = m_line;
        return end;
    }
    const QChar c = m_text[m_pos];
    if (isIdentStart(c))
        return readSymbol();
    if (c == u'\'' || c == u'#')
        return readString();
    // A minus starts a number only before a digit or '$'; otherwise it becomes a Char token.
    if (isDigit(c) || c == u'$' ||
        (c == u'-' &&
         (peekIs(1, '$') || (m_pos + 1 < m_text.size() && isDigit(m_text[m_pos + 1])))))
        return readNumber();
    // Any other character is a one-character token, and the parser decides what it means.
    Token token;
    token.type = Type::Char;
    token.ch = c;
    token.line = m_line;
    ++m_pos;
    return token;
}

TemplateTextLexer::Token TemplateTextLexer::readSymbol() {
    Token token;
    token.type = Type::Symbol;
    token.line = m_line;
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && isIdentPart(m_text[m_pos]))
        ++m_pos;
    token.text = m_text.sliced(start, m_pos - start).toString();
    return token;
}

TemplateTextLexer::Token TemplateTextLexer::readString() {
    Token token;
    token.type = Type::String;
    token.line = m_line;
    // Loops over adjacent quoted pieces and # codes, so 'it''s'#33 gives it's!. A doubled quote
    // inside quotes stands for one quote, and a quoted piece may not cross a line end.
    while (m_pos < m_text.size()) {
        if (m_text[m_pos] == u'\'') {
            ++m_pos;
            for (;;) {
                if (m_pos >= m_text.size() || m_text[m_pos] == u'\n' || m_text[m_pos] == u'\r')
                    fail(u"Texto sem aspas de fechamento"_s, token.line);
                if (m_text[m_pos] == u'\'') {
                    if (!peekIs(1, '\''))
                        break;
                    ++m_pos;
                }
                token.text.append(m_text[m_pos]);
                ++m_pos;
            }
            ++m_pos;
        } else if (m_text[m_pos] == u'#') {
            ++m_pos;
            char32_t code = 0;
            int digits = 0;
            const bool hex = peekIs(0, '$');
            if (hex)
                ++m_pos;
            while (m_pos < m_text.size()) {
                const int digit =
                    hex ? hexDigit(m_text[m_pos])
                        : (isDigit(m_text[m_pos]) ? m_text[m_pos].unicode() - u'0' : -1);
                if (digit < 0)
                    break;
                code = code * (hex ? 16 : 10) + char32_t(digit);
                // Checking after each digit keeps code from ever overflowing char32_t.
                if (code > 0x10FFFF)
                    fail(u"Código de caractere inválido"_s, token.line);
                ++digits;
                ++m_pos;
            }
            // # or #$ with no digits after it is refused.
            if (digits == 0)
                fail(u"Código de caractere inválido"_s, token.line);
            // A code unit of a surrogate pair is kept as it stands, so that a
            // pair written as two codes joins into one character.
            if (code > 0xFFFF)
                token.text.append(QStringView(QChar::fromUcs4(code)));
            else
                token.text.append(QChar(char16_t(code)));
        } else {
            // Any other character ends the string token and is left unread.
            break;
        }
    }
    return token;
}

TemplateTextLexer::Token TemplateTextLexer::readNumber() {
    Token token;
    token.line = m_line;
    const qsizetype start = m_pos;
    const bool negative = peekIs(0, '-');
    if (negative)
        ++m_pos;
    if (peekIs(0, '$')) {
        // Hex numbers take up to 16 digits, the full 64 bits. The sign is applied by unsigned
        // wrap, so -$1 and $FFFFFFFFFFFFFFFF both become -1.
        ++m_pos;
        quint64 value = 0;
        int digits = 0;
        while (m_pos < m_text.size() && hexDigit(m_text[m_pos]) >= 0) {
            if (++digits > 16)
                fail(u"Número inválido"_s, token.line);
            value = value * 16 + quint64(hexDigit(m_text[m_pos]));
            ++m_pos;
        }
        // A hex run followed by an identifier character, as in $1G, is refused rather than split
        // into two tokens.
        if (digits == 0 || (m_pos < m_text.size() && isIdentPart(m_text[m_pos])))
            fail(u"Número inválido"_s, token.line);
        token.type = Type::Integer;
        token.integer = qint64(negative ? 0 - value : value);
        return token;
    }
    bool isFloat = false;
    while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
        ++m_pos;
    // A dot counts only with a digit after it, so in "1." the dot is left for the parser.
    if (peekIs(0, '.') && m_pos + 1 < m_text.size() && isDigit(m_text[m_pos + 1])) {
        isFloat = true;
        ++m_pos;
        while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
            ++m_pos;
    }
    // An e belongs to the number only when digits follow, after an optional sign; 1e5 is a float,
    // while in 1ex the e is left and fails below as an identifier character.
    if (peekIs(0, 'e') || peekIs(0, 'E')) {
        qsizetype exponent = m_pos + 1;
        if (exponent < m_text.size() && (m_text[exponent] == u'+' || m_text[exponent] == u'-'))
            ++exponent;
        if (exponent < m_text.size() && isDigit(m_text[exponent])) {
            isFloat = true;
            m_pos = exponent;
            while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
                ++m_pos;
        }
    }
    // The digits are captured before any suffix, so 2.5s parses "2.5".
    const std::string digits = m_text.sliced(start, m_pos - start).toLatin1().toStdString();
    // A trailing s, c or d in either case marks Single, Currency or Date and makes the number a
    // float, so 7d is the Date 7.0; Extended stays the type when no suffix is seen.
    if (m_pos < m_text.size()) {
        switch (m_text[m_pos].toLower().unicode()) {
        case u's':
            token.floatType = TemplateValue::FloatType::Single;
            break;
        case u'c':
            token.floatType = TemplateValue::FloatType::Currency;
            break;
        case u'd':
            token.floatType = TemplateValue::FloatType::Date;
            break;
        default:
            break;
        }
        if (token.floatType != TemplateValue::FloatType::Extended) {
            isFloat = true;
            ++m_pos;
        }
    }
    if (m_pos < m_text.size() && isIdentPart(m_text[m_pos]))
        fail(u"Número inválido"_s, token.line);
    // from_chars must consume every character and fit the type, so a decimal integer beyond the
    // qint64 range fails here.
    const char* first = digits.data();
    const char* last = first + digits.size();
    std::from_chars_result result;
    if (isFloat) {
        token.type = Type::Float;
        result = std::from_chars(first, last, token.number);
    } else {
        token.type = Type::Integer;
        result = std::from_chars(first, last, token.integer);
    }
    if (result.ec != std::errc() || result.ptr != last)
        fail(u"Número inválido"_s, token.line);
    return token;
}

QByteArray TemplateTextLexer::readBinary() {
    const int startLine = m_line;
    QByteArray bytes;
    // Reserves about half the characters up to '}'. If there is no '}', indexOf gives -1 and the
    // reserve is clamped to zero; the loop then reaches the end and fails.
    bytes.reserve(std::max<qsizetype>(0, m_text.indexOf(u'}', m_pos) - m_pos) / 2);
    int high = -1;
    for (;;) {
        if (m_pos >= m_text.size())
            fail(u"Dados binários sem '}'"_s, startLine);
        const QChar c = m_text[m_pos++];
        if (c == u'}')
            break;
        // Blanks may fall anywhere, even between the two digits of one byte.
        if (c.unicode() <= u' ') {
            if (c == u'\n')
                ++m_line;
            continue;
        }
        const int digit = hexDigit(c);
        if (digit < 0)
            fail(u"Dados binários inválidos"_s, m_line);
        // Digits pair up high nibble first: {0A FF} gives bytes 0x0A and 0xFF.
        if (high < 0) {
            high = digit;
        } else {
            bytes.append(char(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0)
        fail(u"Dados binários com número ímpar de dígitos"_s, startLine);
    return bytes;
}

} // namespace zimbrel
