#pragma once

#include "FormatFileNames.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zimbrel {

class PageOutput;
struct PrintSettings;

// "Imprimir para arquivo": switches printing to a file and holds the file's
// format and name, and whether the file is opened once written.
class FileOutputGroup : public QGroupBox {
public:
    explicit FileOutputGroup(const PrintSettings& settings, QWidget* parent = nullptr);

    bool printsToFile() const { return isChecked(); }
    const PageOutput& chosenFormat() const;
    QString typedName() const;
    bool opensFile() const;

private:
    void changeFormat();
    void enableOpenFile();
    void browse();

    QList<const PageOutput*> m_formats; // in the list's order
    FormatFileNames m_names;
    const PageOutput* m_shownFormat = nullptr;
    QComboBox* m_formatList = nullptr;
    QLineEdit* m_nameField = nullptr;
    QCheckBox* m_openFile = nullptr;
};

} // namespace zimbrel
