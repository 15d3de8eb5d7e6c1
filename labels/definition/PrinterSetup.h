#pragma once

#include "Micrometres.h"

#include <QString>

namespace zimbrel {

enum class Orientation { Portrait, Landscape };

// Paper and margins, from the paper's top-left corner.
struct PrinterSetup {
    QString paperName;
    int paperSize = 0; // the Windows paper code
    Micrometres paperWidth;
    Micrometres paperHeight;
    Micrometres marginTop;
    Micrometres marginLeft;
    Micrometres marginRight;
    Micrometres marginBottom;
    Orientation orientation = Orientation::Portrait;
    QString printerName;
    QString binName;
    QString documentName;
    bool saveDeviceSettings = false;
    int copies = 1;

    friend bool operator==(const PrinterSetup&, const PrinterSetup&) = default;
};

} // namespace zimbrel
