/*
 * Detects a taken name by whether adding its case folding grows the set.
 */
#include "FieldNameSet.h"

namespace zimbrel {

bool FieldNameSet::insert(const QString& name) {
    const qsizetype before = m_folded.size();
    m_folded.insert(name.toCaseFolded());
    return m_folded.size() != before;
}

} // namespace zimbrel
