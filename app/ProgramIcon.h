#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

#include <future>

namespace zimbrel {

// The program icon in the sizes window lists and task switchers draw it at.
// Reading its pictures, the largest above all, takes a few milliseconds, so
// they are read on another thread while the main window is being built.
class ProgramIcon {
public:
    ProgramIcon();

    // Waits for the pictures; on the user-interface thread only.
    QIcon icon();

private:
    std::future<QList<QImage>> m_pictures;
};

} // namespace zimbrel
