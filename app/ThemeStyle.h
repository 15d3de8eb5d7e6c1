#pragma once

#include "Theme.h"

#include <QProxyStyle>

#include <optional>

namespace zimbrel {

// The program's look over a platform style: a hint shows after the pointer
// rests half a second on a control, and the current tab is marked whenever
// the tab strip has the focus. With a theme the faces of buttons, tabs and
// column titles are flat, in the theme's colours, the pages take the window's
// background and an open list shows its current entry selected. The palette
// says everything else; drawing these few faces here spares every widget the
// style sheet machinery, a good part of the start-up time.
class ThemeStyle : public QProxyStyle {
public:
    ThemeStyle(QStyle* base, std::optional<Theme> theme);

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

private:
    void drawFace(QPainter* painter, const QRect& rect, const QColor& face) const;
    void drawButtonFace(QPainter* painter, const QStyleOption* option) const;
    void drawFocusMark(QPainter* painter, const QRect& rect) const;
    void drawTabLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawComboListEntry(const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const;

    std::optional<Theme> m_theme;
};

} // namespace zimbrel
