#pragma once

#include <QSet>
#include <QString>

namespace zimbrel {

// Field names as the register binds them, without regard to case: tells in
// constant time whether a name is taken already.
class FieldNameSet {
public:
    void reserve(qsizetype size) { m_folded.reserve(size); }
    // Adds the name; false when it was taken already.
    bool insert(const QString& name);

private:
    // Case folded as QString::compare folds without regard to case.
    QSet<QString> m_folded;
};

} // namespace zimbrel
