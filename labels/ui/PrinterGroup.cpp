/*
 * A printer chooser box: the installed printers, sorted by name, fill a combo box whose index maps
 * straight into m_printers, and the type and location labels follow the current entry. With no
 * printers a message takes the list's place, m_list stays null and chosenPrinter gives a null
 * QPrinterInfo.
 */
#include "PrinterGroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

QList<QPrinterInfo> sorted(QList<QPrinterInfo> printers) {
    // Uses locale-aware order, so names sort as the user's language expects rather than by code
    // point; the combo items keep this same order.
    std::ranges::sort(printers, [](const QPrinterInfo& a, const QPrinterInfo& b) {
        return QString::localeAwareCompare(a.printerName(), b.printerName()) < 0;
    });
    return printers;
}

QIcon printerIcon(const QStyle& style, const QPrinterInfo& printer) {
    // Remote printers get the network icon; the theme name is tried first, with the style's icon
    // as a fallback.
    if (printer.isRemote())
        return QIcon::fromTheme(u"printer-network"_s, style.standardIcon(QStyle::SP_DriveNetIcon));
    return QIcon::fromTheme(u"printer"_s, style.standardIcon(QStyle::SP_ComputerIcon));
}

QLabel* namedLabel(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

PrinterGroup::PrinterGroup(QList<QPrinterInfo> printers, const QString& printerName,
                           QWidget* parent)
    : QGroupBox(u"Impressora"_s, parent)
    , m_printers(sorted(std::move(printers))) {
    setObjectName(u"printerGroup"_s);
    auto* layout = new QGridLayout(this);
    auto* nameLabel = new QLabel(u"&Nome"_s + u':', this);
    layout->addWidget(nameLabel, 0, 0);
    if (m_printers.isEmpty()) {
        auto* none = new QLabel(u"Não há impressoras conectadas ao seu computador."_s, this);
        none->setObjectName(u"noPrinterText"_s);
        // A caption shows its "&" unless it names a buddy.
        nameLabel->setBuddy(none);
        layout->addWidget(none, 0, 1, 1, 2);
    } else {
        m_list = new QComboBox(this);
        m_list->setObjectName(u"printerList"_s);
        for (const QPrinterInfo& printer : std::as_const(m_printers))
            m_list->addItem(printerIcon(*style(), printer), printer.printerName());
        nameLabel->setBuddy(m_list);
        auto* properties = new QPushButton(u"&Propriedades"_s, this);
        properties->setObjectName(u"propertiesButton"_s);
        connect(properties, &QPushButton::clicked, this, &PrinterGroup::propertiesRequested);
        layout->addWidget(m_list, 0, 1);
        layout->addWidget(properties, 0, 2);
    }
    layout->addWidget(new QLabel(u"Tipo"_s + u':', this), 1, 0);
    m_type = namedLabel(u"printerType"_s, this);
    layout->addWidget(m_type, 1, 1, 1, 2);
    layout->addWidget(new QLabel(u"Onde"_s + u':', this), 2, 0);
    m_where = namedLabel(u"printerWhere"_s, this);
    layout->addWidget(m_where, 2, 1, 1, 2);
    layout->setColumnStretch(1, 1);
    if (!m_list)
        return;

    int index = m_list->findText(printerName);
    // The choice falls back from the given name to the system default, then to the first entry:
    // when neither is listed, both findText calls give -1 and max turns that into 0.
    if (index < 0)
        index = std::max(0, m_list->findText(QPrinterInfo::defaultPrinterName()));
    m_list->setCurrentIndex(index);
    // Connected after the index is set, so the labels are filled once, by the explicit call below.
    connect(m_list, &QComboBox::currentIndexChanged, this, &PrinterGroup::showChosenPrinter);
    showChosenPrinter();
}

QPrinterInfo PrinterGroup::chosenPrinter() const {
    // QList::value gives a null QPrinterInfo for an index out of range, such as -1.
    return m_list ? m_printers.value(m_list->currentIndex()) : QPrinterInfo();
}

void PrinterGroup::showChosenPrinter() {
    const QPrinterInfo printer = chosenPrinter();
    // CUPS has no port: where a printer is, is its location.
    m_type->setText(printer.makeAndModel().isEmpty() ? printer.description()
                                                     : printer.makeAndModel());
    m_where->setText(printer.location());
}

} // namespace zimbrel
