/*
 * Converts micrometres to a paint device's logical units, per axis, using the logical DPI over
 * 25400 micrometres per inch, and converts device heights back. At 96 dpi, 4763 µm becomes about
 * 18.0 units.
 */
#include "DeviceUnits.h"

#include "Page.h"

#include <QPaintDevice>

#include <cmath>

namespace zimbrel {

namespace {

constexpr double micrometresPerInch = 25400.0;

} // namespace

DeviceUnits::DeviceUnits(const QPaintDevice& device)
    : m_perMicrometreX(device.logicalDpiX() / micrometresPerInch)
    , m_perMicrometreY(device.logicalDpiY() / micrometresPerInch) {}

double DeviceUnits::x(Micrometres length) const {
    return length.value() * m_perMicrometreX;
}

double DeviceUnits::y(Micrometres length) const {
    return length.value() * m_perMicrometreY;
}

QRectF DeviceUnits::rect(const Box& box) const {
    return {x(box.left), y(box.top), x(box.width), y(box.height)};
}

Micrometres DeviceUnits::height(double deviceUnits) const {
    // Rounds half away from zero: 18 units at 96 dpi is 4762.5 µm, which returns 4763.
    return Micrometres(int(std::lround(deviceUnits / m_perMicrometreY)));
}

} // namespace zimbrel
