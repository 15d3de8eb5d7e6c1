/*
 * Builds the inputs and tools the label tests share. These are children's records, a register
 * opened with them, pages laid out by a definition, pages written in a named file format, and
 * pages painted onto white images of a given resolution. ViewNotifications counts the register's
 * signals so a test can check which ones a call caused.
 */
#include "LabelTestSupport.h"

#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/LayoutEngine.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/output/FileFormats.h"
#include "labels/output/PageStream.h"
#include "labels/render/PageRenderer.h"
#include "register/ChildRecord.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {

QByteArray shippedText() {
    QFile file(QStringLiteral(ZIMBREL_SHIPPED_TEMPLATE));
    // Returns an empty array when the shipped template cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Record child(const QString& name) {
    return {name,    u"7"_s,  u"IGREJA SECRETA"_s, u"30"_s,
            u"10"_s, u"12"_s, u"2º ANO"_s,         u"FEMININO"_s};
}

QList<Record> numberedChildren(int count) {
    QList<Record> records;
    for (int i = 0; i < count; ++i)
        records.append(child(u"CRIANÇA %1"_s.arg(i)));
    return records;
}

QList<Record> formatChildren() {
    const QStringList names{u"JOÃO PEDRO"_s, u"MARIA JOSÉ"_s, u"ANTÔNIO CÉSAR"_s, u"ÂNGELA LÚCIA"_s,
                            u"INÊS CONCEIÇÃO"_s};
    QList<Record> records{child(u"MARIA DA CONCEIÇÃO APARECIDA GONÇALVES DE ASSUNÇÃO"_s)};
    // The names cycle by index: i = 1 gives "MARIA JOSÉ 2" and i = 5 gives "JOÃO PEDRO 6", making
    // 25 records with the long name first.
    for (int i = 1; i < 25; ++i)
        records.append(child(u"%1 %2"_s.arg(names[i % names.size()]).arg(i + 1)));
    return records;
}

void openWith(Register& data, const QList<Record>& records) {
    data.open(childFields(), records);
}

namespace {

QImage blankImageOfSize(Micrometres width, Micrometres height, int dpi) {
    const auto pixels = [dpi](Micrometres length) {
        // Converts micrometres to pixels at 25400 micrometres per inch, rounded: 210079 at 300 dpi
        // gives 2481.25, which rounds to 2481.
        return int(std::lround(length.value() * dpi / 25400.0));
    };
    QImage image(pixels(width), pixels(height), QImage::Format_RGB32);
    // The resolution is stored in dots per metre, so 300 dpi gives round(300 / 0.0254) = 11811 for
    // both axes.
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

} // namespace

QImage blankImage(const Page& page, int dpi) {
    return blankImageOfSize(page.paperWidth, page.paperHeight, dpi);
}

QImage blankA4(int dpi) {
    return blankImageOfSize(210079_um, 297127_um, dpi);
}

QList<Page> layOutAll(const LabelDefinition& definition, Register& data, int emptyPositions) {
    RegisterRecordSource source(data, definition.dataPipeline);
    LayoutEngine engine(definition, source, emptyPositions);
    QList<Page> pages;
    // Takes pages from the engine until nextPage returns nothing, moving each page into the list.
    while (auto page = engine.nextPage())
        pages.append(std::move(*page));
    return pages;
}

QList<Page> builtInPages(const QList<Record>& records) {
    Register data;
    openWith(data, records);
    return layOutAll(builtInDefinition(), data);
}

QString writeFormat(const QString& format, const QList<Page>& pages, const QString& path) {
    PageListStream stream(pages);
    // The progress callback always returns true, so writing is never cancelled; the result is the
    // writer's error text, empty on success.
    return fileFormat(format)->write(stream, path, [](int) { return true; });
}

QString writtenIn(const QString& format, const QList<Page>& pages, const QString& folder) {
    const QString path =
        QDir(folder).filePath(u"Report."_s + fileFormat(format)->defaultExtension());
    EXPECT_EQ(writeFormat(format, pages, path), QString());
    return path;
}

QImage renderToImage(const Page& page, int dpi) {
    QImage image = blankImage(page, dpi);
    QPainter painter(&image);
    renderPage(page, painter);
    return image;
}

QList<PlacedText> singleLineTexts(const Page& page) {
    QList<PlacedText> texts;
    // Only text items with a zero line height count. Each gives its first line, or an empty string
    // when it has none, together with its box.
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item);
            text && text->lineHeight == Micrometres())
            texts.append({text->lines.value(0), text->box});
    }
    return texts;
}

ViewNotifications::ViewNotifications(Register& data) {
    // Each signal gets its own spy under a name, so emitted can report, for example, "scrolled
    // x2". Counting starts at construction.
    watch(data, &Register::opened, "opened");
    watch(data, &Register::closed, "closed");
    watch(data, &Register::scrolled, "scrolled");
    watch(data, &Register::recordsReread, "recordsReread");
    watch(data, &Register::fieldChanged, "fieldChanged");
    watch(data, &Register::stateChanged, "stateChanged");
    watch(data, &Register::handOverRequested, "handOverRequested");
}

QStringList ViewNotifications::emitted() const {
    QStringList names;
    // Signals that never fired are left out, and the list follows the order in which the signals
    // were watched, not the order in which they fired.
    for (const auto& [name, spy] : m_spies) {
        if (spy->count() > 0)
            names.append(u"%1 x%2"_s.arg(QLatin1StringView(name)).arg(spy->count()));
    }
    return names;
}

} // namespace zimbrel::test
