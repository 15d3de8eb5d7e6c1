/*
 * The print dialog gathers a PrintRequest that starts from the definition's printer setup and the
 * preview's current page, and fills it from the widgets only when OK passes its checks. accept
 * checks the page list, then the file, then the printer; each check shows a message and keeps the
 * dialog open when it fails. The printer properties dialog edits the request's setup directly.
 * askForPrint runs the whole dialog over the installed printers and returns the request only when
 * it is accepted.
 */
#include "PrintDialog.h"

#include "CollationPicture.h"
#include "CopiesField.h"
#include "FileOutputGroup.h"
#include "OutputFileName.h"
#include "PrinterGroup.h"
#include "PrinterPropertiesDialog.h"
#include "labels/definition/LabelDefinition.h"
#include "labels/output/PageOutput.h"
#include "labels/output/PrinterOutput.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

void tellPlainly(QWidget* parent, const QString& text) {
    // The title is the application's display name and there is no icon; accept uses this box for
    // its plain refusals.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void warn(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, u"Aviso"_s, text, QMessageBox::Ok, parent);
    box.exec();
}

bool askToReplace(QWidget* parent, const QString& fileName) {
    // Only Yes returns true; No, or closing the box, keeps the existing file and the dialog open.
    QApplication::beep();
    QMessageBox box(QMessageBox::Warning, u"Aviso"_s,
                    fileName + u" já existe."_s + u'\n' + u"Você quer substituí-lo?"_s,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(u"&Sim"_s);
    box.button(QMessageBox::No)->setText(u"&Não"_s);
    return box.exec() == QMessageBox::Yes;
}

QRadioButton* rangeButton(QButtonGroup* group, PageRange range, const QString& text,
                          const QString& objectName, QWidget* parent) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(objectName);
    // The button's id is the PageRange value, so accept turns checkedId straight back into the
    // range.
    group->addButton(button, int(range));
    return button;
}

} // namespace

PrintDialog::PrintDialog(const LabelDefinition& definition, int currentPage,
                         const QList<QPrinterInfo>& printers, QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"printDialog"_s);
    setWindowTitle(u"Imprimir"_s);
    setModal(true);
    m_request.printerSetup = definition.printerSetup;
    m_request.pages.currentPage = currentPage;

    // The saved printer name picks the first entry shown; the group's properties button opens
    // showPrinterProperties.
    m_printers = new PrinterGroup(printers, definition.printerSetup.printerName, this);
    connect(m_printers, &PrinterGroup::propertiesRequested, this,
            &PrintDialog::showPrinterProperties);
    m_file = new FileOutputGroup(definition.printSettings, this);
    // Hidden unless the report allows printing to a file.
    m_file->setVisible(definition.printSettings.allowPrintToFile);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(u"OK"_s);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"Cancelar"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrintDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_printers, 0, 0, 1, 2);
    layout->addWidget(pageRangeGroup(), 1, 0);
    layout->addWidget(copiesGroup(), 1, 1);
    layout->addWidget(parityGroup(), 2, 0, 1, 2);
    layout->addWidget(m_file, 3, 0, 1, 2);
    layout->addWidget(buttons, 4, 0, 1, 2);
    // Set last because m_copies exists only after copiesGroup has run in the layout calls above.
    m_copies->setValue(definition.printerSetup.copies);
}

QWidget* PrintDialog::pageRangeGroup() {
    auto* group = new QGroupBox(u"Intervalo de página"_s, this);
    group->setObjectName(u"pageRangeGroup"_s);
    m_range = new QButtonGroup(group);
    auto* all = rangeButton(m_range, PageRange::All, u"Todas"_s, u"allPagesButton"_s, group);
    auto* current =
        rangeButton(m_range, PageRange::Current, u"Página atual"_s, u"currentPageButton"_s, group);
    auto* listed =
        rangeButton(m_range, PageRange::Listed, u"Páginas"_s, u"listedPagesButton"_s, group);
    all->setChecked(true);
    m_pagesField = new QLineEdit(group);
    m_pagesField->setObjectName(u"pagesField"_s);
    // textEdited fires only on the user's typing, so typing a list selects "Páginas" by itself,
    // while setText would not.
    connect(m_pagesField, &QLineEdit::textEdited, listed, [listed] { listed->setChecked(true); });
    auto* hint = new QLabel(
        u"Informar números de página e/ou intervalos separados por vírgulas. Exemplo: 1,3,5-12."_s,
        group);
    hint->setWordWrap(true);

    auto* layout = new QGridLayout(group);
    layout->addWidget(all, 0, 0, 1, 2);
    layout->addWidget(current, 1, 0, 1, 2);
    layout->addWidget(listed, 2, 0);
    layout->addWidget(m_pagesField, 2, 1);
    layout->addWidget(hint, 3, 0, 1, 2);
    return group;
}

