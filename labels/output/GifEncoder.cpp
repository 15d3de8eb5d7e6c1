/*
 * Encodes a picture as a GIF in memory. The picture is converted to 24-bit RGB and split into
 * three colour planes, which giflib's GifQuantizeBuffer reduces to one palette index per pixel.
 * The indices are then written line by line through a giflib writer whose output callback appends
 * to a QByteArray.
 */
#include "GifEncoder.h"

#include <gif_lib.h>
#include <vector>

namespace zimbrel {

namespace {

// giflib's output callback: the writer's UserData is the QByteArray passed to EGifOpen, and
// returning the full length tells giflib every byte was taken.
int appendTo(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

} // namespace

QByteArray encodeGif(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    // Multiplied in size_t so that a large sheet's pixel count cannot overflow int.
    const size_t count = size_t(width) * size_t(height);
    std::vector<GifByteType> red(count), green(count), blue(count), indices(count);
    for (int y = 0; y < height; ++y) {
        // Lines are read one at a time because a scan line may be padded past 3 × width bytes.
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const size_t at = size_t(y) * size_t(width) + size_t(x);
            red[at] = line[3 * x];
            green[at] = line[3 * x + 1];
            blue[at] = line[3 * x + 2];
        }
    }
    // In: the most colours allowed; GifQuantizeBuffer may set it to the number it used.
    int colours = 256;
    std::vector<GifColorType> palette(256);
    if (GifQuantizeBuffer(unsigned(width), unsigned(height), &colours, red.data(), green.data(),
                          blue.data(), indices.data(), palette.data()) != GIF_OK)
        return {};

    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendTo, &error);
    if (!gif)
        return {};
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    // The screen uses 8 bits of colour resolution and background index 0, and the image covers the
    // whole screen, not interlaced and with no local colour map.
    bool written = map && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; written && y < height; ++y)
        written = EGifPutLine(gif, indices.data() + size_t(y) * size_t(width), width) == GIF_OK;
    GifFreeMapObject(map);
    // The file is closed even after a failed line, so giflib's writer is always released.
    if (EGifCloseFile(gif, &error) != GIF_OK || !written)
        return {};
    return bytes;
}

} // namespace zimbrel
