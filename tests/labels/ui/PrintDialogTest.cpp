/*
 * Drives PrintDialog through its named child widgets and checks both what it shows and the request
 * it yields when accepted. Each test starts in a fresh temporary home that has a documents folder,
 * then builds and shows the dialog on the built-in label definition, with page 2 as the page on
 * screen; open() can rebuild it with another definition or printer list. Tests find widgets by
 * object name, type with simulated keys and call accept() directly, answering any message box it
 * raises through answerNextBox. Parameterized suites cover the names shown per file format, the
 * refusals and the extension completion.
 */
#include "labels/ui/PrintDialog.h"

#include "labels/definition/BuiltInDefinition.h"
#include "labels/ui/CollationPicture.h"
#include "tests/app/ModalBox.h"
#include "tests/core/TemporaryHome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The page the dialog is told is on screen; CurrentPageIsTheOneShown checks that a current-page
// request carries this same number back.
constexpr int shownPage = 2;

class PrintDialogTest : public TemporaryHome {
protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        m_documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The default file name is built under the documents folder, so that folder must lie
        // inside the temporary home for the files the tests write to stay there.
        ASSERT_TRUE(m_documents.startsWith(home()));
        // mkpath also succeeds when the folder already exists; it must exist before open(),
        // because without it the default name falls back to the home folder (see
        // WithoutADocumentsFolderFilesGoToTheHomeFolder).
        ASSERT_TRUE(QDir().mkpath(m_documents));
        open(builtInDefinition());
    }

    void TearDown() override {
        // The dialog is destroyed before the temporary home is torn down, so no widget outlives
        // the home it was built in.
        m_dialog.reset();
        TemporaryHome::TearDown();
    }

    // The installed printers unless told otherwise, so that either case can
    // be seen on any machine.
    void open(const LabelDefinition& definition,
              const QList<QPrinterInfo>& printers = QPrinterInfo::availablePrinters()) {
        // Assigning a new dialog destroys any earlier one, so find() always searches the latest
        // dialog.
        m_dialog = std::make_unique<PrintDialog>(definition, shownPage, printers);
        m_dialog->show();
    }

    template <typename Widget> Widget* find(const QString& name) const {
        // findChild searches all descendants by object name; a missing widget records a failure
        // naming it and returns null, which callers use directly.
        auto* widget = m_dialog->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // Joined with '/', and the dialog's names are compared with this string exactly, so the dialog
    // must build its paths with the same separator.
    QString inDocuments(const QString& name) const { return m_documents + u'/' + name; }
    QString fileName() const { return find<QLineEdit>(u"fileNameField"_s)->text(); }

    void chooseFormat(const QString& formatName) {
        auto* list = find<QComboBox>(u"fileFormatList"_s);
        // Formats are looked up by the name kept in item data, not by the caption shown; an
        // unknown name gives findData -1, which clears the selection.
        list->setCurrentIndex(list->findData(formatName));
    }

    void typeInto(QWidget* field, const QString& text) {
        // Ctrl+A selects the whole field first, so typed text replaces what is there instead of
        // being added to it; for an empty text, Delete removes the selection, since typing nothing
        // would leave it in place.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
    }

    void printToFile(const QString& name) {
        // Checking the group enables the file controls, which are disabled until then.
        find<QGroupBox>(u"printToFileGroup"_s)->setChecked(true);
        typeInto(find<QLineEdit>(u"fileNameField"_s), name);
    }

    bool accepted() const { return m_dialog->result() == QDialog::Accepted; }

    // accept() is called directly instead of clicking a button; the dialog's checks run inside it
    // and can refuse, which leaves result() not Accepted and the dialog open.
    void pressOk() { m_dialog->accept(); }

    std::unique_ptr<PrintDialog> m_dialog;
    QString m_documents;
};

