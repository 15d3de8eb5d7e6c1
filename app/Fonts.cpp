#include "Fonts.h"

#include <QFontDatabase>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

void ensureTahoma() {
    // Asks the font list only: matching a font would load a substitute
    // that start-up has no use for.
    if (QFontDatabase::hasFamily(u"Tahoma"_s))
        return;
    for (const QString& file : {u"tahoma.ttf"_s, u"tahomabd.ttf"_s})
        QFontDatabase::addApplicationFont(u"/usr/share/wine/fonts/"_s + file);
}

} // namespace zimbrel
