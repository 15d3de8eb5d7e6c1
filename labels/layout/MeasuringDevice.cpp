/*
 * Reports 1440 dpi both ways and has no paint engine, so fonts measured on it give widths in its
 * dots.
 */
#include "MeasuringDevice.h"

namespace zimbrel {

QPaintEngine* MeasuringDevice::paintEngine() const {
    return nullptr;
}

int MeasuringDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dotsPerInch;
    // Pixel ratio and colour count keep the base class's answers.
    case PdmDevicePixelRatio:
    case PdmDevicePixelRatioScaled:
    case PdmNumColors:
        return QPaintDevice::metric(metric);
    default:
        return 0; // no surface: nothing is painted here
    }
}

} // namespace zimbrel
