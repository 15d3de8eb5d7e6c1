// The floor of the label command as a whole process: the register read from
// its data file, the built-in label laid out page by page, and each page
// drawn as the PDF floor draws it. Usage: floor_labels DATA_FILE OUTPUT.pdf

#include "PdfFloor.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/output/SelectedPageStream.h"
#include "register/DataFile.h"
#include "register/Register.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>

using namespace zimbrel;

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
    SelectedPageStream pages(definition, records, {});
    std::optional<FloorPdf> pdf;
    while (const std::optional<Page> page = pages.next()) {
        if (!pdf)
            pdf.emplace(arguments[2],
                        QSizeF(page->paperWidth.millimetres(), page->paperHeight.millimetres()));
        pdf->draw(floorPage(*page));
    }
    return pdf ? 0 : 1;
}
