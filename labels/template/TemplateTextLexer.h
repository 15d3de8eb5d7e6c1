#pragma once

#include "TemplateValue.h"

#include <QString>
#include <QStringView>

namespace zimbrel {

// Splits the text notation into tokens. A string token joins its quoted
// pieces and #nnn codes written without a blank between them.
class TemplateTextLexer {
public:
    enum class Type { End, Symbol, String, Integer, Float, Char };

    struct Token {
        Type type = Type::End;
        QString text;
        qint64 integer = 0;
        double number = 0;
        TemplateValue::FloatType floatType = TemplateValue::FloatType::Extended;
        QChar ch;
        int line = 1;
    };

    explicit TemplateTextLexer(QStringView text)
        : m_text(text) {}

    Token next();
    // Reads the hex digits of a "{ ... }" binary value; the "{" was the last token.
    QByteArray readBinary();
    // Whether only blanks are left.
    bool atEnd();
    int line() const { return m_line; }

    [[noreturn]] static void fail(const QString& what, int line);

private:
    void skipBlanks();
    Token readSymbol();
    Token readString();
    Token readNumber();
    bool peekIs(qsizetype offset, char c) const;

    QStringView m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
};

} // namespace zimbrel
