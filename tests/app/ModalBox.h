#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace zimbrel::test {

// Handles the next message box that opens: `answer` sees it and closes it.
// Returns the texts the box showed once it was answered.
struct SeenBox {
    QString objectName;
    QString title;
    QString text;
    QStringList buttons;
};

inline std::shared_ptr<SeenBox> answerNextBox(std::function<void(QMessageBox&)> answer) {
    auto seen = std::make_shared<SeenBox>();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [seen, answer, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, *poll);
            return;
        }
        seen->objectName = box->objectName();
        seen->title = box->windowTitle();
        seen->text = box->text();
        for (const QAbstractButton* button : box->buttons())
            seen->buttons << button->text().remove(u'&');
        answer(*box);
        *poll = nullptr;
    };
    QTimer::singleShot(0, *poll);
    return seen;
}

inline void pressButton(QMessageBox& box, QMessageBox::StandardButton which) {
    box.button(which)->click();
}

} // namespace zimbrel::test
