/*
 * Reads the five program icon sizes from resources on a separate thread started at construction.
 * icon() waits for that result and adds each picture as a pixmap.
 */
#include "ProgramIcon.h"

#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

QList<QImage> readPictures() {
    QList<QImage> pictures;
    for (const int size : {16, 24, 32, 48, 256})
        pictures.append(QImage(u":/pictures/zimbrel-%1.png"_s.arg(size)));
    return pictures;
}

} // namespace

ProgramIcon::ProgramIcon()
    : m_pictures(std::async(std::launch::async, readPictures)) {}

QIcon ProgramIcon::icon() {
    QIcon icon;
    for (const QImage& picture : m_pictures.get())
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

} // namespace zimbrel
