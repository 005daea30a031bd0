// PNG files: one decoder and one encoder (stb_image, stb_image_write) on every
// system, the bytes read and written through the operating system layer so
// that file names take the same road as every other path.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/os.h"

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
// A font or a sprite is small; refuse absurd sizes before allocating.
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

// The largest PNG file we read; far above any font or sprite.
constexpr size_t kMaxFileBytes = size_t{64} << 20;

void append_bytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* p = static_cast<const unsigned char*>(data);
    if (size > 0) out->insert(out->end(), p, p + size);
}

}  // namespace

namespace canvas {

bool decode_png(const unsigned char* data, size_t size, int& w, int& h, std::vector<uint32_t>& rgba) {
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) return false;
    int iw = 0, ih = 0, channels = 0;
    stbi_uc* px = stbi_load_from_memory(data, static_cast<int>(size), &iw, &ih, &channels, 4);
    if (!px) return false;
    if (iw <= 0 || ih <= 0) {
        stbi_image_free(px);
        return false;
    }
    w = iw;
    h = ih;
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < rgba.size(); ++i) {
        const unsigned char* p = &px[i * 4];
        rgba[i] = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
    }
    stbi_image_free(px);
    return true;
}

bool read_png(const std::string& path, int& w, int& h, std::vector<uint32_t>& rgba) {
    std::vector<unsigned char> bytes;
    return os::read_file(path, bytes, kMaxFileBytes) && decode_png(bytes.data(), bytes.size(), w, h, rgba);
}

bool write_png(const std::string& path, int w, int h, const std::vector<uint32_t>& px) {
    if (w <= 0 || h <= 0 || px.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) return false;
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (size_t i = 0; i < static_cast<size_t>(w) * static_cast<size_t>(h); ++i) {
        rgb[i * 3] = static_cast<unsigned char>(px[i] & 0xFF);
        rgb[i * 3 + 1] = static_cast<unsigned char>((px[i] >> 8) & 0xFF);
        rgb[i * 3 + 2] = static_cast<unsigned char>((px[i] >> 16) & 0xFF);
    }
    std::vector<unsigned char> file;
    if (!stbi_write_png_to_func(&append_bytes, &file, w, h, 3, rgb.data(), w * 3)) return false;
    return os::write_file(path, file.data(), file.size());
}

}  // namespace canvas
