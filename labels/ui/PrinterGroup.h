#pragma once

#include <QGroupBox>
#include <QPrinterInfo>

class QComboBox;
class QLabel;
class QPushButton;

namespace zimbrel {

// "Impressora": the installed printers by name, the chosen one's model and
// location, and its properties; with none installed, a text that says so.
class PrinterGroup : public QGroupBox {
    Q_OBJECT

public:
    // Offers the printers given and preselects the one named, or the default
    // one for "Default" or a printer no longer installed.
    PrinterGroup(QList<QPrinterInfo> printers, const QString& printerName,
                 QWidget* parent = nullptr);

    // The chosen printer, null when none is installed.
    QPrinterInfo chosenPrinter() const;

Q_SIGNALS:
    void propertiesRequested();

private:
    void showChosenPrinter();

    QList<QPrinterInfo> m_printers;
    QComboBox* m_list = nullptr;
    QLabel* m_type = nullptr;
    QLabel* m_where = nullptr;
};

} // namespace zimbrel
