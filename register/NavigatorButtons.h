#pragma once

#include <array>

namespace zimbrel {

class Register;

// The record navigator's buttons, left to right.
enum class NavigatorButton {
    First,
    Prior,
    Next,
    Last,
    Insert,
    Delete,
    Edit,
    Post,
    Cancel,
    Refresh
};

inline constexpr std::array allNavigatorButtons{
    NavigatorButton::First,  NavigatorButton::Prior,   NavigatorButton::Next, NavigatorButton::Last,
    NavigatorButton::Insert, NavigatorButton::Delete,  NavigatorButton::Edit, NavigatorButton::Post,
    NavigatorButton::Cancel, NavigatorButton::Refresh,
};

// Whether the button is enabled for the register as it stands.
bool isNavigatorButtonEnabled(const Register& data, NavigatorButton button);

} // namespace zimbrel
