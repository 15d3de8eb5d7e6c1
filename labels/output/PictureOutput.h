#pragma once

#include "NamedOutput.h"

#include <QByteArray>
#include <QImage>

#include <functional>

namespace zimbrel {

// Pages as picture files, one a page at 150 dots per inch (fine enough for
// 8-point text, a tenth of what a sheet at 600 would weigh), named as
// pictureFileName says. Each file replaces its old one only when whole; a
// cancelled run keeps the pages already out, as paper would.
class PictureOutput : public NamedOutput {
public:
    // Empty when it fails; called from several threads at once.
    using Encoder = std::function<QByteArray(const QImage&)>;

    static constexpr int dotsPerInch = 150;

    PictureOutput(FormatName format, Encoder encoder);

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;

    // An encoder through Qt's image writers, "PNG", "JPEG" or "BMP".
    static Encoder qtEncoder(const char* format);

private:
    Encoder m_encoder;
};

} // namespace zimbrel
