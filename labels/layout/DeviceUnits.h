#pragma once

#include <QRectF>

class QPaintDevice;

namespace zimbrel {

struct Box;

// The one place where micrometres become a device's units and back.
class DeviceUnits {
public:
    explicit DeviceUnits(const QPaintDevice& device);

    double x(int micrometres) const;
    double y(int micrometres) const;
    QRectF rect(const Box& box) const;
    int micrometresY(double deviceUnits) const;

private:
    double m_perMicrometreX = 0;
    double m_perMicrometreY = 0;
};

} // namespace zimbrel
