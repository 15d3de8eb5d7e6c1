/*
 * Shared fixture for the preview tests. open() builds a PreviewWindow over a ScriptedRecords
 * source with the built-in definition, shows and activates it, and collects each error the window
 * reports into m_errors. An optional script sets failures or holds on the records before the
 * window exists to read them. settle() waits until there is a page and production has stopped. The
 * accessors find widgets and actions by object name and record a failure, then return null, when a
 * name is missing.
 */
#pragma once

#include "ScriptedRecords.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/ui/PageView.h"
#include "labels/ui/PreviewPlacement.h"
#include "labels/ui/PreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>

namespace zimbrel::test {

// A preview window over numbered children, shown as the print command
// shows it, with the errors it reported.
class PreviewTest : public testing::Test {
public:
    // Each preview starts where a first one would.
    void SetUp() override { QFile::remove(previewPlacementPath()); }
    // Held records are released before the window is destroyed, so a producer stopped at a hold
    // can move on.
    void TearDown() override {
        m_records->letGo();
        m_window.reset();
    }

    void open(int children, std::function<void(ScriptedRecords&)> script = {}) {
        m_records = std::make_unique<ScriptedRecords>(children);
        if (script)
            script(*m_records);
        m_window = std::make_unique<PreviewWindow>(
            builtInDefinition(), *m_records, [this](QWidget*, const std::exception& error) {
                m_errors.append(QString::fromStdString(error.what()));
            });
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
    void openAndSettle(int children) {
        open(children);
        settle();
    }
    // Requiring a page as well as idleness keeps the wait from passing before production has
    // begun.
    void settle() {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return !m_window->producer().pages().isEmpty() &&
                       !m_window->producer().isProducing();
            },
            20000));
    }

    // EXPECT_TRUE records a non-fatal failure naming the missing object; the null pointer is still
    // returned to the caller.
    template <typename Child = QObject> Child* child(const QString& name) const {
        auto* found = m_window->findChild<Child*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    QAction* command(const QString& name) const { return child<QAction>(name); }
    void trigger(const QString& name) const { command(name)->trigger(); }
    PageView& view() const { return *child<PageView>(QStringLiteral("pageView")); }
    QString status() const { return child<QLabel>(QStringLiteral("previewStatus"))->text(); }
    QString closeText() const { return command(QStringLiteral("closeCommand"))->text(); }
    // Page numbers as the user counts them.
    int pageInView() const { return view().currentPage() + 1; }

    // Selecting everything first makes the typed text replace the field's contents, and Return
    // commits it.
    void typeInto(const QString& field, const QString& text) {
        auto* edit = child<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(m_window.get(), Qt::Key(key), modifiers);
    }

    std::unique_ptr<ScriptedRecords> m_records;
    std::unique_ptr<PreviewWindow> m_window;
    QStringList m_errors;
};

} // namespace zimbrel::test
