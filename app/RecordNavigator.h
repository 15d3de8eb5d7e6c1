#pragma once

#include "register/NavigatorButtons.h"

#include <QWidget>

#include <array>

class QToolButton;

namespace zimbrel {

class Register;

// The record navigator: ten buttons side by side that move through and edit
// the register, enabled as the register's state allows. It never takes the
// keyboard focus.
class RecordNavigator : public QWidget {
    Q_OBJECT

public:
    RecordNavigator(Register& data, QWidget* parent);

    QToolButton* button(NavigatorButton which) const { return m_buttons[int(which)]; }

private:
    void updateButtons();
    void click(NavigatorButton which);

    Register& m_data;
    std::array<QToolButton*, allNavigatorButtons.size()> m_buttons{};
};

} // namespace zimbrel
