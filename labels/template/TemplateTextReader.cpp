/*
 * Parses the text notation into a TemplateObject tree by recursive descent over the lexer's
 * tokens. Parser keeps one token of lookahead in m_token; each parse method inspects it, and
 * advance replaces it, so a method returns with the token after its construct current for the
 * caller. Objects hold properties and child objects, and property values may nest lists and
 * collections; a depth passed down the recursion refuses nesting beyond maxTemplateDepth. Names
 * are held to the 255 UTF-8 bytes that the binary writer also enforces.
 */
#include "TemplateTextReader.h"

#include "TemplateCollectionItem.h"
#include "TemplateTextLexer.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

using Type = TemplateTextLexer::Type;

// Names, identifiers and set elements are short strings in the binary form.
constexpr qsizetype maxNameBytes = 255;

class Parser {
public:
    // Loads the first token so that root can test it.
    explicit Parser(QStringView text)
        : m_lexer(text) {
        advance();
    }

    TemplateObject root() {
        if (!isObjectKeyword())
            TemplateTextLexer::fail(u"'object' esperado"_s, m_token.line);
        TemplateObject object = parseObject(1);
        // Only blanks may follow the closing end.
        if (m_token.type != Type::End)
            TemplateTextLexer::fail(u"Texto após o fim do objeto"_s, m_token.line);
        return object;
    }

private:
    void advance() { m_token = m_lexer.next(); }

    bool isSymbol(QStringView word) const {
        // Keywords match in any case, so OBJECT and End are accepted.
        return m_token.type == Type::Symbol && m_token.text.compare(word, Qt::CaseInsensitive) == 0;
    }

    bool isChar(char16_t c) const { return m_token.type == Type::Char && m_token.ch == c; }

    bool isObjectKeyword() const {
        return isSymbol(u"object") || isSymbol(u"inherited") || isSymbol(u"inline");
    }

    void expectChar(char16_t c) {
        if (!isChar(c))
            TemplateTextLexer::fail(u"'%1' esperado"_s.arg(QChar(c)), m_token.line);
        advance();
    }

    void checkDepth(int depth) const {
        // The root object is depth 1; each child object, property value and list item goes one
        // level deeper.
        if (depth > maxTemplateDepth)
            TemplateTextLexer::fail(u"Aninhamento profundo demais"_s, m_token.line);
    }

    QString shortName(const QString& name, int line) const {
        if (name.toUtf8().size() > maxNameBytes)
            TemplateTextLexer::fail(u"Nome longo demais"_s, line);
        return name;
    }

    QString symbol() {
        if (m_token.type != Type::Symbol)
            TemplateTextLexer::fail(u"Identificador esperado"_s, m_token.line);
        QString text = m_token.text;
        advance();
        return text;
    }

    // A name such as PrinterSetup.mmPaperWidth or Form1.Table1.
    QString dottedName() {
        // Errors report the line of the first part, even when the name spans several tokens.
        const int line = m_token.line;
        QString name = symbol();
        while (isChar(u'.')) {
            advance();
            name += u'.' + symbol();
        }
        return shortName(name, line);
    }

    TemplateObject parseObject(int depth) {
        checkDepth(depth);
        TemplateObject object;
        object.line = m_token.line;
        object.kind = isSymbol(u"inherited") ? TemplateObject::Kind::Inherited
                      : isSymbol(u"inline")  ? TemplateObject::Kind::Inline
                                             : TemplateObject::Kind::Object;
        advance();
        // With a colon, the first symbol is the name and the second the class; without one, as in
        // object TLabel, the object keeps an empty name.
        QString first = shortName(symbol(), object.line);
        if (isChar(u':')) {
            advance();
            object.name = first;
            object.className = shortName(symbol(), object.line);
        } else {
            object.className = first;
        }
        if (isChar(u'[')) {
            advance();
            if (m_token.type != Type::Integer)
                TemplateTextLexer::fail(u"Número esperado"_s, m_token.line);
            object.childPosition = m_token.integer;
            advance();
            expectChar(u']');
        }
        // Properties and children may be mixed in the text, but they are kept in two separate
        // lists, each in file order.
        for (;;) {
            if (isSymbol(u"end")) {
                advance();
                return object;
            }
            if (m_token.type == Type::End)
                TemplateTextLexer::fail(u"'end' esperado"_s, m_token.line);
            if (isObjectKeyword())
                object.children.append(parseObject(depth + 1));
            else
                object.properties.append(parseProperty(depth));
        }
    }

