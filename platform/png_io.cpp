// PNG files through libpng's simplified API.
#include <png.h>

#include <cstring>

#include "platform/canvas.h"

namespace canvas {

// Fills w, h and rgba only on success; on any failure they keep their old values and the image is
// freed.
bool read_png(const std::string& path, int& w, int& h, std::vector<uint32_t>& rgba) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    // Set after the header is read, so the finish call converts any stored format to 8-bit RGBA,
    // four bytes a pixel.
    img.format = PNG_FORMAT_RGBA;
    // Refuse absurd sizes before allocating (a font or sprite is small).
    if (img.width == 0 || img.height == 0 || img.width > 16384 || img.height > 16384) {
        png_image_free(&img);
        return false;
    }
    // Sized from the RGBA format set above, so that assignment must come first.
    std::vector<unsigned char> buf(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    w = static_cast<int>(img.width);
    h = static_cast<int>(img.height);
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < rgba.size(); ++i) {
        const unsigned char* p = &buf[i * 4];
        // Packs red into the low byte to match the 0xBBGGRR colours: bytes 0x10, 0x20, 0x30, 0xFF
        // become 0xFF302010.
        rgba[i] = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
    }
    return true;
}

// Extra pixels beyond w × h are ignored; the top byte of each pixel is not written.
bool write_png(const std::string& path, int w, int h, const std::vector<uint32_t>& px) {
    if (w <= 0 || h <= 0 || px.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) return false;
    // Three bytes a pixel for the RGB format below, in the order red, green, blue.
    std::vector<unsigned char> buf(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (size_t i = 0; i < static_cast<size_t>(w) * static_cast<size_t>(h); ++i) {
        buf[i * 3] = static_cast<unsigned char>(px[i] & 0xFF);
        buf[i * 3 + 1] = static_cast<unsigned char>((px[i] >> 8) & 0xFF);
        buf[i * 3 + 2] = static_cast<unsigned char>((px[i] >> 16) & 0xFF);
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&img, path.c_str(), 0, buf.data(), 0, nullptr) != 0;
}

}  // namespace canvas
