// Writes the labels' emblem as PNG: draw_emblem <file.png>. The committed
// emblem.png beside this file is its output.

#include "EmblemPainter.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: draw_emblem <file.png>\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    return zimbrel::drawEmblem().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
