#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace zimbrel {

// The values of one field, a record's at its index, with the characters of
// all of them in one block: a column of many records is read, searched and
// released without a string per value. A value set anew takes fresh room at
// the end of the block; what it replaced is not reclaimed, since a session
// changes few values against the many it reads.
class TextColumn {
public:
    qsizetype size() const { return m_spans.size(); }
    bool isEmpty() const { return m_spans.isEmpty(); }
    // The value at the index; the view holds until the column changes.
    QStringView at(qsizetype index) const;
    // The value at the index as a string of its own; empty past the end.
    QString value(qsizetype index) const;
    // The index of the first value equal to the given one, or -1.
    qsizetype indexOf(QStringView value) const;

    void append(QStringView value);
    // Appends the value at the index once more, sharing its characters.
    void appendCopyOf(qsizetype index);
    void insert(qsizetype index, QStringView value);
    void replace(qsizetype index, QStringView value);
    void removeAt(qsizetype index);

    // Columns are equal when their values are, however they are stored.
    friend bool operator==(const TextColumn& a, const TextColumn& b);

private:
    struct Span {
        qsizetype start = 0;
        qsizetype size = 0;
    };

    // Copies the value to the end of the block; the value may lie in it.
    Span store(QStringView value);

    QString m_text;
    QList<Span> m_spans;
};

} // namespace zimbrel
