#pragma once

#include "PageSelection.h"
#include "labels/definition/PrinterSetup.h"

#include <QString>

namespace zimbrel {

enum class PrintTarget { Printer, File };

// What the print dialog hands to an output run: where the pages go and
// which of them go.
struct PrintRequest {
    PrintTarget target = PrintTarget::Printer;
    // The report's printer setup with the printer (by its queue name), paper
    // and paper source the user chose.
    PrinterSetup printerSetup;
    QString formatName; // a file format's name, for a file
    QString fileName;   // the whole path, extension included, for a file
    bool openFile = false;
    PageSelection pages;
};

} // namespace zimbrel
