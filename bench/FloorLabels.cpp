// The floor of the label command as a whole process: the plainest program
// that prints the same labels. It reads the register from its data file and
// works out the points of one sheet once, from the built-in label's first
// page; then it draws each child's values at its position's points, with the
// sheet's other texts and the emblem, as the PDF floor draws them: no layout,
// no measuring, no clipping. Usage: floor_labels DATA_FILE OUTPUT.pdf

#include "PdfFloor.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/output/SelectedPageStream.h"
#include "register/DataFile.h"
#include "register/Register.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

using namespace zimbrel;

namespace {

// A drawn item of the sheet: at a label position, or on every page when
// position is -1. A value of the register's field'th column takes the place
// of a text with a field.
struct SheetPart {
    int position = -1;
    int field = -1;
    FloorItem item;
};

// The built-in label's values are all left-aligned, so a value's point does
// not depend on its text and is worked out once.
std::vector<SheetPart> sheetParts(const Page& first, const Register& data) {
    std::vector<SheetPart> parts;
    for (const PageItem& item : first.items) {
        const int position = int(first.records.indexOf(recordOf(item)));
        const auto* text = std::get_if<TextItem>(&item);
        const int field = text && !text->field.isEmpty() ? data.fieldIndex(text->field) : -1;
        for (FloorItem& drawn : floorItems(item))
            parts.push_back({position, field, std::move(drawn)});
    }
    return parts;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: floor_labels DATA_FILE OUTPUT.pdf\n", stderr);
        return 2;
    }
    Register data;
    DataFile(arguments[1]).open(data);
    const LabelDefinition definition = builtInDefinition();
    RegisterRecordSource records(data, definition.dataPipeline);
    const std::optional<Page> first = SelectedPageStream(definition, records, {}).next();
    if (!first)
        return 1;
    const std::vector<SheetPart> parts = sheetParts(*first, data);
    const int perSheet = int(first->records.size());
    const int count = data.recordCount();
    FloorPdf pdf(arguments[2],
                 QSizeF(first->paperWidth.millimetres(), first->paperHeight.millimetres()));
    for (int sheetStart = 0; sheetStart < count; sheetStart += perSheet) {
        FloorPage page;
        for (const SheetPart& part : parts) {
            const int child = sheetStart + part.position;
            if (part.position >= 0 && child >= count)
                continue;
            page.push_back(part.item);
            if (part.field >= 0)
                std::get<FloorText>(page.back()).text = data.column(part.field).value(child);
        }
        pdf.draw(page);
    }
    return 0;
}
