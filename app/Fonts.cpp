#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

void ensureTahoma() {
    if (QFontInfo(QFont(u"Tahoma"_s)).family() == u"Tahoma"_s)
        return;
    for (const QString& file : {u"tahoma.ttf"_s, u"tahomabd.ttf"_s})
        QFontDatabase::addApplicationFont(u"/usr/share/wine/fonts/"_s + file);
}

} // namespace zimbrel
