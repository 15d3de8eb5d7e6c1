#pragma once

#include "labels/output/PrintRequest.h"

#include <QDialog>
#include <QPrinterInfo>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zimbrel {

class CopiesField;
class FileOutputGroup;
class PrinterGroup;
struct LabelDefinition;

// "Imprimir": where the pages go (a printer, or a file in one of the
// offered formats) and which of them go. "OK" accepts only a choice that can
// be carried out, saying what is wrong otherwise.
class PrintDialog : public QDialog {
public:
    // `currentPage`, counted from 0, is the page the preview shows; the
    // printers are those installed.
    PrintDialog(const LabelDefinition& definition, int currentPage,
                const QList<QPrinterInfo>& printers, QWidget* parent = nullptr);

    // The choices, once accepted.
    const PrintRequest& request() const { return m_request; }

    void accept() override;

private:
    QWidget* pageRangeGroup();
    QWidget* copiesGroup();
    QWidget* parityGroup();
    void showPrinterProperties();
    bool pageRangeAccepted();
    bool fileAccepted();
    bool printerAccepted();

    PrintRequest m_request;
    PrinterGroup* m_printers = nullptr;
    QButtonGroup* m_range = nullptr;
    QLineEdit* m_pagesField = nullptr;
    CopiesField* m_copies = nullptr;
    QCheckBox* m_collate = nullptr;
    QComboBox* m_parity = nullptr;
    FileOutputGroup* m_file = nullptr;
};

// Shows the print dialog; nothing when the user cancels.
std::optional<PrintRequest> askForPrint(const LabelDefinition& definition, int currentPage,
                                        QWidget* parent);

} // namespace zimbrel