QWidget* PrintDialog::copiesGroup() {
    auto* group = new QGroupBox(u"Cópias"_s, this);
    group->setObjectName(u"copiesGroup"_s);
    auto* label = new QLabel(u"Número de &cópias"_s + u':', group);
    m_copies = new CopiesField(group);
    m_copies->setObjectName(u"copiesField"_s);
    label->setBuddy(m_copies);
    m_collate = new QCheckBox(u"&Agrupar"_s, group);
    m_collate->setObjectName(u"collateBox"_s);
    auto* picture = new CollationPicture(group);
    connect(m_collate, &QCheckBox::toggled, picture, &CollationPicture::setCollated);

    auto* layout = new QGridLayout(group);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_copies, 0, 1);
    layout->addWidget(picture, 1, 0);
    layout->addWidget(m_collate, 1, 1);
    return group;
}

QWidget* PrintDialog::parityGroup() {
    auto* group = new QGroupBox(u"Imp&rimir"_s, this);
    group->setObjectName(u"parityGroup"_s);
    m_parity = new QComboBox(group);
    m_parity->setObjectName(u"parityList"_s);
    // The item data holds the PageParity value that accept reads back.
    m_parity->addItem(u"Todas as páginas na faixa"_s, int(PageParity::All));
    m_parity->addItem(u"Páginas impares"_s, int(PageParity::Odd));
    m_parity->addItem(u"Páginas pares"_s, int(PageParity::Even));
    (new QVBoxLayout(group))->addWidget(m_parity);
    return group;
}

void PrintDialog::showPrinterProperties() {
    // Works on the chosen printer with the request's current setup; only accepting replaces that
    // setup, and cancelling keeps it.
    PrinterPropertiesDialog properties(m_printers->chosenPrinter(), m_request.printerSetup, this);
    if (properties.exec() == QDialog::Accepted)
        m_request.printerSetup = properties.setup();
}

void PrintDialog::accept() {
    // Short-circuit order: a bad page list is reported before any file question, and the file
    // check may ask to replace a file before the printer is examined.
    if (!pageRangeAccepted() || !fileAccepted() || !printerAccepted())
        return;
    PageSelection& pages = m_request.pages;
    // Widget values are read only once every check has passed; a refusal above leaves the request
    // as it was.
    pages.range = PageRange(m_range->checkedId());
    pages.listedPages = m_pagesField->text();
    pages.parity = PageParity(m_parity->currentData().toInt());
    pages.copies = m_copies->value();
    pages.collate = m_collate->isChecked();
    // The default printer left chosen keeps the report's "Default", so its
    // setup changes only when the user chose another printer.
    const QPrinterInfo printer = m_printers->chosenPrinter();
    // Example: the report names the default printer and the user left the system default chosen,
    // so the name stays as the report wrote it; choosing any other printer writes that printer's
    // name. With no printer chosen the name is kept.
    if (!printer.isNull() &&
        !(printer.isDefault() && namesDefaultPrinter(m_request.printerSetup.printerName)))
        m_request.printerSetup.printerName = printer.printerName();
    m_request.target = m_file->printsToFile() ? PrintTarget::File : PrintTarget::Printer;
    // The format and whether to open the file are set only for a file target.
    if (m_request.target == PrintTarget::File) {
        m_request.formatName = m_file->chosenFormat().formatName();
        m_request.openFile = m_file->opensFile();
    }
    QDialog::accept();
}

bool PrintDialog::pageRangeAccepted() {
    // Only a "Páginas" choice is checked; its text must list at least one page, so an empty or
    // unreadable list is refused.
    if (m_range->checkedId() != int(PageRange::Listed) || listsAnyPage(m_pagesField->text()))
        return true;
    tellPlainly(this, u"Nenhuma página informada."_s);
    return false;
}

bool PrintDialog::fileAccepted() {
    if (!m_file->printsToFile())
        return true;
    const FileTarget target =
        checkFileTarget(m_file->typedName(), m_file->chosenFormat().defaultExtension());
    switch (target.problem) {
    case FileTargetProblem::NoName:
        tellPlainly(this, u"Por favor especifique o arquivo antes de continuar."_s);
        return false;
    case FileTargetProblem::BadFolder:
        tellPlainly(this, u"Especifique um arquivo de caminho válido"_s);
        return false;
    case FileTargetProblem::Exists:
        if (!askToReplace(this, target.fileName))
            return false;
        break;
    case FileTargetProblem::None:
        break;
    }
    // The request takes the name checkFileTarget returns, not the text as typed.
    m_request.fileName = target.fileName;
    return true;
}

bool PrintDialog::printerAccepted() {
    // A file target needs no printer, so these checks apply only when printing.
    if (m_file->printsToFile())
        return true;
    const QPrinterInfo printer = m_printers->chosenPrinter();
    if (printer.isNull()) {
        warn(this, u"Não há impressoras conectadas ao seu computador."_s);
        return false;
    }
    // A printer that is listed but cannot be opened as a valid QPrinter is refused with its own
    // message.
    if (!QPrinter(printer).isValid()) {
        warn(this, u"O Windows não pode imprimir devido a um problema com a configuração da "
                   u"impressora atual."_s);
        return false;
    }
    return true;
}

std::optional<PrintRequest> askForPrint(const LabelDefinition& definition, int currentPage,
                                        QWidget* parent) {
    // The list is whatever QPrinterInfo::availablePrinters gives at the moment the dialog opens.
    PrintDialog dialog(definition, currentPage, QPrinterInfo::availablePrinters(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.request();
}

} // namespace zimbrel
