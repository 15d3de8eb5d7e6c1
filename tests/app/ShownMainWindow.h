#pragma once

#include "app/MainWindow.h"

#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace zimbrel::test {

// The main window shown and active, for tests that drive it as a person
// would.
class ShownMainWindow : public testing::Test {
protected:
    void SetUp() override {
        m_form = std::make_unique<MainWindow>();
        m_form->show();
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }

    template <typename Widget = QWidget> Widget* child(const QString& name) const {
        auto* widget = m_form->findChild<Widget*>(name);
        EXPECT_TRUE(widget) << name.toStdString();
        return widget;
    }

    std::unique_ptr<MainWindow> m_form;
};

} // namespace zimbrel::test
