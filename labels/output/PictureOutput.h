#pragma once

#include "PageFilesOutput.h"

#include <QByteArray>
#include <QImage>

#include <functional>

namespace zimbrel {

// Pages as picture files, one a page at 150 dots per inch (fine enough for
// 8-point text, a tenth of what a sheet at 600 would weigh).
class PictureOutput : public PageFilesOutput {
public:
    // Empty when it fails; called from several threads at once.
    using Encoder = std::function<QByteArray(const QImage&)>;

    static constexpr int dotsPerInch = 150;

    PictureOutput(FormatName format, Encoder encoder);

    // An encoder through Qt's image writers, "PNG", "JPEG" or "BMP".
    static Encoder qtEncoder(const char* format);
};

} // namespace zimbrel
