#include "ThemeStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace zimbrel {

namespace {

constexpr int hintWakeUpMilliseconds = 500;
// Room around a tab's icon and caption, and around a button's content: a
// padding and a one-pixel border on each side.
constexpr int tabHorizontalSpace = 2 * 10 + 2;
constexpr int tabVerticalSpace = 2 * 4 + 2;
constexpr int buttonPadding = 2 * 2 + 2;
// Where the dotted focus mark stands inside a tab.
constexpr int focusMarkInset = 3;

bool isPressed(const QStyleOption* option) {
    return option->state & (QStyle::State_Sunken | QStyle::State_On);
}

// Draws a caption as the base style does, with its text in the colour given.
template <typename Option>
void drawInColour(const QProxyStyle& style, QStyle::ControlElement element,
                  const QStyleOption* option, QPainter* painter, const QWidget* widget,
                  QPalette::ColorRole role, const QColor& colour) {
    const auto* given = qstyleoption_cast<const Option*>(option);
    if (!given) {
        style.QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    Option caption = *given;
    caption.palette.setColor(role, colour);
    style.QProxyStyle::drawControl(element, &caption, painter, widget);
}

} // namespace

ThemeStyle::ThemeStyle(QStyle* base, std::optional<Theme> theme)
    : QProxyStyle(base)
    , m_theme(std::move(theme)) {}

int ThemeStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay)
        return hintWakeUpMilliseconds;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    if (m_theme && metric == PM_TabBarTabHSpace)
        return tabHorizontalSpace;
    if (m_theme && metric == PM_TabBarTabVSpace)
        return tabVerticalSpace;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ThemeStyle::drawFace(QPainter* painter, const QRect& rect, const QColor& face) const {
    painter->fillRect(rect, m_theme->buttonPressed);
    painter->fillRect(rect.adjusted(1, 1, -1, -1), face);
}

void ThemeStyle::drawButtonFace(QPainter* painter, const QStyleOption* option) const {
    drawFace(painter, option->rect, isPressed(option) ? m_theme->buttonPressed : m_theme->button);
}

void ThemeStyle::drawFocusMark(QPainter* painter, const QRect& rect) const {
    QPen dotted(m_theme->buttonText, 1);
    dotted.setDashPattern({1, 1});
    painter->save();
    painter->setPen(dotted);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(
        rect.adjusted(focusMarkInset, focusMarkInset, -focusMarkInset - 1, -focusMarkInset - 1));
    painter->restore();
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (m_theme && (element == PE_PanelButtonCommand || element == PE_PanelButtonTool)) {
        drawButtonFace(painter, option);
        return;
    }
    // The pages are drawn in the window's own background, not in a shade the
    // base style derives from the button colour.
    if (m_theme && element == PE_FrameTabWidget) {
        drawFace(painter, option->rect, m_theme->window);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The current tab is marked whenever the tab strip has the focus, however it
// got there; the base style marks it only after the Tab key moved the focus.
void ThemeStyle::drawTabLabel(const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* given = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (!given) {
        QProxyStyle::drawControl(CE_TabBarTabLabel, option, painter, widget);
        return;
    }
    QStyleOptionTab tab = *given;
    const bool focused = tab.state & State_HasFocus;
    if (!m_theme) {
        tab.state.setFlag(State_KeyboardFocusChange, focused);
        QProxyStyle::drawControl(CE_TabBarTabLabel, &tab, painter, widget);
        return;
    }
    tab.state.setFlag(State_HasFocus, false);
    tab.palette.setColor(QPalette::WindowText, m_theme->buttonText);
    QProxyStyle::drawControl(CE_TabBarTabLabel, &tab, painter, widget);
    if (focused)
        drawFocusMark(painter, tab.rect);
}

// In an open combo box list the current entry, the one the keys and the
// pointer move, is drawn selected: in the selection colour with white text
// rather than in the base style's pale focus frame.
void ThemeStyle::drawComboListEntry(const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    const auto* given = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (!given) {
        QProxyStyle::drawControl(CE_ItemViewItem, option, painter, widget);
        return;
    }
    QStyleOptionViewItem entry = *given;
    if (entry.state & State_HasFocus) {
        entry.state.setFlag(State_Selected);
        entry.state.setFlag(State_HasFocus, false);
    }
    QProxyStyle::drawControl(CE_ItemViewItem, &entry, painter, widget);
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (element == CE_TabBarTabLabel) {
        drawTabLabel(option, painter, widget);
        return;
    }
    if (!m_theme) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    switch (element) {
    case CE_TabBarTabShape:
        drawFace(painter, option->rect,
                 option->state & State_Selected ? m_theme->highlight : m_theme->button);
        return;
    case CE_ItemViewItem:
        if (widget && widget->inherits("QComboBoxListView")) {
            drawComboListEntry(option, painter, widget);
            return;
        }
        break;
    case CE_HeaderSection:
        drawFace(painter, option->rect,
                 option->state & State_Sunken ? m_theme->buttonPressed : m_theme->button);
        return;
    case CE_HeaderLabel:
        drawInColour<QStyleOptionHeader>(*this, element, option, painter, widget,
                                         QPalette::ButtonText, m_theme->highlightedText);
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ThemeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (!m_theme || control != CC_ToolButton || !button) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A themed tool button shows its face at rest too, raised or not.
    drawButtonFace(painter, option);
    QStyleOptionToolButton label = *button;
    label.rect = option->rect.adjusted(buttonPadding / 2, buttonPadding / 2, -buttonPadding / 2,
                                       -buttonPadding / 2);
    if (isPressed(option))
        label.rect.translate(pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                             pixelMetric(PM_ButtonShiftVertical, option, widget));
    drawControl(CE_ToolButtonLabel, &label, painter, widget);
}

QSize ThemeStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const {
    if (m_theme && type == CT_ToolButton)
        return size + QSize(buttonPadding, buttonPadding);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

} // namespace zimbrel
