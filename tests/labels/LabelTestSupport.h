#pragma once

#include "labels/definition/LabelDefinition.h"
#include "labels/layout/Page.h"
#include "register/Register.h"

#include <QImage>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace zimbrel {

inline void PrintTo(Micrometres length, std::ostream* os) {
    *os << length.value() << " um";
}

inline void PrintTo(const Box& box, std::ostream* os) {
    *os << "{" << box.left.value() << ", " << box.top.value() << ", " << box.width.value() << ", "
        << box.height.value() << "}";
}

} // namespace zimbrel

namespace zimbrel::test {

// The bytes of the label template the program ships, in its text form.
QByteArray shippedText();

// A child with the given name, age 7, church "IGREJA SECRETA" and the sizes
// filled in.
Record child(const QString& name);
// Children named "CRIANÇA 0" to "CRIANÇA n-1", in that order.
QList<Record> numberedChildren(int count);
void openWith(Register& data, const QList<Record>& records);

// An image of the given resolution that pages are measured and drawn on.
QImage blankImage(const Page& page, int dpi);
QImage blankA4(int dpi);
// Every page of one run over the register.
QList<Page> layOutAll(const LabelDefinition& definition, Register& data);
QImage renderToImage(const Page& page, int dpi);

// The text of a data text or caption on a page, with its box.
struct PlacedText {
    QString text;
    Box box;
};
QList<PlacedText> singleLineTexts(const Page& page);

} // namespace zimbrel::test
