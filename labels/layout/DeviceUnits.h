#pragma once

#include "labels/definition/Micrometres.h"

#include <QRectF>

class QPaintDevice;

namespace zimbrel {

struct Box;

// The one place where lengths become a device's units and back.
class DeviceUnits {
public:
    explicit DeviceUnits(const QPaintDevice& device);

    double x(Micrometres length) const;
    double y(Micrometres length) const;
    QRectF rect(const Box& box) const;
    // A height in the device's units, to the nearest micrometre.
    Micrometres height(double deviceUnits) const;

private:
    double m_perMicrometreX = 0;
    double m_perMicrometreY = 0;
};

} // namespace zimbrel
