#pragma once

#include "labels/definition/PrinterSetup.h"

#include <QDialog>
#include <QPrinterInfo>

class QComboBox;

namespace zimbrel {

// A printer's paper, chosen among the sizes it takes. Qt offers no driver's
// own settings dialog, and no paper sources to choose from.
class PrinterPropertiesDialog : public QDialog {
public:
    PrinterPropertiesDialog(const QPrinterInfo& printer, const PrinterSetup& setup,
                            QWidget* parent = nullptr);

    // The setup given, with the paper chosen.
    PrinterSetup setup() const;

private:
    QList<QPageSize> m_sizes;
    PrinterSetup m_setup;
    QComboBox* m_paperList = nullptr;
};

} // namespace zimbrel
