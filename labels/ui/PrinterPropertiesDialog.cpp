/*
 * Lets the user pick one of a printer's supported page sizes and folds the choice into a copy of a
 * PrinterSetup. The constructor lists the sizes in a combo box and keeps them in m_sizes in the
 * same order, so a combo index is also a list index. It preselects the size matching the setup,
 * and setup() reads the chosen index back.
 */
#include "PrinterPropertiesDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// Rounds millimetres to whole micrometres, so 210.0 gives 210000 and 297.0004 gives 297000.
Micrometres micrometres(qreal millimetres) {
    return Micrometres(int(std::lround(millimetres * 1000)));
}

} // namespace

PrinterPropertiesDialog::PrinterPropertiesDialog(const QPrinterInfo& printer,
                                                 const PrinterSetup& setup, QWidget* parent)
    : QDialog(parent)
    , m_sizes(printer.supportedPageSizes())
    , m_setup(setup) {
    setObjectName(u"printerPropertiesDialog"_s);
    setWindowTitle(printer.printerName() + u" - "_s + u"Propriedades"_s);
    m_paperList = new QComboBox(this);
    m_paperList->setObjectName(u"paperList"_s);
    for (const QPageSize& size : std::as_const(m_sizes)) {
        m_paperList->addItem(size.name());
        // A size matches by its Windows paper id or by its name. The loop goes on after a match,
        // so the last match wins, and with no match the first size stays chosen.
        if (size.windowsId() == setup.paperSize || size.name() == setup.paperName)
            m_paperList->setCurrentIndex(m_paperList->count() - 1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"Cancelar"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(u"&Tamanho do papel:"_s, m_paperList);
    layout->addRow(buttons);
}

PrinterSetup PrinterPropertiesDialog::setup() const {
    PrinterSetup setup = m_setup;
    const int index = m_paperList->currentIndex();
    // The list is empty only for a printer with no supported sizes, and the setup then comes back
    // unchanged.
    if (index < 0)
        return setup;
    const QPageSize& size = m_sizes[index];
    setup.paperName = size.name();
    setup.paperSize = size.windowsId();
    const QSizeF millimetres = size.size(QPageSize::Millimeter);
    setup.paperWidth = micrometres(millimetres.width());
    setup.paperHeight = micrometres(millimetres.height());
    return setup;
}

} // namespace zimbrel
