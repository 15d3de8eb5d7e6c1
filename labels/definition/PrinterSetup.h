#pragma once

#include <QString>

namespace zimbrel {

enum class Orientation { Portrait, Landscape };

// Paper and margins in micrometres from the paper's top-left corner.
struct PrinterSetup {
    QString paperName;
    int paperSize = 0; // the Windows paper code
    int mmPaperWidth = 0;
    int mmPaperHeight = 0;
    int mmMarginTop = 0;
    int mmMarginLeft = 0;
    int mmMarginRight = 0;
    int mmMarginBottom = 0;
    Orientation orientation = Orientation::Portrait;
    QString printerName;
    QString binName;
    QString documentName;
    bool saveDeviceSettings = false;
    int copies = 1;

    friend bool operator==(const PrinterSetup&, const PrinterSetup&) = default;
};

} // namespace zimbrel
