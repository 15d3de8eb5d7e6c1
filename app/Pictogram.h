#pragma once

#include <QColor>
#include <QIcon>
#include <QIconEngine>
#include <QPixmap>

#include <array>

namespace zimbrel {

// A one-colour pictogram: a shape stored at 16 pixels (and twice that, in
// the file named with "@2x"), drawn in the colour given for the normal or
// the disabled look. A shape is read and coloured only when it is first
// drawn, at the one size the screen needs.
class Pictogram : public QIconEngine {
public:
    Pictogram(QString path, QColor normal, QColor disabled);

    static QIcon icon(const QString& path, const QPalette& palette);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    QString m_path;
    QColor m_normal;
    QColor m_disabled;
    // Normal and disabled, each at 16 pixels and at twice that.
    std::array<QPixmap, 4> m_drawn;
};

} // namespace zimbrel
