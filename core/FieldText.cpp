#include "FieldText.h"

#include <utility>

namespace zimbrel {

namespace {

// Where the character starting at `at` ends: a surrogate pair is one.
qsizetype characterEnd(const QString& text, qsizetype at) {
    const bool pair =
        text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    return at + (pair ? 2 : 1);
}

// Below U+0300 no character decomposes, combines or composes with its
// neighbour, so such text, most of a register, is composed already and is not
// run through the normalisation.
bool isComposedForCertain(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x300)
            return false;
    }
    return true;
}

// The value in composed form.
QString composed(QString value) {
    if (isComposedForCertain(value))
        return value;
    return value.normalized(QString::NormalizationForm_C);
}

bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Whether a code unit outside a surrogate pair stands for a character that
// text may hold.
bool isTextCharacter(QChar c) {
    return c.category() != QChar::Other_Control && !c.isSurrogate() && c.unicode() < 0xFFFE;
}

} // namespace

QString fieldText(QString value, int width) {
    QString text = composed(std::move(value));
    if (text.size() <= width)
        return text;
    qsizetype end = 0;
    for (int characters = 0; characters < width && end < text.size(); ++characters)
        end = characterEnd(text, end);
    text.truncate(end);
    return text;
}

bool isFieldText(QStringView value, int width) {
    if (value.size() <= width && isComposedForCertain(value))
        return true;
    return fieldText(value.toString(), width) == value;
}

int characterCount(const QString& value) {
    const QString text = composed(value);
    int count = 0;
    for (qsizetype at = 0; at < text.size(); at = characterEnd(text, at))
        ++count;
    return count;
}

QString oneLineText(QStringView text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            line.append(c).append(text[++at]);
        } else if (isLineBreak(c)) {
            line.append(u' ');
            if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
                ++at;
        } else if (isTextCharacter(c)) {
            line.append(c);
        }
    }
    return line;
}

} // namespace zimbrel