    TemplateProperty parseProperty(int depth) {
        TemplateProperty property;
        property.line = m_token.line;
        property.name = dottedName();
        expectChar(u'=');
        property.value = parseValue(depth + 1);
        return property;
    }

    TemplateValue parseValue(int depth) {
        checkDepth(depth);
        // Char tokens leave the switch for the punctuation checks below; fail never returns, so
        // the End case does not fall through.
        switch (m_token.type) {
        case Type::Integer: {
            const qint64 value = m_token.integer;
            advance();
            return TemplateValue::integer(value);
        }
        case Type::Float: {
            const TemplateValue value = TemplateValue::floating(m_token.number, m_token.floatType);
            advance();
            return value;
        }
        case Type::String:
            return TemplateValue::string(joinedString());
        case Type::Symbol:
            return TemplateValue::identifier(dottedName());
        case Type::Char:
            break;
        case Type::End:
            TemplateTextLexer::fail(u"Valor esperado"_s, m_token.line);
        }
        if (isChar(u'['))
            return parseSet();
        if (isChar(u'('))
            return parseList(depth);
        if (isChar(u'{')) {
            // readBinary must run while '{' is the current token, since the lexer stands just past
            // it; calling advance first would read the hex digits as tokens.
            const QByteArray bytes = m_lexer.readBinary();
            advance();
            return TemplateValue::binary(bytes);
        }
        if (isChar(u'<'))
            return parseCollection(depth);
        TemplateTextLexer::fail(u"Valor de propriedade inválido"_s, m_token.line);
    }

    // 'a' + 'b' is one string, continued over lines.
    QString joinedString() {
        QString text = m_token.text;
        advance();
        // Each '+' must be followed by another string token, so 'a' + 5 fails.
        while (isChar(u'+')) {
            advance();
            if (m_token.type != Type::String)
                TemplateTextLexer::fail(u"Texto esperado"_s, m_token.line);
            text += m_token.text;
            advance();
        }
        return text;
    }

    TemplateValue parseSet() {
        // Accepts [] or plain symbols separated by commas; a trailing comma fails because symbol
        // expects an identifier. The final advance consumes ']'.
        advance();
        QStringList elements;
        if (!isChar(u']')) {
            for (;;) {
                const int line = m_token.line;
                elements.append(shortName(symbol(), line));
                if (isChar(u']'))
                    break;
                expectChar(u',');
            }
        }
        advance();
        return TemplateValue::set(elements);
    }

    TemplateValue parseList(int depth) {
        advance();
        QList<TemplateValue> items;
        // Items follow one another with no separators until ')'; each one is parsed one level
        // deeper.
        while (!isChar(u')')) {
            if (m_token.type == Type::End)
                TemplateTextLexer::fail(u"')' esperado"_s, m_token.line);
            items.append(parseValue(depth + 1));
        }
        advance();
        return TemplateValue::list(items);
    }

    TemplateValue parseCollection(int depth) {
        // Each item is the word item, an optional [n] index, properties and end, and the items run
        // until '>'. Text that ends early fails with the "'item' ou '>'" message.
        advance();
        QList<TemplateCollectionItem> items;
        while (!isChar(u'>')) {
            if (!isSymbol(u"item"))
                TemplateTextLexer::fail(u"'item' ou '>' esperado"_s, m_token.line);
            TemplateCollectionItem item;
            item.line = m_token.line;
            advance();
            if (isChar(u'[')) {
                advance();
                if (m_token.type != Type::Integer)
                    TemplateTextLexer::fail(u"Número esperado"_s, m_token.line);
                item.index = m_token.integer;
                advance();
                expectChar(u']');
            }
            while (!isSymbol(u"end")) {
                if (m_token.type == Type::End)
                    TemplateTextLexer::fail(u"'end' esperado"_s, m_token.line);
                // Item properties take the collection's depth, so their values sit one level
                // deeper.
                item.properties.append(parseProperty(depth));
            }
            advance();
            items.append(item);
        }
        advance();
        return TemplateValue::collection(items);
    }

    TemplateTextLexer m_lexer;
    TemplateTextLexer::Token m_token;
};

} // namespace

TemplateObject readTemplateText(QStringView text) {
    // Each call builds its own Parser and lexer, so calls share no state.
    return Parser(text).root();
}

} // namespace zimbrel
