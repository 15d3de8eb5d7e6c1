#pragma once

#include <QApplication>

namespace zimbrel {

// The application object: its title, and the standard error box for any
// error that escapes the handling of an event.
class ZimbrelApplication : public QApplication {
    Q_OBJECT

public:
    ZimbrelApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace zimbrel
