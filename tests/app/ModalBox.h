#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLayout>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zimbrel::test {

// The texts a message box showed before it was answered.
struct SeenBox {
    QString objectName;
    QString title;
    QString text;
    QStringList buttons;
};

namespace detail {

struct BoxWatch {
    std::function<void(QMessageBox&)> answer;
    QDeadlineTimer deadline;
    SeenBox seen;
    bool answered = false;
    bool stopped = false;
};

// Looks for the box until it comes, the watch is stopped or its time is up,
// so that a box that never came is not looked for in the tests after.
inline void watchForBox(const std::shared_ptr<BoxWatch>& watch) {
    if (watch->stopped || watch->deadline.hasExpired())
        return;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        QTimer::singleShot(10, [watch] { watchForBox(watch); });
        return;
    }
    watch->seen.objectName = box->objectName();
    watch->seen.title = box->windowTitle();
    watch->seen.text = box->text();
    // Left to right, as the box shows them.
    box->layout()->activate();
    QList<QAbstractButton*> buttons = box->buttons();
    std::ranges::sort(buttons, {}, [box](const QAbstractButton* button) {
        return button->mapTo(box, QPoint()).x();
    });
    for (const QAbstractButton* button : buttons)
        watch->seen.buttons << button->text().remove(u'&');
    watch->answered = true;
    watch->answer(*box);
}

} // namespace detail

// Watches for the next message box while it lives, for the time given.
class BoxWatcher {
public:
    BoxWatcher(std::function<void(QMessageBox&)> answer, QDeadlineTimer deadline)
        : m_watch(std::make_shared<detail::BoxWatch>()) {
        m_watch->answer = std::move(answer);
        m_watch->deadline = deadline;
        QTimer::singleShot(0, [watch = m_watch] { detail::watchForBox(watch); });
    }

    ~BoxWatcher() { m_watch->stopped = true; }

    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

protected:
    std::shared_ptr<detail::BoxWatch> m_watch;
};

// The next message box that opens, answered by `answer`. Reading it waits
// for the box until the deadline; the test fails when no box came by then.
class ExpectedBox : public BoxWatcher {
public:
    ExpectedBox(std::function<void(QMessageBox&)> answer, int milliseconds)
        : BoxWatcher(std::move(answer), QDeadlineTimer(milliseconds)) {}

    ~ExpectedBox() {
        if (!arrived())
            ADD_FAILURE() << "a message box was expected, but none came";
    }

    const SeenBox* operator->() const {
        arrived();
        return &m_watch->seen;
    }

private:
    bool arrived() const {
        return m_watch->answered || QTest::qWaitFor([this] { return m_watch->answered; },
                                                    int(m_watch->deadline.remainingTime()));
    }
};

// While this lives, a message box that opens fails the test and is closed,
// so that an action that must not ask never waits for an answer.
class NoBoxExpected : public BoxWatcher {
public:
    NoBoxExpected()
        : BoxWatcher([](QMessageBox& box) { box.reject(); }, QDeadlineTimer::Forever) {}

    ~NoBoxExpected() {
        if (m_watch->answered)
            ADD_FAILURE() << "no message box was expected, but one asked: "
                          << m_watch->seen.text.toStdString();
    }
};

inline ExpectedBox answerNextBox(std::function<void(QMessageBox&)> answer,
                                 int milliseconds = 10000) {
    return ExpectedBox(std::move(answer), milliseconds);
}

inline void pressButton(QMessageBox& box, QMessageBox::StandardButton which) {
    box.button(which)->click();
}

} // namespace zimbrel::test
