/*
 * Decides which record-navigator buttons can be pressed from the register's active flag, state and
 * start and end flags; a closed register disables every button.
 */
#include "NavigatorButtons.h"

#include "Register.h"

namespace zimbrel {

bool isNavigatorButtonEnabled(const Register& data, NavigatorButton button) {
    if (!data.isActive())
        return false;
    const bool editing =
        data.state() == DatasetState::Editing || data.state() == DatasetState::Inserting;
    switch (button) {
    case NavigatorButton::First:
    case NavigatorButton::Prior:
        return !data.atStart();
    case NavigatorButton::Next:
    case NavigatorButton::Last:
        return !data.atEnd();
    case NavigatorButton::Insert:
        return true;
    case NavigatorButton::Delete:
        // Both flags are set together only while the register is empty, so Delete is disabled only
        // then.
        return !(data.atStart() && data.atEnd());
    case NavigatorButton::Edit:
        return data.state() == DatasetState::Browsing;
    case NavigatorButton::Post:
    case NavigatorButton::Cancel:
        return editing;
    case NavigatorButton::Refresh:
        // There is no source to reload the register from.
        return false;
    }
    return false;
}

} // namespace zimbrel
