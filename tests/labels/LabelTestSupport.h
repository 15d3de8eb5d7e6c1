#pragma once

#include "labels/definition/LabelDefinition.h"
#include "labels/layout/Page.h"
#include "register/Register.h"

#include <QImage>
#include <QSignalSpy>

#include <memory>
#include <ostream>
#include <vector>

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
// Twenty-five children with Portuguese letters in every name, the first
// name filling the field's fifty characters: the register the file formats
// are proven on (three pages).
QList<Record> formatChildren();
void openWith(Register& data, const QList<Record>& records);

// An image of the given resolution that pages are measured and drawn on.
QImage blankImage(const Page& page, int dpi);
QImage blankA4(int dpi);
// Every page of one run over the register.
QList<Page> layOutAll(const LabelDefinition& definition, Register& data, int emptyPositions = 0);
// The pages the built-in definition lays out for a register of these records.
QList<Page> builtInPages(const QList<Record>& records);
// The pages written to the path in the format of that name, without a
// cancel; the writer's error, empty when done.
QString writeFormat(const QString& format, const QList<Page>& pages, const QString& path);
// The same, to "Report" with the format's extension in the folder, expected
// to succeed; the file's path.
QString writtenIn(const QString& format, const QList<Page>& pages, const QString& folder);
QImage renderToImage(const Page& page, int dpi);

// The text of a data text or caption on a page, with its box.
struct PlacedText {
    QString text;
    Box box;
};
QList<PlacedText> singleLineTexts(const Page& page);

// Every signal by which the register tells its views, counted from now on.
class ViewNotifications {
public:
    explicit ViewNotifications(Register& data);

    // The signals emitted, each with its count.
    QStringList emitted() const;

private:
    template <typename Signal> void watch(Register& data, Signal signal, const char* name) {
        m_spies.emplace_back(name, std::make_unique<QSignalSpy>(&data, signal));
    }

    std::vector<std::pair<const char*, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace zimbrel::test
