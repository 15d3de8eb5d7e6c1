#include "FieldText.h"

namespace zimbrel {

QString fieldText(const QString& value, int width) {
    QString text = value.normalized(QString::NormalizationForm_C);
    if (text.size() <= width)
        return text;
    qsizetype end = 0;
    for (int characters = 0; characters < width && end < text.size(); ++characters)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    text.truncate(end);
    return text;
}

} // namespace zimbrel
