#pragma once

#include <QPaintDevice>

namespace zimbrel {

// What every layout measures text against, whichever device paints the pages
// later: the preview, the printer and every file then break lines alike. A
// dot is a twip: as fine as any printer it feeds, and every whole point size
// is a whole number of dots, so fonts are measured at exactly their size.
// Nothing paints on it; the renderer draws text in its dots, scaled.
class MeasuringDevice : public QPaintDevice {
public:
    static constexpr int dotsPerInch = 1440;
    static constexpr int dotsPerPoint = dotsPerInch / 72;

    MeasuringDevice() = default;
    MeasuringDevice(const MeasuringDevice&) = delete;
    MeasuringDevice& operator=(const MeasuringDevice&) = delete;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;
};

} // namespace zimbrel
