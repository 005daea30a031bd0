// PNG files: one decoder and one encoder (stb_image, stb_image_write) on every
// system, the bytes read and written through the operating system layer so
// that file names take the same road as every other path.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/os.h"

namespace {

// A corrupt stream can name a deflate distance code beyond the table, which
// stb_image takes as distance 0: it then copies bytes of its output it never
// wrote, and "decodes" whatever the heap held before. Every buffer it gets
// starts zeroed, so such a file gives the same picture every time and shows
// nothing of the program's memory.
void* zeroed_malloc(size_t size) { return std::calloc(1, size); }

void* zeroed_realloc(void* p, size_t old_size, size_t new_size) {
    void* q = std::calloc(1, new_size);
    if (!q) return nullptr;
    if (p) {
        std::memcpy(q, p, std::min(old_size, new_size));
        std::free(p);
    }
    return q;
}

}  // namespace

#define STBI_MALLOC(size) zeroed_malloc(size)
#define STBI_REALLOC_SIZED(p, old_size, new_size) zeroed_realloc(p, old_size, new_size)
#define STBI_FREE(p) std::free(p)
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

// Pixels we decode at most: 64 MB as RGBA, far above any font or sprite. A
// header may claim 16384 x 16384 in a few dozen bytes, and stb_image would
// allocate the whole image before it finds the data missing.
constexpr uint64_t kMaxPixels = uint64_t{16} << 20;

uint32_t read_be32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

enum class Chunks { refuse, as_is, cleaned };

// Walks the chunks up to IEND, as stb_image will read them, and settles what
// stb_image must not be given:
// - a chunk claiming more bytes than the file has: stb_image reserves what an
//   IDAT claims (up to 2 GB) before it finds the bytes missing, and fails on
//   such a file anyway;
// - a header asking for more than kMaxPixels;
// - empty IDAT chunks: stb_image copies each IDAT into a buffer it allocates
//   at the first one with data, so a leading empty one (legal PNG) makes it
//   copy to a null pointer. They carry nothing, so `cleaned` is the file
//   without them.
// A file that isn't a PNG goes to stb_image as it is, to be refused there.
Chunks check_chunks(const unsigned char* data, size_t size, std::vector<unsigned char>& cleaned) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return Chunks::as_is;
    size_t copied = 0;  // bytes of data already in cleaned
    size_t pos = sizeof kSignature;
    while (pos < size) {
        if (size - pos < 8) return Chunks::refuse;  // a chunk header cut short
        const uint32_t length = read_be32(data + pos);
        const unsigned char* type = data + pos + 4;
        if (std::memcmp(type, "IEND", 4) == 0) break;  // stb_image reads no further
        if (size - pos < 12 || length > size - pos - 12) return Chunks::refuse;
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 8 &&
            uint64_t{read_be32(type + 4)} * read_be32(type + 8) > kMaxPixels)
            return Chunks::refuse;
        if (length == 0 && std::memcmp(type, "IDAT", 4) == 0) {
            cleaned.insert(cleaned.end(), data + copied, data + pos);
            copied = pos + 12;
        }
        pos += 12 + size_t{length};
    }
    if (copied == 0) return Chunks::as_is;
    cleaned.insert(cleaned.end(), data + copied, data + size);
    return Chunks::cleaned;
}

void append_bytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* p = static_cast<const unsigned char*>(data);
    if (size > 0) out->insert(out->end(), p, p + size);
}

}  // namespace

namespace canvas {

bool decode_png(const unsigned char* data, size_t size, int& w, int& h, std::vector<uint32_t>& rgba) {
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) return false;
    std::vector<unsigned char> cleaned;
    switch (check_chunks(data, size, cleaned)) {
    case Chunks::refuse: return false;
    case Chunks::cleaned:
        data = cleaned.data();
        size = cleaned.size();
        break;
    case Chunks::as_is: break;
    }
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
