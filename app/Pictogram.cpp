/*
 * Icons whose one-colour pictures are tinted to the palette's button-text colour. icon() wraps a
 * new engine holding the active and disabled colours. paint() asks pixmap() for the device's pixel
 * size. pixmap() reads, recolours and caches one picture per size class and mode.
 */
#include "Pictogram.h"

#include <QPainter>
#include <QPalette>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

constexpr int side = 16;

} // namespace

Pictogram::Pictogram(QString path, QColor normal, QColor disabled)
    : m_path(std::move(path))
    , m_normal(normal)
    , m_disabled(disabled) {}

QIcon Pictogram::icon(const QString& path, const QPalette& palette) {
    return QIcon(new Pictogram(path, palette.color(QPalette::Active, QPalette::ButtonText),
                               palette.color(QPalette::Disabled, QPalette::ButtonText)));
}

void Pictogram::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal scale = painter->device()->devicePixelRatioF();
    // A 16-pixel rect at pixel ratio 2 asks for 32 pixels, which selects the @2x picture.
    const QPixmap drawn = pixmap(rect.size() * scale, mode, state);
    painter->drawPixmap(rect, drawn);
}

QSize Pictogram::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return size.boundedTo(QSize(side, side));
}

QPixmap Pictogram::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    const bool twice = size.width() > side || size.height() > side;
    const bool disabled = mode == QIcon::Disabled;
    // The slot is 2 for anything above 16 pixels, plus 1 for disabled. A disabled 32-pixel request
    // uses slot 3.
    QPixmap& drawn = m_drawn[(twice ? 2 : 0) + (disabled ? 1 : 0)];
    if (!drawn.isNull())
        return drawn;
    QImage image(twice ? QString(m_path).replace(u".png"_s, u"@2x.png"_s) : m_path);
    // A picture that fails to load is not cached, so it is read again on the next request.
    if (image.isNull())
        return {};
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceIn keeps each pixel's alpha and replaces its colour with the fill.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), disabled ? m_disabled : m_normal);
    painter.end();
    drawn = QPixmap::fromImage(image);
    return drawn;
}

QList<QSize> Pictogram::availableSizes(QIcon::Mode, QIcon::State) {
    return {QSize(side, side)};
}

QIconEngine* Pictogram::clone() const {
    return new Pictogram(*this);
}

} // namespace zimbrel
