#include "KeySearch.h"

#include <array>

namespace zimbrel {

namespace {

using Latin1Folds = std::array<char16_t, 256>;

// Qt's case folding of the Latin-1 characters, which all fold inside the
// basic plane.
const Latin1Folds& latin1Folds() {
    static const Latin1Folds folds = [] {
        Latin1Folds table{};
        for (char16_t c = 0; c < table.size(); ++c)
            table[c] = char16_t(QChar::toCaseFolded(char32_t(c)));
        return table;
    }();
    return folds;
}

} // namespace

qsizetype firstMatch(const TextColumn& values, const QString& key) {
    const QString composedKey = key.normalized(QString::NormalizationForm_C);
    if (composedKey.isEmpty())
        return values.indexOf(u"*");
    // Qt compares the first characters by their case folding alone, so a
    // value whose first character folds otherwise than the key's cannot
    // match. Where both are Latin-1, as in nearly every name, the table tells
    // so without the full comparison, whose calls and look-ups of character
    // properties take most of a search's time. Any other pair is compared
    // whole: a character outside Latin-1 may fold into it.
    const Latin1Folds& folds = latin1Folds();
    const char16_t keyFirst = composedKey.front().unicode();
    const bool latin1Key = keyFirst < folds.size();
    const char16_t keyFold = latin1Key ? folds[keyFirst] : 0;
    for (qsizetype row = 0; row < values.size(); ++row) {
        const QStringView value = values.at(row);
        if (value.isEmpty())
            continue;
        const char16_t first = value.front().unicode();
        if (latin1Key && first < folds.size() && folds[first] != keyFold)
            continue;
        if (value.startsWith(composedKey, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

} // namespace zimbrel
