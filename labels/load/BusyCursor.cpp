/*
 * m_shown pairs each override set with one restore, so pause and resume may be called repeatedly
 * without unbalancing the application's cursor stack.
 */
#include "BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace zimbrel {

BusyCursor::BusyCursor(bool show)
    : m_show(show && qGuiApp) {
    resume();
}

BusyCursor::~BusyCursor() {
    pause();
}

void BusyCursor::pause() {
    if (!m_shown)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_shown = false;
}

void BusyCursor::resume() {
    if (!m_show || m_shown)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_shown = true;
}

} // namespace zimbrel
