// Draws every picture of the main window into the folder named on the command line.
// Each is painted at its own pixel size, never scaled down from a larger one, so the
// small sizes stay sharp.

#include "ButtonPictures.h"
#include "NavigatorGlyphs.h"
#include "PreviewGlyphs.h"
#include "ProgramIcon.h"
#include "TabPictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Draw = std::function<void(QPainter&)>;

bool save(const QDir& folder, const QString& fileName, int pixels, qreal scale, const Draw& draw) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    draw(painter);
    painter.end();
    const QString path = folder.filePath(fileName);
    if (image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return false;
}

// A picture drawn for `size` pixels, written at that size and at twice it for high dpi.
bool saveBoth(const QDir& folder, const QString& stem, int size, const Draw& draw) {
    const QString name = stem + u'-' + QString::number(size);
    return save(folder, name + u".png"_s, size, 1, draw) &&
           save(folder, name + u"@2x.png"_s, size * 2, 2, draw);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(u"."_s)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    for (const int size : {16, 24, 32, 48, 256}) {
        ok = save(folder, u"zimbrel-%1.png"_s.arg(size), size, 1,
                  [size](QPainter& painter) { zimbrel::drawProgramIcon(painter, size); }) &&
             ok;
    }
    ok = saveBoth(folder, u"binoculars"_s, 16, zimbrel::drawBinoculars) && ok;
    ok = saveBoth(folder, u"printer"_s, 24, zimbrel::drawPrinter) && ok;
    // The preview's toolbar takes the same printer at 16 pixels.
    ok = save(folder, u"printer-16.png"_s, 16, 16.0 / 24, zimbrel::drawPrinter) &&
         save(folder, u"printer-16@2x.png"_s, 32, 32.0 / 24, zimbrel::drawPrinter) && ok;
    ok = saveBoth(folder, u"tab-cadastro"_s, 16, zimbrel::drawColourWheel) && ok;
    ok = saveBoth(folder, u"tab-listagem"_s, 16, zimbrel::drawFolderWithArrow) && ok;
    for (const zimbrel::NavigatorGlyph& glyph : zimbrel::navigatorGlyphs())
        ok = saveBoth(folder, u"nav-"_s + QString::fromUtf16(glyph.name), 16, glyph.draw) && ok;
    for (const zimbrel::NavigatorGlyph& glyph : zimbrel::previewGlyphs())
        ok = saveBoth(folder, u"preview-"_s + QString::fromUtf16(glyph.name), 16, glyph.draw) && ok;
    return ok ? 0 : 1;
}
