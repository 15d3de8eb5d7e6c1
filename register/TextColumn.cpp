/*
 * Stores each value as a start and length into one shared text block. Writes only append to the
 * block and repoint a span; removal drops the span but leaves its characters in place.
 */
#include "TextColumn.h"

namespace zimbrel {

QStringView TextColumn::at(qsizetype index) const {
    const Span span = m_spans.at(index);
    return QStringView(m_text).sliced(span.start, span.size);
}

QString TextColumn::value(qsizetype index) const {
    return index >= 0 && index < size() ? at(index).toString() : QString();
}

qsizetype TextColumn::indexOf(QStringView value) const {
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i) == value)
            return i;
    }
    return -1;
}

TextColumn::Span TextColumn::store(QStringView value) {
    // The start is the block's length before the append: appending "ab" to a block of 10
    // characters gives start 10, size 2.
    const Span span{m_text.size(), value.size()};
    m_text.append(value);
    return span;
}

void TextColumn::append(QStringView value) {
    m_spans.append(store(value));
}

void TextColumn::appendCopyOf(qsizetype index) {
    // Later replacing either index repoints only that span, so the other keeps its value.
    m_spans.append(m_spans.at(index));
}

void TextColumn::insert(qsizetype index, QStringView value) {
    m_spans.insert(index, store(value));
}

void TextColumn::replace(qsizetype index, QStringView value) {
    m_spans[index] = store(value);
}

void TextColumn::removeAt(qsizetype index) {
    m_spans.removeAt(index);
}

bool operator==(const TextColumn& a, const TextColumn& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

} // namespace zimbrel
