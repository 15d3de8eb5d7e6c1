#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zimbrel::test {

// Points HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and TMPDIR into a fresh
// temporary folder for one test, and back afterwards.
class TemporaryHome : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString root() const { return m_root.path(); }
    QString home() const;
    // Where the data file goes: $XDG_DATA_HOME/Vantoro/Zimbrel/Dados.xml.
    QString dataPath() const;

public:
    // Files in a folder, "" when the folder is empty or missing.
    static QString filesIn(const QString& folder);

    static QByteArray readFile(const QString& path);
    static void writeFile(const QString& path, const QByteArray& bytes);

private:
    QTemporaryDir m_root;
    QList<std::pair<const char*, QByteArray>> m_saved;
};

} // namespace zimbrel::test
