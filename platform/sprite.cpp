// Numbered sprite slots: images loaded from PNG or grabbed from the canvas,
// drawn alpha-blended in the current blend mode.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"

namespace {

struct Sprite {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0xAABBGGRR
};

std::vector<Sprite>& slots() {
    static std::vector<Sprite> s(PLATFORM_SPRITE_SLOTS);
    return s;
}

bool valid(int slot) { return slot >= 0 && slot < PLATFORM_SPRITE_SLOTS; }

// Draws the screen-space box [x0, x0 + w) x [y0, y0 + h) from the sprite, each
// target pixel taking the source pixel under its centre.
void blit(const Sprite& s, int64_t x0, int64_t y0, int64_t w, int64_t h) {
    using canvas::state;
    if (s.w <= 0 || s.h <= 0 || w <= 0 || h <= 0) return;
    const int64_t cx0 = std::max<int64_t>(x0, state.clip_x0), cx1 = std::min<int64_t>(x0 + w, state.clip_x1);
    const int64_t cy0 = std::max<int64_t>(y0, state.clip_y0), cy1 = std::min<int64_t>(y0 + h, state.clip_y1);
    for (int64_t y = cy0; y < cy1; ++y) {
        const int64_t sy = ((y - y0) * 2 + 1) * s.h / (2 * h);
        for (int64_t x = cx0; x < cx1; ++x) {
            const int64_t sx = ((x - x0) * 2 + 1) * s.w / (2 * w);
            const uint32_t p = s.px[static_cast<size_t>(sy * s.w + sx)];
            canvas::put_image_pixel(static_cast<int>(x), static_cast<int>(y), p & 0xFFFFFFu, static_cast<int>(p >> 24));
        }
    }
}

}  // namespace

namespace canvas {
void reset_sprites() {
    for (Sprite& s : slots()) s = Sprite{};
}
}  // namespace canvas

bool load_sprite(int slot, const std::string& png_path) {
    if (!valid(slot)) return false;
    Sprite s;
    if (!canvas::read_png(png_path, s.w, s.h, s.px)) {
        slots()[static_cast<size_t>(slot)] = Sprite{};
        return false;
    }
    slots()[static_cast<size_t>(slot)] = std::move(s);
    return true;
}

void draw_sprite(int slot, int x, int y) {
    if (!valid(slot)) return;
    const Sprite& s = slots()[static_cast<size_t>(slot)];
    blit(s, int64_t{x} + canvas::state.origin_x, int64_t{y} + canvas::state.origin_y, s.w, s.h);
}

void stretch_sprite(int slot, int x, int y, int w, int h) {
    if (!valid(slot)) return;
    blit(slots()[static_cast<size_t>(slot)], int64_t{x} + canvas::state.origin_x, int64_t{y} + canvas::state.origin_y,
         w, h);
}

void sprite_size(int slot, int& w, int& h) {
    w = h = 0;
    if (!valid(slot)) return;
    w = slots()[static_cast<size_t>(slot)].w;
    h = slots()[static_cast<size_t>(slot)].h;
}

// Screen coordinates (the viewport's origin plays no part); the part outside the
// canvas reads as black.
void grab_sprite(int slot, int x, int y, int w, int h) {
    if (!valid(slot)) return;
    Sprite& s = slots()[static_cast<size_t>(slot)];
    if (w <= 0 || h <= 0) {
        s = Sprite{};
        return;
    }
    const auto& scr = canvas::screen;
    // Bounded so a wild size cannot exhaust memory.
    w = std::min(w, 16384);
    h = std::min(h, 16384);
    Sprite g;
    g.w = w;
    g.h = h;
    g.px.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFF000000u);
    for (int j = 0; j < h; ++j) {
        const int64_t sy = int64_t{y} + j;
        if (sy < 0 || sy >= scr.h) continue;
        for (int i = 0; i < w; ++i) {
            const int64_t sx = int64_t{x} + i;
            if (sx < 0 || sx >= scr.w) continue;
            g.px[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)] =
                scr.px[static_cast<size_t>(sy * scr.w + sx)] | 0xFF000000u;
        }
    }
    s = std::move(g);
}

int free_sprite_slot() {
    for (int i = PLATFORM_SPRITE_SLOTS - 1; i >= 0; --i)
        if (slots()[static_cast<size_t>(i)].w == 0) return i;
    return -1;
}
