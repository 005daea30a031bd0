// Bitmap fonts: 32 slots, each an image of 16 x 16 character cells indexed by
// byte value. Kerning advances by each glyph's inked width plus one pixel.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"

namespace {

#include "platform/font_builtin.inc"

constexpr int kFontSlots = 32;

struct Font {
    int cw = 0, ch = 0;  // cell size; 0 = empty slot
    int img_w = 0;
    std::vector<uint32_t> img;        // 0xAABBGGRR, 16 x 16 cells
    std::array<int, 256> ink_left{};  // first inked column of the cell
    std::array<int, 256> advance{};   // kerned advance
    // Per cell row (code * ch + row), bit i for column i: fully opaque, and
    // partly transparent. Text is mostly empty cell; drawing walks only the
    // inked bits. Left empty for cells over 32 pixels wide.
    std::vector<uint32_t> solid, partial;
};

void map_ink(Font& f) {
    f.solid.clear();
    f.partial.clear();
    if (f.cw > 32) return;
    f.solid.assign(static_cast<size_t>(256) * static_cast<size_t>(f.ch), 0u);
    f.partial.assign(f.solid.size(), 0u);
    for (int c = 0; c < 256; ++c) {
        const int ox = (c % 16) * f.cw, oy = (c / 16) * f.ch;
        for (int y = 0; y < f.ch; ++y) {
            const size_t r = static_cast<size_t>(c) * static_cast<size_t>(f.ch) + static_cast<size_t>(y);
            for (int x = 0; x < f.cw; ++x) {
                const uint32_t a =
                    f.img[static_cast<size_t>(oy + y) * static_cast<size_t>(f.img_w) + static_cast<size_t>(ox + x)] >>
                    24;
                if (a == 255)
                    f.solid[r] |= 1u << x;
                else if (a != 0)
                    f.partial[r] |= 1u << x;
            }
        }
    }
}

// Measures every cell: kerned glyphs are drawn from their first inked column and
// advance by the inked width plus one; a cell without ink (a space) advances by
// half a cell.
void measure(Font& f) {
    map_ink(f);
    for (int c = 0; c < 256; ++c) {
        const int ox = (c % 16) * f.cw, oy = (c / 16) * f.ch;
        int left = -1, right = -1;
        for (int x = 0; x < f.cw; ++x) {
            for (int y = 0; y < f.ch; ++y) {
                if ((f.img[static_cast<size_t>(oy + y) * static_cast<size_t>(f.img_w) + static_cast<size_t>(ox + x)] >>
                     24) != 0) {
                    if (left < 0) left = x;
                    right = x;
                    break;
                }
            }
        }
        if (left < 0) {
            f.ink_left[static_cast<size_t>(c)] = 0;
            f.advance[static_cast<size_t>(c)] = std::max(1, f.cw / 2);
        } else {
            f.ink_left[static_cast<size_t>(c)] = left;
            f.advance[static_cast<size_t>(c)] = right - left + 2;
        }
    }
}

Font make_builtin() {
    Font f;
    f.cw = kBuiltinCellW;
    f.ch = kBuiltinCellH;
    f.img_w = 16 * f.cw;
    f.img.assign(static_cast<size_t>(f.img_w) * static_cast<size_t>(16 * f.ch), 0u);
    for (int c = 0; c < 256; ++c)
        for (int y = 0; y < f.ch; ++y)
            for (int x = 0; x < f.cw; ++x)
                if (kBuiltinFont[c][y] & (0x80 >> x))
                    f.img[static_cast<size_t>((c / 16) * f.ch + y) * static_cast<size_t>(f.img_w) +
                          static_cast<size_t>((c % 16) * f.cw + x)] = 0xFF000000u;
    measure(f);
    return f;
}

const Font& builtin() {
    static const Font f = make_builtin();
    return f;
}

std::array<Font, kFontSlots>& fonts() {
    static std::array<Font, kFontSlots> f;
    return f;
}

int g_current = 0;

// An empty slot measures and prints as the built-in font, so no caller ever
// sees a zero cell size.
const Font& current() {
    const Font& f = fonts()[static_cast<size_t>(g_current)];
    return f.cw > 0 ? f : builtin();
}

int ceil_to_int(double v) {
    if (std::isnan(v)) return 0;
    v = std::ceil(v);
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

void draw_cell(const Font& f, int code, int from_col, int64_t x, int64_t y) {
    using canvas::state;
    if (from_col >= f.cw) return;
    const int ox = (code % 16) * f.cw, oy = (code / 16) * f.ch;
    // The cell's columns and rows that fall inside the clip box.
    auto within = [](int64_t v, int lo, int hi) { return static_cast<int>(std::clamp<int64_t>(v, lo, hi)); };
    const int i0 = within(state.clip_x0 - x + from_col, from_col, f.cw);
    const int i1 = within(state.clip_x1 - x + from_col, from_col, f.cw);
    const int j0 = within(state.clip_y0 - y, 0, f.ch);
    const int j1 = within(state.clip_y1 - y, 0, f.ch);
    const bool opaque_writes = state.blend == canvas::Blend::Off;
    // Columns i0 .. i1 - 1 as bits, for cells of up to 32 columns.
    const uint32_t columns =
        f.solid.empty() ? 0u : static_cast<uint32_t>(((uint64_t{1} << i1) - 1) & ~((uint64_t{1} << i0) - 1));
    for (int j = j0; j < j1 && i0 < i1; ++j) {
        const int py = static_cast<int>(y + j);
        const uint32_t* row =
            &f.img[static_cast<size_t>(oy + j) * static_cast<size_t>(f.img_w) + static_cast<size_t>(ox)];
        uint32_t* dst = &canvas::screen.px[static_cast<size_t>(py) * static_cast<size_t>(canvas::screen.w)];
        const int64_t left = x - from_col;  // screen column of the cell's column 0
        if (f.solid.empty()) {
            for (int i = i0; i < i1; ++i) {
                const uint32_t p = row[i];
                const int pa = static_cast<int>(p >> 24);
                if (pa == 0) continue;
                const int px = static_cast<int>(left + i);
                if (opaque_writes && pa == 255)
                    dst[px] = p & 0xFFFFFFu;
                else
                    canvas::put_image_pixel(px, py, p & 0xFFFFFFu, pa);
            }
            continue;
        }
        const size_t r = static_cast<size_t>(code) * static_cast<size_t>(f.ch) + static_cast<size_t>(j);
        uint32_t solid = f.solid[r] & columns;
        uint32_t partial = f.partial[r] & columns;
        if (!opaque_writes) {
            partial |= solid;
            solid = 0;
        }
        for (; solid != 0; solid &= solid - 1) {
            const int i = std::countr_zero(solid);
            dst[left + i] = row[i] & 0xFFFFFFu;
        }
        for (; partial != 0; partial &= partial - 1) {
            const int i = std::countr_zero(partial);
            canvas::put_image_pixel(static_cast<int>(left + i), py, row[i] & 0xFFFFFFu, static_cast<int>(row[i] >> 24));
        }
    }
}

}  // namespace

namespace canvas {
void load_builtin_font(int slot) {
    if (slot >= 0 && slot < kFontSlots) fonts()[static_cast<size_t>(slot)] = builtin();
}
void reset_fonts() {
    for (Font& f : fonts()) f = Font{};
    load_builtin_font(0);
    g_current = 0;
}
}  // namespace canvas

bool load_font(const std::string& png_path, int slot) {
    if (slot < 0 || slot >= kFontSlots) return false;
    Font f;
    int w = 0, h = 0;
    if (!canvas::read_png(png_path, w, h, f.img) || w < 16 || h < 16) {
        canvas::load_builtin_font(slot);
        return false;
    }
    f.cw = w / 16;
    f.ch = h / 16;
    f.img_w = w;
    measure(f);
    fonts()[static_cast<size_t>(slot)] = std::move(f);
    return true;
}

void set_font(int slot) {
    if (slot >= 0 && slot < kFontSlots) g_current = slot;
}

void print_text(const std::string& t, double x, double y, int kerning) {
    const Font& f = current();
    int64_t pen = int64_t{ceil_to_int(x)} + canvas::state.origin_x;
    const int64_t top = int64_t{ceil_to_int(y)} + canvas::state.origin_y;
    for (unsigned char c : t) {
        if (pen >= canvas::state.clip_x1) break;
        if (kerning) {
            draw_cell(f, c, f.ink_left[c], pen, top);
            pen += f.advance[c];
        } else {
            draw_cell(f, c, 0, pen, top);
            pen += f.cw;
        }
    }
}

int text_width(const std::string& t, int kerning) {
    const Font& f = current();
    int64_t w = 0;
    if (kerning) {
        for (unsigned char c : t) w += f.advance[c];
    } else {
        w = static_cast<int64_t>(t.size()) * f.cw;
    }
    return static_cast<int>(std::min<int64_t>(w, 2147483647));
}

void font_size(int& w, int& h) {
    w = current().cw;
    h = current().ch;
}

void font_size_double(double& w, double& h) {
    w = current().cw;
    h = current().ch;
}
