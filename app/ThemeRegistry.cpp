/*
 * Loads themes from the JSON files in the given folders and finds them by name. Folders are read
 * in the order given, and each folder's *.json files in name order. A file yields a Theme only if
 * it opens and has a non-empty name; unreadable or unnamed files are skipped without notice.
 */
#include "ThemeRegistry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// A missing role or a short array gives 0 for each absent component: [10, 20] becomes (10, 20, 0),
// since out-of-range entries are undefined and convert to 0.
QColor colour(const QJsonObject& colours, const QString& role) {
    const QJsonArray rgb = colours.value(role).toArray();
    return QColor(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt());
}

std::optional<Theme> readTheme(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Invalid JSON or a document that is not an object becomes an empty object. Its name is then
    // empty, so the file is skipped.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const QString name = object.value(u"name"_s).toString();
    if (name.isEmpty())
        return std::nullopt;
    const QJsonObject colours = object.value(u"colours"_s).toObject();
    return Theme{name,
                 colour(colours, u"window"_s),
                 colour(colours, u"base"_s),
                 colour(colours, u"button"_s),
                 colour(colours, u"buttonPressed"_s),
                 colour(colours, u"highlight"_s),
                 colour(colours, u"buttonText"_s),
                 colour(colours, u"windowText"_s),
                 colour(colours, u"text"_s),
                 colour(colours, u"highlightedText"_s)};
}

} // namespace

ThemeRegistry::ThemeRegistry(QStringList folders) {
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& entry : dir.entryList({u"*.json"_s}, QDir::Files, QDir::Name)) {
            if (auto theme = readTheme(dir.filePath(entry)))
                m_themes.append(*theme);
        }
    }
}

std::optional<Theme> ThemeRegistry::find(const QString& name) const {
    // The first case-insensitive match wins. With duplicate names, the theme from the earlier
    // folder, or the earlier file name within a folder, is returned.
    for (const Theme& theme : m_themes) {
        if (theme.name.compare(name, Qt::CaseInsensitive) == 0)
            return theme;
    }
    return std::nullopt;
}

} // namespace zimbrel
