/*
 * Keeps one line edit and one register field in step: register signals redisplay the field, a
 * user's change starts editing and marks the text modified, and the focus leaving or a hand-over
 * request writes the text back. m_field stays -1 until the register opens and the name is looked
 * up; while it is -1 the control shows empty text and writes nothing. Every redisplay clears the
 * modified mark.
 */
#include "FieldDataLink.h"

#include "ErrorBoxes.h"
#include "register/Register.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zimbrel {

// The link is a child of the editor, so it is deleted along with it.
FieldDataLink::FieldDataLink(Register& data, QString fieldName, QLineEdit* editor)
    : QObject(editor)
    , m_data(data)
    , m_fieldName(std::move(fieldName))
    , m_editor(editor)
    , m_display([editor](const QString& text) { editor->setText(text); }) {
    connect(&data, &Register::opened, this, &FieldDataLink::bind);
    connect(&data, &Register::closed, this, &FieldDataLink::showField);
    connect(&data, &Register::scrolled, this, &FieldDataLink::showField);
    connect(&data, &Register::recordsReread, this, &FieldDataLink::showField);
    // Only a change of this link's own field redraws it.
    connect(&data, &Register::fieldChanged, this, [this](int field) {
        if (field == m_field)
            showField();
    });
    connect(&data, &Register::handOverRequested, this, &FieldDataLink::writeField);
    connect(editor, &QLineEdit::textEdited, this, &FieldDataLink::noteUserChange);
    editor->installEventFilter(this);
    // A register opened before the control was built never sends it opened, so it binds now.
    if (data.isActive())
        bind();
}

void FieldDataLink::setDisplay(std::function<void(const QString&)> display) {
    m_display = std::move(display);
    showField();
}

void FieldDataLink::bind() {
    m_field = m_data.fieldIndex(m_fieldName);
    // An unknown field name leaves m_field at -1 and sends no width.
    if (m_field >= 0)
        Q_EMIT fieldBound(m_data.fields()[m_field].width);
    showField();
}

void FieldDataLink::showField() {
    const Register& data = m_data;
    m_modified = false;
    m_display(data.isActive() && m_field >= 0 ? data.value(m_field) : QString());
}

void FieldDataLink::noteUserChange() {
    if (m_data.state() == DatasetState::Browsing)
        startEditing();
    m_modified = true;
}

// Starting an edit makes every bound control show the record anew; the
// user's text and cursor are kept across that.
void FieldDataLink::startEditing() {
    const QString text = m_editor->text();
    const int cursor = m_editor->cursorPosition();
    try {
        m_data.edit();
    } catch (const std::exception& error) {
        // On failure the stored value replaces the user's text before the error box shows.
        showField();
        showStandardError(m_editor, error);
        return;
    }
    m_editor->setText(text);
    m_editor->setCursorPosition(cursor);
}

bool FieldDataLink::writeField() {
    if (!m_modified || m_field < 0)
        return true;
    // On failure the mark is set again and the focus returns with all text selected, so the text
    // stays pending; false tells the caller the hand-over failed.
    m_modified = false;
    try {
        m_data.setValue(m_field, m_editor->text());
    } catch (const std::exception& error) {
        m_modified = true;
        showStandardError(m_editor, error);
        m_editor->setFocus();
        m_editor->selectAll();
        return false;
    }
    return true;
}

bool FieldDataLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        showField();
        m_editor->selectAll();
        // Esc is consumed here, so it goes no further than the edit.
        return true;
    }
    // Only a move of the focus to another control of the window leaves the
    // input; a popup or another window taking the focus does not.
    if (watched == m_editor && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            writeField();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zimbrel
