/*
 * Builds the checkable print-to-file group from the print settings: a format list, a name field
 * with a browse button, and an open-file box. The format on show is tracked in m_shownFormat. When
 * the list changes, the name typed for the old format is handed to FormatFileNames before the new
 * format's name is fetched. The open-file box is enabled only while the group is checked and the
 * format is not the archive, and opensFile requires both.
 */
#include "FileOutputGroup.h"

#include "labels/definition/PrintSettings.h"
#include "labels/output/FileFormats.h"
#include "labels/output/StoredFileName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// Keeps the order of fileFormats and drops the archive unless the settings allow it, so the list's
// indexes match m_formats.
QList<const PageOutput*> offeredFormats(bool withArchive) {
    QList<const PageOutput*> formats;
    for (const auto& format : fileFormats()) {
        if (withArchive || !isArchive(*format))
            formats.append(format.get());
    }
    return formats;
}

} // namespace

FileOutputGroup::FileOutputGroup(const PrintSettings& settings, QWidget* parent)
    : QGroupBox(u"Imprimir para arquivo"_s, parent)
    , m_formats(offeredFormats(settings.allowPrintToArchive))
    , m_names(resolveStoredFileName(settings.textFileName),
              resolveStoredFileName(settings.archiveFileName)) {
    setObjectName(u"printToFileGroup"_s);
    // The check box in the title enables the group's controls.
    setCheckable(true);
    setChecked(false);

    m_formatList = new QComboBox(this);
    m_formatList->setObjectName(u"fileFormatList"_s);
    // Falls back to the first format when none matches the default type; when several match, the
    // last one wins.
    int preselected = 0;
    for (const PageOutput* format : std::as_const(m_formats)) {
        if (format->formatName() == settings.defaultFileDeviceType)
            preselected = m_formatList->count();
        m_formatList->addItem(format->listText(), format->formatName());
    }
    m_formatList->setCurrentIndex(preselected);
    // This is set before the name field is made because nameFor needs the shown format; m_formats
    // must not be empty here.
    m_shownFormat = m_formats[preselected];

    m_nameField = new QLineEdit(m_names.nameFor(*m_shownFormat), this);
    m_nameField->setObjectName(u"fileNameField"_s);
    auto* browse = new QPushButton(u"..."_s, this);
    browse->setObjectName(u"browseButton"_s);
    m_openFile = new QCheckBox(u"Abrir arquivo"_s, this);
    m_openFile->setObjectName(u"openFileBox"_s);
    m_openFile->setChecked(settings.openFile);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(u"Tipo"_s + u':', this), 0, 0);
    layout->addWidget(m_formatList, 0, 1, 1, 2);
    layout->addWidget(new QLabel(u"Onde"_s + u':', this), 1, 0);
    layout->addWidget(m_nameField, 1, 1);
    layout->addWidget(browse, 1, 2);
    layout->addWidget(m_openFile, 2, 1, 1, 2);
    layout->setColumnStretch(1, 1);

    // currentIndexChanged is connected only after setCurrentIndex, so the preselection does not
    // reach changeFormat while m_nameField is still null.
    connect(m_formatList, &QComboBox::currentIndexChanged, this, &FileOutputGroup::changeFormat);
    connect(browse, &QPushButton::clicked, this, &FileOutputGroup::browse);
    connect(this, &QGroupBox::toggled, this, &FileOutputGroup::enableOpenFile);
    // Here the shown and chosen formats are the same, so this stores the field's text back as that
    // format's name. It also sets the open-file box's enabled state for the still unchecked group.
    changeFormat();
}

// The list position indexes m_formats, which relies on both having been filled in the same order.
const PageOutput& FileOutputGroup::chosenFormat() const {
    return *m_formats[m_formatList->currentIndex()];
}

QString FileOutputGroup::typedName() const {
    return m_nameField->text();
}

// A disabled box counts as not opening even when checked, so an archive format or an unchecked
// group never opens the file.
bool FileOutputGroup::opensFile() const {
    return m_openFile->isEnabled() && m_openFile->isChecked();
}

void FileOutputGroup::changeFormat() {
    m_names.remember(m_nameField->text(), *m_shownFormat);
    m_shownFormat = &chosenFormat();
    m_nameField->setText(m_names.nameFor(*m_shownFormat));
    enableOpenFile();
}

void FileOutputGroup::enableOpenFile() {
    // No other program opens an archive.
    m_openFile->setEnabled(isChecked() && !isArchive(*m_shownFormat));
}

void FileOutputGroup::browse() {
    QFileDialog dialog(this, title());
    dialog.setObjectName(u"fileDialog"_s);
    // Ours rather than the desktop's, the same everywhere and drivable.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The filter takes the form "list text (*.ext)", and setDefaultSuffix adds the extension when
    // the chosen name has none.
    dialog.setNameFilter(chosenFormat().listText() + u" (*."_s + chosenFormat().defaultExtension() +
                         u')');
    dialog.setDefaultSuffix(chosenFormat().defaultExtension());
    dialog.selectFile(m_nameField->text());
    // A cancelled dialog leaves the typed name unchanged.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        m_nameField->setText(dialog.selectedFiles().constFirst());
}

} // namespace zimbrel
