#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace zimbrel {

// A visual theme: the colours every window of the program is drawn in.
struct Theme {
    QString name;
    QColor window;          // window and page background
    QColor base;            // edits, combo boxes, lists, grid cells
    QColor button;          // button face: normal, hot, focused
    QColor buttonPressed;   // button face while pressed
    QColor highlight;       // selection background
    QColor buttonText;      // text of tabs and buttons
    QColor windowText;      // labels on the window
    QColor text;            // text in edits, combo boxes and grid cells
    QColor highlightedText; // selected grid cell and grid column titles

    QPalette palette() const;
};

} // namespace zimbrel
