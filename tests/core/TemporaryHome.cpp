/*
 * Gives each test its own HOME, XDG data and config homes and TMPDIR inside a fresh temporary
 * folder. SetUp saves the previous values and TearDown puts them back. Small file helpers let
 * tests write inputs and compare results.
 */
#include "TemporaryHome.h"

#include "core/DataFolder.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {

namespace {

const char* const variables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR"};

} // namespace

void TemporaryHome::SetUp() {
    ASSERT_TRUE(m_root.isValid());
    // Values are saved before any change. qgetenv gives a null array for an unset variable, and
    // TearDown uses that to unset it again rather than set it empty.
    for (const char* name : variables)
        m_saved.append({name, qgetenv(name)});
    // The "tmp" folder must exist because TMPDIR points at it.
    for (const QString& folder : {u"home"_s, u"tmp"_s})
        QDir(root()).mkpath(folder);
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home() + u"/.local/share"_s));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home() + u"/.config"_s));
    qputenv("TMPDIR", QFile::encodeName(root() + u"/tmp"_s));
}

void TemporaryHome::TearDown() {
    for (const auto& [name, value] : m_saved) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

QString TemporaryHome::home() const {
    return root() + u"/home"_s;
}

QString TemporaryHome::dataPath() const {
    return dataFilePath();
}

QString TemporaryHome::filesIn(const QString& folder) {
    // Lists file names only, hidden ones included, joined by commas in QDir's default name order,
    // for example "Report-1.png,Report.png".
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).join(u',');
}

QByteArray TemporaryHome::readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TemporaryHome::writeFile(const QString& path, const QByteArray& bytes) {
    // Creates the parent folders first; section with -2 keeps everything before the last slash.
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace zimbrel::test