TEST_F(PrintDialogTest, StartsWithTheReportsChoices) {
    EXPECT_EQ(m_dialog->windowTitle(), u"Imprimir"_s);
    EXPECT_TRUE(m_dialog->isModal());
    EXPECT_TRUE(find<QRadioButton>(u"allPagesButton"_s)->isChecked());
    EXPECT_EQ(find<QSpinBox>(u"copiesField"_s)->value(), 1);
    EXPECT_FALSE(find<QCheckBox>(u"collateBox"_s)->isChecked());
    EXPECT_EQ(find<QComboBox>(u"parityList"_s)->currentText(), u"Todas as páginas na faixa"_s);
    EXPECT_FALSE(find<QGroupBox>(u"printToFileGroup"_s)->isChecked());
    // With print-to-file off, every file control starts disabled and the open-file box starts
    // unchecked.
    EXPECT_FALSE(find<QComboBox>(u"fileFormatList"_s)->isEnabled());
    EXPECT_FALSE(find<QLineEdit>(u"fileNameField"_s)->isEnabled());
    EXPECT_FALSE(find<QPushButton>(u"browseButton"_s)->isEnabled());
    EXPECT_FALSE(find<QCheckBox>(u"openFileBox"_s)->isEnabled());
    EXPECT_FALSE(find<QCheckBox>(u"openFileBox"_s)->isChecked());
    EXPECT_EQ(find<QComboBox>(u"fileFormatList"_s)->currentText(), u"PDF Arquivo"_s);
    // The default name is Report.pdf in the documents folder, matching PDF as the format chosen at
    // start.
    EXPECT_EQ(fileName(), inDocuments(u"Report.pdf"_s));
}

// A desktop without a documents folder: the default name must still be one
// that "OK" takes, not a folder the user cannot see.
TEST_F(PrintDialogTest, WithoutADocumentsFolderFilesGoToTheHomeFolder) {
    ASSERT_TRUE(QDir(m_documents).removeRecursively());
    open(builtInDefinition());
    // The fallback is the home folder itself, joined with '/'.
    EXPECT_EQ(fileName(), home() + u"/Report.pdf"_s);
}

TEST_F(PrintDialogTest, ListsTheArchiveFirstOnlyWhenAllowed) {
    auto* list = find<QComboBox>(u"fileFormatList"_s);
    // With the archive allowed the list holds one entry more than without it, and the archive
    // entry comes first.
    EXPECT_EQ(list->count(), 18);
    EXPECT_EQ(list->itemText(0), u"Arquivo de relatório"_s);

    LabelDefinition definition = builtInDefinition();
    definition.printSettings.allowPrintToArchive = false;
    open(definition);
    list = find<QComboBox>(u"fileFormatList"_s);
    EXPECT_EQ(list->count(), 17);
    EXPECT_EQ(list->itemText(0), u"Arquivo texto"_s);
    // Removing the archive entry does not change the starting choice: PDF is still selected.
    EXPECT_EQ(list->currentText(), u"PDF Arquivo"_s);
}

struct FormatCase {
    const char* name;
    QStringList formats; // chosen one after another
    QString shown;       // in the documents folder
};

// Each case chooses its formats in order with print-to-file on and expects the name then shown.
// The archive has its own base name; a text format leaves the current name and extension as they
// are, yet a format chosen after a text one still applies its own extension; leaving the archive
// brings back the report name with the new format's extension.
const FormatCase formatCases[] = {
    {"ArchiveHasItsOwnName", {u"ArchiveFile"_s}, u"ReportArchive.raf"_s},
    {"RtfTakesItsExtension", {u"RTF"_s}, u"Report.rtf"_s},
    {"TextKeepsTheName", {u"TextFile"_s}, u"Report.pdf"_s},
    {"AfterTextTheExtensionChanges", {u"ReportTextFile"_s, u"XlsxData"_s}, u"Report.xlsx"_s},
    {"BackFromTheArchive", {u"ArchiveFile"_s, u"JPEG"_s}, u"Report.jpg"_s},
};

// Combines the fixture with a FormatCase parameter, so each case runs on a freshly opened dialog.
class PrintDialogFormat : public PrintDialogTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(PrintDialogFormat, ShowsTheNameForTheFormat) {
    find<QGroupBox>(u"printToFileGroup"_s)->setChecked(true);
    for (const QString& format : GetParam().formats)
        chooseFormat(format);
    EXPECT_EQ(fileName(), inDocuments(GetParam().shown));
}

