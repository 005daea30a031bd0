// The software canvas: rectangles, lines, colour-graded triangle strips,
// blending and the viewport. Integer arithmetic throughout (vertex positions are
// snapped to 1/256 pixel first), so the same calls give the same pixels on every
// machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"

namespace canvas {

Surface screen;
DrawState state;

void resize(int w, int h) {
    screen.w = std::max(1, w);
    screen.h = std::max(1, h);
    screen.px.assign(static_cast<size_t>(screen.w) * static_cast<size_t>(screen.h), 0u);
    begin_frame();
}

void begin_frame() {
    std::fill(screen.px.begin(), screen.px.end(), 0u);
    state = DrawState{};
    state.clip_x1 = screen.w;
    state.clip_y1 = screen.h;
}

namespace {
// Drawing works before any backend starts: a canvas of the usual client size.
struct DefaultCanvas {
    DefaultCanvas() { resize(320, 240); }
} g_default_canvas;
}  // namespace

}  // namespace canvas

using canvas::Blend;
using canvas::screen;
using canvas::state;

namespace {

constexpr uint32_t kTransparentColour = 0x8000FF;
constexpr int64_t kSub = 256;  // sub-pixel steps per pixel
// Vertices are clamped to this many pixels around the screen's corner, so the
// edge functions (products of two coordinate differences) and the colour sums
// (an edge function times 255, three times) stay well inside 64 bits. Far
// beyond any screen; only the painters' axis-aligned boxes reach past it, and
// their visible part keeps its shape.
constexpr int64_t kCoordLimit = 1ll << 17;

uint32_t rgb_of(int colour) { return static_cast<uint32_t>(colour) & 0xFFFFFFu; }

// The rect/line colour rule: 0x8000FF has alpha 0, so it vanishes whenever
// blending is on.
bool invisible(uint32_t rgb) { return rgb == kTransparentColour && state.blend != Blend::Off; }

inline void put_flat(uint32_t& d, uint32_t rgb) {
    switch (state.blend) {
    case Blend::Off: d = rgb; break;
    case Blend::Translucent: d = canvas::blend_over(d, rgb, state.alpha); break;
    case Blend::Additive: d = canvas::blend_add(d, rgb, state.alpha); break;
    }
}

inline uint32_t& at(int x, int y) {
    return screen.px[static_cast<size_t>(y) * static_cast<size_t>(screen.w) + static_cast<size_t>(x)];
}

// Fills the screen-space box [x0, x1) x [y0, y1), clipped.
void fill_box(int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t rgb) {
    x0 = std::max<int64_t>(x0, state.clip_x0);
    y0 = std::max<int64_t>(y0, state.clip_y0);
    x1 = std::min<int64_t>(x1, state.clip_x1);
    y1 = std::min<int64_t>(y1, state.clip_y1);
    if (x0 >= x1) return;
    for (int64_t y = y0; y < y1; ++y) {
        uint32_t* row = &at(static_cast<int>(x0), static_cast<int>(y));
        if (state.blend == Blend::Off)
            std::fill(row, row + (x1 - x0), rgb);
        else
            for (int64_t i = 0; i < x1 - x0; ++i) put_flat(row[i], rgb);
    }
}

bool inside_clip(int64_t x, int64_t y) {
    return x >= state.clip_x0 && x < state.clip_x1 && y >= state.clip_y0 && y < state.clip_y1;
}

int64_t floor_div(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The same for the line's 128-bit step products.
__int128 floor_div128(__int128 a, __int128 b) {
    __int128 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// ---- Triangle strips ----------------------------------------------------------
struct Vertex {
    int64_t x, y;  // screen space, 1/256 pixel
    int r, g, b;
};

std::vector<Vertex> g_vertices;
int g_poly_mode = 2;

int64_t to_fixed(double v, int origin) {
    if (std::isnan(v)) v = 0;
    // In doubles up to the clamp, so neither a huge v nor the origin can overflow.
    double f = std::floor(v * static_cast<double>(kSub) + 0.5) + static_cast<double>(origin) * kSub;
    const double lim = static_cast<double>(kCoordLimit * kSub);
    f = std::clamp(f, -lim, lim);
    return static_cast<int64_t>(f);
}

// Edge function of the directed edge u -> v at point (px, py).
inline int64_t edge(const Vertex& u, const Vertex& v, int64_t px, int64_t py) {
    return (v.x - u.x) * (py - u.y) - (v.y - u.y) * (px - u.x);
}

// With the winding used below (positive area), an edge is a top edge when it
// runs horizontally to the right, a left edge when it runs up.
inline bool top_left(const Vertex& u, const Vertex& v) {
    int64_t dx = v.x - u.x, dy = v.y - u.y;
    return (dy == 0 && dx > 0) || dy < 0;
}

// Fills the pixels whose centres lie inside the triangle (top-left rule on the
// edges), colours interpolated barycentrically.
void raster_triangle(Vertex a, Vertex b, Vertex c) {
    int64_t area = edge(a, b, c.x, c.y);
    if (area == 0) return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    int64_t minx = std::min({a.x, b.x, c.x}), maxx = std::max({a.x, b.x, c.x});
    int64_t miny = std::min({a.y, b.y, c.y}), maxy = std::max({a.y, b.y, c.y});
    // Pixels whose centre (p * 256 + 128) can lie in the box.
    int64_t px0 = std::max<int64_t>(floor_div(minx - kSub / 2, kSub), state.clip_x0);
    int64_t px1 = std::min<int64_t>(floor_div(maxx - kSub / 2, kSub) + 1, state.clip_x1);
    int64_t py0 = std::max<int64_t>(floor_div(miny - kSub / 2, kSub), state.clip_y0);
    int64_t py1 = std::min<int64_t>(floor_div(maxy - kSub / 2, kSub) + 1, state.clip_y1);
    if (px0 >= px1 || py0 >= py1) return;

    const int64_t bias0 = top_left(b, c) ? 0 : -1;
    const int64_t bias1 = top_left(c, a) ? 0 : -1;
    const int64_t bias2 = top_left(a, b) ? 0 : -1;
    const bool flat = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b;
    const uint32_t flat_rgb = static_cast<uint32_t>(a.r | (a.g << 8) | (a.b << 16));
    // Per pixel step in x, each edge function changes by -(v.y - u.y) * kSub.
    const int64_t step0 = -(c.y - b.y) * kSub, step1 = -(a.y - c.y) * kSub, step2 = -(b.y - a.y) * kSub;

    // A graded triangle's colour is (w0 * ca + w1 * cb + w2 * cc + area / 2) / area
    // for each channel. The numerator grows by a constant per pixel, so it is
    // kept as quotient and remainder (floored) and stepped without dividing;
    // inside the triangle it is never negative, where floor and the truncating
    // division agree.
    struct Channel {
        int64_t q = 0, rem = 0, dq = 0, drem = 0;
        void start(int64_t n, int64_t step, int64_t area) {
            q = floor_div(n, area);
            rem = n - q * area;
            dq = floor_div(step, area);
            drem = step - dq * area;
        }
        void advance(int64_t area) {
            q += dq;
            rem += drem;
            if (rem >= area) {
                rem -= area;
                ++q;
            }
        }
    };
    Channel ch[3];
    const int ca[3] = {a.r, a.g, a.b}, cb[3] = {b.r, b.g, b.b}, cc[3] = {c.r, c.g, c.b};
    const int64_t half = area / 2;

    const int64_t bias[3] = {bias0, bias1, bias2}, step[3] = {step0, step1, step2};
    for (int64_t py = py0; py < py1; ++py) {
        const int64_t sy = py * kSub + kSub / 2;
        const int64_t sx = px0 * kSub + kSub / 2;
        int64_t w[3] = {edge(b, c, sx, sy), edge(c, a, sx, sy), edge(a, b, sx, sy)};
        // The row's pixels px0 + t inside the triangle: each edge function
        // plus its bias is a line in t that must not be negative, so they
        // form one run [lo, hi], found without testing every pixel.
        int64_t lo = 0, hi = px1 - px0 - 1;
        for (int k = 0; k < 3 && lo <= hi; ++k) {
            const int64_t v = w[k] + bias[k];
            if (step[k] > 0) {
                if (v < 0) lo = std::max(lo, -floor_div(v, step[k]));  // ceil(-v / step)
            } else if (step[k] < 0) {
                if (v < 0)
                    hi = -1;
                else
                    hi = std::min(hi, floor_div(v, -step[k]));
            } else if (v < 0) {
                hi = -1;
            }
        }
        if (lo > hi) continue;
        for (int k = 0; k < 3; ++k) w[k] += lo * step[k];
        uint32_t* row = &at(static_cast<int>(px0 + lo), static_cast<int>(py));
        if (flat) {
            for (int64_t t = lo; t <= hi; ++t) put_flat(*row++, flat_rgb);
            continue;
        }
        for (int k = 0; k < 3; ++k)
            ch[k].start(w[0] * ca[k] + w[1] * cb[k] + w[2] * cc[k] + half,
                        step0 * ca[k] + step1 * cb[k] + step2 * cc[k], area);
        for (int64_t t = lo; t <= hi; ++t) {
            put_flat(*row++, static_cast<uint32_t>(std::clamp<int64_t>(ch[0].q, 0, 255) |
                                                   (std::clamp<int64_t>(ch[1].q, 0, 255) << 8) |
                                                   (std::clamp<int64_t>(ch[2].q, 0, 255) << 16)));
            for (Channel& k : ch) k.advance(area);
        }
    }
}

}  // namespace

// ---- Operations -------------------------------------------------------------------

void draw_rect(int x, int y, int w, int h, int colour) {
    const uint32_t rgb = rgb_of(colour);
    if (w == 0 || h == 0 || invisible(rgb)) return;
    // A negative size extends left/up from (x, y), which stays covered.
    int64_t x0 = w > 0 ? int64_t{x} : int64_t{x} + w + 1;
    int64_t y0 = h > 0 ? int64_t{y} : int64_t{y} + h + 1;
    int64_t aw = w > 0 ? int64_t{w} : -int64_t{w};
    int64_t ah = h > 0 ? int64_t{h} : -int64_t{h};
    x0 += state.origin_x;
    y0 += state.origin_y;
    fill_box(x0, y0, x0 + aw, y0 + ah, rgb);
}

void draw_line(int x1, int y1, int x2, int y2, int colour) {
    const uint32_t rgb = rgb_of(colour);
    if (invisible(rgb)) return;
    const int64_t ax = int64_t{x1} + state.origin_x, ay = int64_t{y1} + state.origin_y;
    const int64_t bx = int64_t{x2} + state.origin_x, by = int64_t{y2} + state.origin_y;
    // A level or upright line (a single point included) is a box one pixel
    // thick: the frames and separators of every widget.
    if (ay == by || ax == bx) {
        fill_box(std::min(ax, bx), std::min(ay, by), std::max(ax, bx) + 1, std::max(ay, by) + 1, rgb);
        return;
    }
    const int64_t dx = bx - ax, dy = by - ay;
    const int64_t n = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
    // Step i along the major axis; the minor offset is i * d / n rounded half
    // up. Only the steps whose major coordinate lies in the clip box are walked.
    const bool xmajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const int64_t major0 = xmajor ? ax : ay;
    const int64_t dmajor = xmajor ? dx : dy;  // +-n
    const int64_t lo = xmajor ? state.clip_x0 : state.clip_y0;
    const int64_t hi = (xmajor ? state.clip_x1 : state.clip_y1) - 1;
    int64_t i0, i1;
    if (dmajor > 0) {
        i0 = std::max<int64_t>(0, lo - major0);
        i1 = std::min<int64_t>(n, hi - major0);
    } else {
        i0 = std::max<int64_t>(0, major0 - hi);
        i1 = std::min<int64_t>(n, major0 - lo);
    }
    const int64_t dminor = xmajor ? dy : dx;
    const int64_t minor0 = xmajor ? ay : ax;
    const int64_t sgn = dmajor > 0 ? 1 : -1;
    // Products of two numbers below 2^30 fit 64 bits: every line on a screen.
    const bool small = n < (int64_t{1} << 30) && (dminor < 0 ? -dminor : dminor) < (int64_t{1} << 30);
    for (int64_t i = i0; i <= i1; ++i) {
        const int64_t mj = major0 + sgn * i;
        // i and dminor can each reach 2^33 (ints plus the origin): then their
        // product needs more than 64 bits.
        const int64_t mn =
            minor0 + (dminor == 0 ? 0
                      : small     ? floor_div(2 * i * dminor + n, 2 * n)
                              : static_cast<int64_t>(floor_div128(static_cast<__int128>(2 * i) * dminor + n, 2 * n)));
        const int64_t px = xmajor ? mj : mn, py = xmajor ? mn : mj;
        if (inside_clip(px, py)) put_flat(at(static_cast<int>(px), static_cast<int>(py)), rgb);
    }
}

void poly_begin(int /*texture*/, int mode) {
    g_vertices.clear();
    g_poly_mode = mode;
}

void poly_vertex(double x, double y, double /*u*/, double /*v*/, int colour) {
    const uint32_t rgb = rgb_of(colour);
    g_vertices.push_back(Vertex{to_fixed(x, state.origin_x), to_fixed(y, state.origin_y), static_cast<int>(rgb & 0xFF),
                                static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF)});
}

// Mode 2: triangle strip; 3: fan; anything else: separate triangles.
void poly_end() {
    const size_t n = g_vertices.size();
    if (g_poly_mode == 2) {
        for (size_t i = 0; i + 2 < n; ++i) raster_triangle(g_vertices[i], g_vertices[i + 1], g_vertices[i + 2]);
    } else if (g_poly_mode == 3) {
        for (size_t i = 1; i + 1 < n; ++i) raster_triangle(g_vertices[0], g_vertices[i], g_vertices[i + 1]);
    } else {
        for (size_t i = 0; i + 2 < n; i += 3) raster_triangle(g_vertices[i], g_vertices[i + 1], g_vertices[i + 2]);
    }
    g_vertices.clear();
}

void set_alpha_mode(double a) {
    if (std::isnan(a) || a == 0) {
        state.blend = Blend::Off;
        state.alpha = 255;
        return;
    }
    state.blend = a < 0 ? Blend::Translucent : Blend::Additive;
    const double m = std::min(1.0, std::fabs(a));
    state.alpha = static_cast<int>(std::floor(m * 255.0 + 0.5));
}

void set_viewport(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) {
        state.origin_x = state.origin_y = 0;
        state.clip_x0 = state.clip_y0 = 0;
        state.clip_x1 = screen.w;
        state.clip_y1 = screen.h;
        return;
    }
    state.origin_x = x;
    state.origin_y = y;
    state.clip_x0 = static_cast<int>(std::clamp<int64_t>(x, 0, screen.w));
    state.clip_y0 = static_cast<int>(std::clamp<int64_t>(y, 0, screen.h));
    state.clip_x1 = static_cast<int>(std::clamp<int64_t>(int64_t{x} + w, 0, screen.w));
    state.clip_y1 = static_cast<int>(std::clamp<int64_t>(int64_t{y} + h, 0, screen.h));
}

void screen_size(int& w, int& h) {
    w = screen.w;
    h = screen.h;
}

namespace {
void span(int x, int w, int64_t& lo, int64_t& hi) {
    if (w > 0) {
        lo = x;
        hi = int64_t{x} + w - 1;
    } else if (w == 0) {
        lo = hi = x;
    } else {
        lo = int64_t{x} + w + 1;
        hi = x;
    }
}
}  // namespace

bool boxes_overlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    int64_t ax0, ax1, ay0, ay1, bx0, bx1, by0, by1;
    span(x1, w1, ax0, ax1);
    span(y1, h1, ay0, ay1);
    span(x2, w2, bx0, bx1);
    span(y2, h2, by0, by1);
    return ax0 <= bx1 && bx0 <= ax1 && ay0 <= by1 && by0 <= ay1;
}
