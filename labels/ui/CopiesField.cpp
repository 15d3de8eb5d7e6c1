/*
 * Spin box for copy counts from 1 to 999. Its validator accepts any text of up to three
 * characters, marking non-numbers and values below 1 as Intermediate, and fixup replaces such text
 * with 1.
 */
#include "CopiesField.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

constexpr int digits = 3;

} // namespace

CopiesField::CopiesField(QWidget* parent)
    : QSpinBox(parent) {
    setRange(1, 999);
    lineEdit()->setMaxLength(digits);
}

QValidator::State CopiesField::validate(QString& text, int&) const {
    if (text.size() > digits)
        return QValidator::Invalid;
    bool number = false;
    const int value = text.toInt(&number);
    return number && value >= minimum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void CopiesField::fixup(QString& text) const {
    text = u"1"_s;
}

} // namespace zimbrel
