/*
 * Builds the navigator's ten tool buttons from a look table indexed by NavigatorButton and lays
 * them out in a row at a fixed size. Each click goes to the matching Register operation inside
 * reportErrors, which shows any thrown error. Which buttons are enabled is recomputed through
 * isNavigatorButtonEnabled whenever the register opens, closes, scrolls, rereads its records or
 * changes state.
 */
#include "RecordNavigator.h"

#include "ConfirmDelete.h"
#include "ErrorBoxes.h"
#include "Pictogram.h"
#include "register/Register.h"

#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

struct ButtonLook {
    const char16_t* picture;
    const char16_t* hint;
};

// Entries must follow the order of allNavigatorButtons, since each is looked up by the button's
// int value; the array size is tied to that list at compile time.
constexpr std::array<ButtonLook, allNavigatorButtons.size()> looks{{
    {u":/pictures/nav-first-16.png", u"Primeiro Registro"},
    {u":/pictures/nav-prior-16.png", u"Registro Anterior"},
    {u":/pictures/nav-next-16.png", u"Próximo Registro"},
    {u":/pictures/nav-last-16.png", u"Último Registro"},
    {u":/pictures/nav-insert-16.png", u"Incluir Registro"},
    {u":/pictures/nav-delete-16.png", u"Excluir Registro"},
    {u":/pictures/nav-edit-16.png", u"Editar Registro"},
    {u":/pictures/nav-post-16.png", u"Gravar Registro"},
    {u":/pictures/nav-cancel-16.png", u"Cancela Editar"},
    {u":/pictures/nav-refresh-16.png", u"Atualiza Dados"},
}};

constexpr int buttonWidth = 72;
constexpr int buttonHeight = 55;
constexpr int hintMilliseconds = 2500;

} // namespace

RecordNavigator::RecordNavigator(Register& data, QWidget* parent)
    : QWidget(parent)
    , m_data(data) {
    setFocusPolicy(Qt::NoFocus);
    for (const NavigatorButton which : allNavigatorButtons) {
        const ButtonLook& look = looks[int(which)];
        auto* button = new QToolButton(this);
        // No button takes the focus, so a click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        // Button index 3 starts at 3 × 72 = 216 pixels.
        button->setGeometry(int(which) * buttonWidth, 0, buttonWidth, buttonHeight);
        button->setIcon(Pictogram::icon(QString::fromUtf16(look.picture), button->palette()));
        button->setIconSize(QSize(16, 16));
        button->setToolTip(QString::fromUtf16(look.hint));
        button->setToolTipDuration(hintMilliseconds);
        connect(button, &QToolButton::clicked, this, [this, which] { click(which); });
        m_buttons[int(which)] = button;
    }

    for (auto signal : {&Register::opened, &Register::closed, &Register::scrolled})
        connect(&data, signal, this, &RecordNavigator::updateButtons);
    connect(&data, &Register::recordsReread, this, &RecordNavigator::updateButtons);
    connect(&data, &Register::stateChanged, this, &RecordNavigator::updateButtons);
    // Sets the first enabled state for a register that may already be open.
    updateButtons();
}

void RecordNavigator::updateButtons() {
    for (const NavigatorButton which : allNavigatorButtons)
        m_buttons[int(which)]->setEnabled(isNavigatorButtonEnabled(m_data, which));
}

void RecordNavigator::click(NavigatorButton which) {
    Register& data = m_data;
    reportErrors(this, [&] {
        switch (which) {
        case NavigatorButton::First:
            return data.first();
        case NavigatorButton::Prior:
            return data.prior();
        case NavigatorButton::Next:
            return data.next();
        case NavigatorButton::Last:
            return data.last();
        case NavigatorButton::Insert:
            return data.insert();
        case NavigatorButton::Delete:
            // Delete asks first; a declined question leaves the record as it is.
            if (confirmDelete(window()))
                data.deleteRecord();
            return;
        case NavigatorButton::Edit:
            return data.edit();
        case NavigatorButton::Post:
            return data.post();
        case NavigatorButton::Cancel:
            return data.cancel();
        case NavigatorButton::Refresh:
            // Refresh calls no register operation.
            return;
        }
    });
}

} // namespace zimbrel
