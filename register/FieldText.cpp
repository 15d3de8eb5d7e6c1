/*
 * Measures and cuts text in characters after NFC composition. A surrogate pair counts as one
 * character, so a field width limits characters rather than UTF-16 units.
 */
#include "FieldText.h"

namespace zimbrel {

namespace {

// Where the character starting at `at` ends: a surrogate pair is one.
qsizetype characterEnd(const QString& text, qsizetype at) {
    // A lone surrogate counts as one character.
    const bool pair =
        text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    return at + (pair ? 2 : 1);
}

} // namespace

QString fieldText(const QString& value, int width) {
    QString text = value.normalized(QString::NormalizationForm_C);
    // Composed text that fits in width UTF-16 units cannot have more than width characters, so it
    // is returned whole.
    if (text.size() <= width)
        return text;
    qsizetype end = 0;
    for (int characters = 0; characters < width && end < text.size(); ++characters)
        end = characterEnd(text, end);
    text.truncate(end);
    return text;
}

int characterCount(const QString& value) {
    const QString composed = value.normalized(QString::NormalizationForm_C);
    int count = 0;
    for (qsizetype at = 0; at < composed.size(); at = characterEnd(composed, at))
        ++count;
    return count;
}

} // namespace zimbrel
