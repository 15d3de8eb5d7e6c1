#pragma once

#include "labels/definition/Micrometres.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

namespace zimbrel {

struct ElementFont;

// What the writers that set each item at its own box on its page share: the
// lengths in their units, the fonts as the reader's system finds them, and
// the pictures as PNG.

// "12.345": a length in millimetres, to the micrometre.
QString millimetresText(Micrometres length);
// A length in twentieths of a point, to the nearest.
int twips(Micrometres length);

// The height of a line of text in the font, as the layout measured it: the
// font's ascent and descent, with no leading.
Micrometres textLineHeight(const ElementFont& font);

// A font's generic family, and the free font with the same metrics that a
// system without the font draws it with.
struct FontFamily {
    enum Generic { Sans, Serif, Mono };
    Generic generic = Sans;
    QString standIn; // empty when none is known
};
FontFamily fontFamily(const QString& fontName);

// The distinct pictures of a run, numbered from 0 in order of first
// appearance, each encoded as PNG once however many labels show it.
class PngPictures {
public:
    struct Picture {
        int number = 0;
        QByteArray png;
    };

    const Picture& encoded(const QImage& picture);
    // In order of first appearance.
    QList<Picture> all() const;

private:
    QHash<qint64, Picture> m_pictures;
};

} // namespace zimbrel
