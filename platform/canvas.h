// The software canvas every drawing operation writes, and the PNG, font and
// sprite routines beneath it. Internal to the platform: the toolkit and the
// program use platform.h only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace canvas {

// Pixels are 0x00BBGGRR, row-major, top row first.
struct Surface {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> px;
};

enum class Blend { Off, Translucent, Additive };

struct DrawState {
    Blend blend = Blend::Off;
    int alpha = 255;               // 0..255, for Translucent and Additive
    int clip_x0 = 0, clip_y0 = 0;  // clip box in screen pixels, half-open
    int clip_x1 = 0, clip_y1 = 0;
    int origin_x = 0, origin_y = 0;
};

extern Surface screen;
extern DrawState state;

// Makes the canvas w x h (at least 1 x 1), black, with the frame state reset.
void resize(int w, int h);
// The start of every frame: black, blending off, alpha 1, whole-screen viewport.
void begin_frame();

// One source pixel over one canvas pixel. `a` is the source's coverage 0..255,
// already combined with the blend alpha.
inline uint32_t blend_over(uint32_t dst, uint32_t src, int a) {
    if (a >= 255) return src & 0xFFFFFFu;
    if (a <= 0) return dst;
    uint32_t out = 0;
    for (int sh = 0; sh < 24; sh += 8) {
        int s = static_cast<int>((src >> sh) & 0xFF);
        int d = static_cast<int>((dst >> sh) & 0xFF);
        int c = (s * a + d * (255 - a) + 127) / 255;
        out |= static_cast<uint32_t>(c) << sh;
    }
    return out;
}

inline uint32_t blend_add(uint32_t dst, uint32_t src, int a) {
    if (a <= 0) return dst;
    uint32_t out = 0;
    for (int sh = 0; sh < 24; sh += 8) {
        int s = static_cast<int>((src >> sh) & 0xFF);
        int d = static_cast<int>((dst >> sh) & 0xFF);
        int c = d + (s * a + 127) / 255;
        out |= static_cast<uint32_t>(c > 255 ? 255 : c) << sh;
    }
    return out;
}

// Writes one pixel of an image (sprite or glyph) whose own alpha is `pa`
// (0..255), in the current blend mode. The caller has clipped (x, y).
inline void put_image_pixel(int x, int y, uint32_t rgb, int pa) {
    uint32_t& d = screen.px[static_cast<size_t>(y) * static_cast<size_t>(screen.w) + static_cast<size_t>(x)];
    switch (state.blend) {
    case Blend::Off: d = blend_over(d, rgb, pa); break;
    case Blend::Translucent: d = blend_over(d, rgb, (pa * state.alpha + 127) / 255); break;
    case Blend::Additive: d = blend_add(d, rgb, (pa * state.alpha + 127) / 255); break;
    }
}

// Decodes PNG bytes into 0xAABBGGRR pixels; false for anything else.
bool decode_png(const unsigned char* data, size_t size, int& w, int& h, std::vector<uint32_t>& rgba);
// Decodes a PNG file into 0xAABBGGRR pixels; false when it cannot be read.
bool read_png(const std::string& path, int& w, int& h, std::vector<uint32_t>& rgba);
// Writes 0x00BBGGRR pixels as an opaque RGB PNG.
bool write_png(const std::string& path, int w, int h, const std::vector<uint32_t>& px);

// Fonts: the built-in font into a slot (used at start-up and by headless::reset).
void load_builtin_font(int slot);
void reset_fonts();
void reset_sprites();

}  // namespace canvas