// Each test is named after its case's name field, so a failure identifies the case.
INSTANTIATE_TEST_SUITE_P(PrintDialog, PrintDialogFormat, testing::ValuesIn(formatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two names are kept, one for the archive and one for all other formats. Trace: mine.pdf is typed
// and the archive shows its default name; kept.raf is typed there; RTF brings back mine with the
// rtf extension; returning to the archive shows kept.raf again.
TEST_F(PrintDialogTest, RemembersTheArchiveNameApart) {
    printToFile(u"/tmp/mine.pdf"_s);
    chooseFormat(u"ArchiveFile"_s);
    EXPECT_EQ(fileName(), inDocuments(u"ReportArchive.raf"_s));
    typeInto(find<QLineEdit>(u"fileNameField"_s), u"/tmp/kept.raf"_s);
    chooseFormat(u"RTF"_s);
    EXPECT_EQ(fileName(), u"/tmp/mine.rtf"_s);
    chooseFormat(u"ArchiveFile"_s);
    EXPECT_EQ(fileName(), u"/tmp/kept.raf"_s);
}

// The open-file box is enabled only while printing to a file in a format other than the archive.
// Turning the group off disables the box but keeps it checked, so the request still has openFile
// once the group is on again.
TEST_F(PrintDialogTest, OpensOnlyFilesOtherThanTheArchive) {
    auto* openFile = find<QCheckBox>(u"openFileBox"_s);
    find<QGroupBox>(u"printToFileGroup"_s)->setChecked(true);
    EXPECT_TRUE(openFile->isEnabled());
    chooseFormat(u"ArchiveFile"_s);
    EXPECT_FALSE(openFile->isEnabled());
    chooseFormat(u"PNG"_s);
    openFile->setChecked(true);
    find<QGroupBox>(u"printToFileGroup"_s)->setChecked(false);
    EXPECT_FALSE(openFile->isEnabled());
    find<QGroupBox>(u"printToFileGroup"_s)->setChecked(true);
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_TRUE(m_dialog->request().openFile);
    EXPECT_EQ(m_dialog->request().formatName, u"PNG"_s);
}

// Declared ahead because each RefusalCase action takes the fixture it runs in.
class PrintDialogRefusal;

struct RefusalCase {
    const char* name;
    std::function<void(PrintDialogRefusal&)> act;
    QString text;
    QMessageBox::Icon icon;
};

class PrintDialogRefusal : public PrintDialogTest, public testing::WithParamInterface<RefusalCase> {
public:
    void typePages(const QString& pages) { typeInto(find<QLineEdit>(u"pagesField"_s), pages); }
    void fileNamed(const QString& name) { printToFile(name); }
    void fileInDocuments(const QString& name) { printToFile(inDocuments(name)); }
    // Creates a folder, used to put a folder at the path the file name points to.
    void folderInDocuments(const QString& name) { QDir(m_documents).mkpath(name); }
};

// Each case leaves the dialog in a state that OK must refuse with a plain, OK-only box: a page
// list that names no page, a blank name, a path whose folder does not exist, and a name taken by a
// folder.
const RefusalCase refusalCases[] = {
    {"ListedPagesNameNone", [](PrintDialogRefusal& test) { test.typePages(u"0, x"_s); },
     u"Nenhuma página informada."_s, QMessageBox::NoIcon},
    {"NoFileName", [](PrintDialogRefusal& test) { test.fileNamed(u" "_s); },
     u"Por favor especifique o arquivo antes de continuar."_s, QMessageBox::NoIcon},
    {"FolderMissing",
     [](PrintDialogRefusal& test) { test.fileInDocuments(u"nowhere/Report.pdf"_s); },
     u"Especifique um arquivo de caminho válido"_s, QMessageBox::NoIcon},
    {"FolderByTheName",
     [](PrintDialogRefusal& test) {
         // The folder is made before the name is typed, so it exists when OK checks the path.
         test.folderInDocuments(u"taken.pdf"_s);
         test.fileInDocuments(u"taken.pdf"_s);
     },
     u"Especifique um arquivo de caminho válido"_s, QMessageBox::NoIcon},
};

TEST_P(PrintDialogRefusal, SaysWhyAndStaysOpen) {
    GetParam().act(*this);
    QMessageBox::Icon icon{};
    // Armed before pressOk, because the box appears during the accept call; the icon is captured
    // inside the handler while the box is live.
    const auto seen = answerNextBox([&icon](QMessageBox& box) {
        icon = box.icon();
        pressButton(box, QMessageBox::Ok);
    });
    pressOk();
    EXPECT_EQ(seen->text, GetParam().text);
    EXPECT_EQ(seen->buttons, QStringList{u"OK"_s});
    EXPECT_EQ(icon, GetParam().icon);
    EXPECT_FALSE(accepted());
    // After a refusal the dialog stays shown, so the user can correct the field.
    EXPECT_TRUE(m_dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(PrintDialog, PrintDialogRefusal, testing::ValuesIn(refusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CompletionCase {
    const char* name;
    QString typed;
    QString written;
};

// The PDF extension is added only when the typed name has none. A bare trailing dot gets the
// extension, an extension of its own is kept, and a dot in a folder's name is ignored, so
// v1.2/Etiquetas becomes v1.2/Etiquetas.pdf.
const CompletionCase completionCases[] = {
    {"NoExtension", u"Etiquetas"_s, u"Etiquetas.pdf"_s},
    {"BareDot", u"Etiquetas."_s, u"Etiquetas.pdf"_s},
    {"OwnExtensionKept", u"Etiquetas.dat"_s, u"Etiquetas.dat"_s},
    // A dot in a folder's name is no extension.
    {"DotInTheFolder", u"v1.2/Etiquetas"_s, u"v1.2/Etiquetas.pdf"_s},
};

class PrintDialogCompletion : public PrintDialogTest,
                              public testing::WithParamInterface<CompletionCase> {};

TEST_P(PrintDialogCompletion, GivesTheNameTheFormatsExtension) {
    // Without the v1.2 folder, DotInTheFolder would be refused as a missing folder; the other
    // cases do not use it.
    QDir(m_documents).mkpath(u"v1.2"_s);
    printToFile(inDocuments(GetParam().typed));
    const NoBoxExpected noBox;
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(m_dialog->request().target, PrintTarget::File);
    EXPECT_EQ(m_dialog->request().formatName, u"PDF"_s);
    EXPECT_EQ(m_dialog->request().fileName, inDocuments(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(PrintDialog, PrintDialogCompletion, testing::ValuesIn(completionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintDialogTest, AsksBeforeReplacingAFile) {
    const QString existing = inDocuments(u"Report.pdf"_s);
    writeFile(existing, "old");
    // Typed without an extension, the name completes to the existing Report.pdf, which is what
    // raises the question about replacing it.
    printToFile(inDocuments(u"Report"_s));
    QMessageBox::Icon icon{};
    {
        const auto seen = answerNextBox([&icon](QMessageBox& box) {
            icon = box.icon();
            pressButton(box, QMessageBox::No);
        });
        pressOk();
        EXPECT_EQ(seen->text, existing + u" já existe.\nVocê quer substituí-lo?"_s);
        EXPECT_EQ(seen->buttons, (QStringList{u"Sim"_s, u"Não"_s}));
    }
    // Read after the block, since the handler sets it while the box is showing.
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_FALSE(accepted());

    // Answering Yes lets the dialog accept, with the completed name in the request.
    const auto seen = answerNextBox([](QMessageBox& box) { pressButton(box, QMessageBox::Yes); });
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(m_dialog->request().fileName, existing);
    EXPECT_EQ(readFile(existing), "old"); // the run replaces it, not the dialog
}

TEST_F(PrintDialogTest, CurrentPageIsTheOneShown) {
    // click() toggles the button the way the user would.
    find<QRadioButton>(u"currentPageButton"_s)->click();
    // A file target, so OK is accepted even where no printer is installed;
    // WithoutPrintersSaysSoAndStillWritesFiles shows that a printer target is refused then.
    printToFile(inDocuments(u"a.pdf"_s));
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(m_dialog->request().pages.range, PageRange::Current);
    EXPECT_EQ(m_dialog->request().pages.currentPage, shownPage);
}

TEST_F(PrintDialogTest, TypingPagesChoosesTheList) {
    // Typing into the field is enough to select the listed-pages button.
    typeInto(find<QLineEdit>(u"pagesField"_s), u"1,3,5-12"_s);
    EXPECT_TRUE(find<QRadioButton>(u"listedPagesButton"_s)->isChecked());
    printToFile(inDocuments(u"a.pdf"_s));
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(m_dialog->request().pages.range, PageRange::Listed);
    EXPECT_EQ(m_dialog->request().pages.listedPages, u"1,3,5-12"_s);
}

TEST_F(PrintDialogTest, GivesParityCopiesAndCollation) {
    // Maps each parity row to the PageParity the request must carry for it.
    const struct {
        int row;
        PageParity parity;
    } rows[] = {{0, PageParity::All}, {1, PageParity::Odd}, {2, PageParity::Even}};
    auto* parity = find<QComboBox>(u"parityList"_s);
    EXPECT_EQ(parity->itemText(1), u"Páginas impares"_s);
    EXPECT_EQ(parity->itemText(2), u"Páginas pares"_s);
    printToFile(inDocuments(u"a.pdf"_s));
    // Typed rather than set, so the number goes through the spin box's own text parsing.
    typeInto(find<QSpinBox>(u"copiesField"_s), u"12"_s);
    find<QCheckBox>(u"collateBox"_s)->setChecked(true);
    // The same dialog is accepted once per row; only the parity changes between rounds, and the
    // copies and collation must hold each time.
    for (const auto& row : rows) {
        parity->setCurrentIndex(row.row);
        pressOk();
        ASSERT_TRUE(accepted());
        EXPECT_EQ(m_dialog->request().pages.parity, row.parity);
        EXPECT_EQ(m_dialog->request().pages.copies, 12);
        EXPECT_TRUE(m_dialog->request().pages.collate);
    }
}

TEST_F(PrintDialogTest, CopiesThatAreNoNumberBecomeOneOnLeaving) {
    auto* copies = find<QSpinBox>(u"copiesField"_s);
    // A non-number, an empty field and zero all become 1 once focus leaves; the value is set back
    // to 7 each round, so the change to 1 is visible.
    for (const QString& typed : {u"abc"_s, u""_s, u"0"_s}) {
        copies->setValue(7);
        typeInto(copies, typed);
        // A synthesized focus-out stands in for tabbing away and works without the window having
        // focus.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(copies, &leave);
        EXPECT_EQ(copies->text(), u"1"_s) << typed.toStdString();
        EXPECT_EQ(copies->value(), 1) << typed.toStdString();
    }
    // Keys past the third digit are dropped, so typing 12345 shows 123.
    typeInto(copies, u"12345"_s);
    EXPECT_EQ(copies->text(), u"123"_s);
}

TEST_F(PrintDialogTest, CollationPictureFollowsTheBox) {
    auto* picture = find<CollationPicture>(u"collationPicture"_s);
    // Grabbing before and after checks that the drawing itself changes, not only the flag.
    const QImage uncollated = picture->grab().toImage();
    find<QCheckBox>(u"collateBox"_s)->setChecked(true);
    EXPECT_TRUE(picture->isCollated());
    EXPECT_NE(picture->grab().toImage(), uncollated);
}

TEST_F(PrintDialogTest, WithoutPrintersSaysSoAndStillWritesFiles) {
    // An empty printer list, whatever is installed on the machine.
    open(builtInDefinition(), {});
    EXPECT_EQ(find<QLabel>(u"noPrinterText"_s)->text(),
              u"Não há impressoras conectadas ao seu computador."_s);
    // The printer controls are left out entirely, not merely disabled.
    EXPECT_EQ(m_dialog->findChild<QComboBox*>(u"printerList"_s), nullptr);
    EXPECT_EQ(m_dialog->findChild<QPushButton*>(u"propertiesButton"_s), nullptr);
    // With the printer controls gone, no caption may show a raw '&': a label containing one must
    // have a buddy, so the '&' works as a mnemonic.
    for (const QLabel* label : m_dialog->findChildren<QLabel*>()) {
        EXPECT_TRUE(!label->text().contains(u'&') || label->buddy())
            << "a caption that shows its \"&\": " << label->text().toStdString();
    }
    {
        QMessageBox::Icon icon{};
        const auto seen = answerNextBox([&icon](QMessageBox& box) {
            icon = box.icon();
            pressButton(box, QMessageBox::Ok);
        });
        // The printer target is still chosen, so OK is refused with a warning.
        pressOk();
        EXPECT_EQ(seen->text, u"Não há impressoras conectadas ao seu computador."_s);
        EXPECT_EQ(icon, QMessageBox::Warning);
        EXPECT_FALSE(accepted());
    }
    // Switching to a file lets the same dialog accept.
    printToFile(inDocuments(u"a.pdf"_s));
    pressOk();
    EXPECT_TRUE(accepted());
}

TEST_F(PrintDialogTest, WithPrintersTheDefaultIsChosen) {
    // The result depends on the machine's printers, so the test is skipped when no default printer
    // exists.
    if (QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "no default printer is installed here";
    auto* list = find<QComboBox>(u"printerList"_s);
    EXPECT_EQ(list->currentText(), QPrinterInfo::defaultPrinterName());
    EXPECT_EQ(list->count(), QPrinterInfo::availablePrinters().size());
    EXPECT_EQ(m_dialog->findChild<QLabel*>(u"noPrinterText"_s), nullptr);
    EXPECT_EQ(find<QLabel>(u"printerWhere"_s)->text(), QPrinterInfo::defaultPrinter().location());
    const NoBoxExpected noBox;
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(m_dialog->request().target, PrintTarget::Printer);
    EXPECT_EQ(m_dialog->request().printerSetup, builtInDefinition().printerSetup)
        << "the default printer left chosen is the report's \"Default\": nothing changed";
}

TEST_F(PrintDialogTest, PropertiesChooseThePaper) {
    // Letter is looked for among the default printer's supported sizes; the test is skipped when
    // it is not found.
    const QList<QPageSize> sizes = QPrinterInfo::defaultPrinter().supportedPageSizes();
    const auto letter = std::ranges::find_if(
        sizes, [](const QPageSize& size) { return size.id() == QPageSize::Letter; });
    if (letter == sizes.end())
        GTEST_SKIP() << "no default printer that takes Letter paper is installed here";
    // Queued on a zero timer, so it runs inside the properties dialog's modal loop once click()
    // opens it; it picks Letter by name and accepts.
    QTimer::singleShot(0, [name = letter->name()] {
        auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(properties, nullptr);
        auto* papers = properties->findChild<QComboBox*>(u"paperList"_s);
        ASSERT_NE(papers, nullptr);
        papers->setCurrentIndex(papers->findText(name));
        properties->accept();
    });
    find<QPushButton>(u"propertiesButton"_s)->click();
    pressOk();
    ASSERT_TRUE(accepted());
    const PrinterSetup& setup = m_dialog->request().printerSetup;
    EXPECT_EQ(setup.paperName, letter->name());
    EXPECT_EQ(setup.paperSize, 1); // Windows' code for Letter
    // Letter is 8.5 by 11 inches, which is 215.9 by 279.4 mm in micrometres.
    EXPECT_EQ(setup.paperWidth, 215900_um);
    EXPECT_EQ(setup.paperHeight, 279400_um);
}

TEST_F(PrintDialogTest, AskingGivesNothingWhenCancelled) {
    // The fixture's dialog is dropped, so the one askForPrint opens is the active modal widget.
    m_dialog.reset();
    // Runs once the modal loop is under way and presses Escape to cancel.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Cancelling yields an empty optional rather than a request.
    EXPECT_FALSE(askForPrint(builtInDefinition(), 0, nullptr).has_value());
}

} // namespace
} // namespace zimbrel::test
