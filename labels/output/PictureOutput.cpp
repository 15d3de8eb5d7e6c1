/*
 * Renders each page at dotsPerInch and hands the image to the encoder; the Qt encoder saves into
 * memory and gives empty bytes on failure.
 */
#include "PictureOutput.h"

#include "PageImage.h"

#include <QBuffer>

namespace zimbrel {

PictureOutput::PictureOutput(FormatName format, Encoder encoder)
    : PageFilesOutput(std::move(format), [encoder = std::move(encoder)](const Page& page) {
        return encoder(pageImage(page, dotsPerInch));
    }) {}

PictureOutput::Encoder PictureOutput::qtEncoder(const char* format) {
    // The format pointer is captured as it is, so its text must outlive the encoder.
    return [format](const QImage& picture) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        return picture.save(&buffer, format) ? bytes : QByteArray();
    };
}

} // namespace zimbrel
