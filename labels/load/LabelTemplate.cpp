/*
 * Finds the label template on disk and loads it into a LabelDefinition. labelTemplatePath prefers
 * the data folder and falls back to installed copies. loadLabelTemplate parses the file, checks
 * its root class and reads it into a fresh definition, which replaces the target only after the
 * whole read has succeeded.
 */
#include "LabelTemplate.h"

#include "BusyCursor.h"
#include "DefinitionReader.h"
#include "core/DataFolder.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/template/TemplateError.h"
#include "labels/template/TemplateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

const QString templateName = u"Vantoro/Zimbrel/ETQ01.rtm"_s;

// An unset or empty XDG_DATA_DIRS falls back to the XDG default list, and relative entries are
// dropped. The folder beside the executable is added only when an application object exists,
// because applicationDirPath needs one.
QStringList installedFolders() {
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = u"/usr/local/share/:/usr/share/"_s;
    QStringList folders;
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            folders.append(dir);
    }
    if (QCoreApplication::instance())
        folders.append(QCoreApplication::applicationDirPath() + u"/../share"_s);
    return folders;
}

} // namespace

QString labelTemplatePath() {
    const QString own = dataFolder() + u"/ETQ01.rtm"_s;
    if (QFileInfo(own).isFile())
        return own;
    for (const QString& folder : installedFolders()) {
        const QString installed = QDir::cleanPath(folder + u'/' + templateName);
        if (QFileInfo(installed).isFile())
            return installed;
    }
    return own;
}

void loadLabelTemplate(LabelDefinition& target, const QString& path, TemplateFaultHandler& faults,
                       const std::function<void()>& discardPages) {
    // This is set before any check, so the target records the requested path even when the load
    // then throws.
    target.templateReference.fileName = path;
    if (!QFileInfo(path).isFile())
        throw TemplateError(u"Arquivo não encontrado: "_s + path);

    BusyCursor cursor(target.templateReference.showBusyCursor);
    const TemplateObject report = loadTemplateFile(path);
    if (report.className.compare(u"TppReport"_s, Qt::CaseInsensitive) != 0)
        throw TemplateError(u"Formato de matriz inválido"_s);

    // What a report holds before its file sets anything: the defaults, the
    // window's pipeline, and the settings a template never changes.
    LabelDefinition loaded;
    loaded.dataPipeline = builtInPipeline();
    // Reading into a local definition leaves target untouched if the reader throws. The two lines
    // after it carry over the settings that the file does not decide.
    DefinitionReader(faults, cursor).read(report, loaded);
    loaded.printSettings.modalPreview = target.printSettings.modalPreview;
    loaded.templateReference = target.templateReference;

    target = std::move(loaded);
    if (discardPages)
        discardPages();
}

} // namespace zimbrel
