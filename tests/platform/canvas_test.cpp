// Pixel-exact checks of the software canvas: rectangles, lines, strips,
// blending, the viewport, box overlap and sprites.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "support/source_files.h"
#include "support/temp_folder.h"

namespace {

constexpr uint32_t kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

class Canvas : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(64, 48); }
};

// The set of pixels of colour c as "x,y" strings, for readable failures.
std::vector<std::string> pixels_of(uint32_t c) {
    std::vector<std::string> out;
    for (int y = 0; y < headless::canvas_height(); ++y)
        for (int x = 0; x < headless::canvas_width(); ++x)
            if (headless::pixel(x, y) == c) out.push_back(std::to_string(x) + "," + std::to_string(y));
    return out;
}

std::vector<std::string> box(int x0, int y0, int x1, int y1) {   // inclusive corners
    std::vector<std::string> out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.push_back(std::to_string(x) + "," + std::to_string(y));
    return out;
}

TEST_F(Canvas, RectanglesOfEverySignCoverTheSameBoxAsBoxesOverlap) {
    struct Case { int x, y, w, h; int x0, y0, x1, y1; } cases[] = {
        {10, 10, 3, 2, 10, 10, 12, 11},
        {10, 10, -3, 2, 8, 10, 10, 11},     // extends left, (x, y) still covered
        {10, 10, 3, -2, 10, 9, 12, 10},     // extends up
        {10, 10, -3, -2, 8, 9, 10, 10},
    };
    for (const Case& c : cases) {
        headless::reset(64, 48);
        draw_rect(c.x, c.y, c.w, c.h, kRed);
        EXPECT_EQ(pixels_of(kRed), box(c.x0, c.y0, c.x1, c.y1)) << c.w << " x " << c.h;
        EXPECT_TRUE(boxes_overlap(c.x, c.y, c.w, c.h, c.x0, c.y0, 1, 1));
        EXPECT_TRUE(boxes_overlap(c.x, c.y, c.w, c.h, c.x1, c.y1, 1, 1));
        EXPECT_FALSE(boxes_overlap(c.x, c.y, c.w, c.h, c.x1 + 1, c.y1, 1, 1));
    }
    headless::reset(64, 48);
    draw_rect(5, 5, 0, 4, kRed);
    draw_rect(5, 5, 4, 0, kRed);
    EXPECT_TRUE(pixels_of(kRed).empty()) << "a zero size draws nothing";
}

TEST_F(Canvas, LinesIncludeBothEndPoints) {
    draw_line(0, 0, 4, 2, kRed);
    EXPECT_EQ(pixels_of(kRed), (std::vector<std::string>{"0,0", "1,1", "2,1", "3,2", "4,2"}));

    struct Case { int x1, y1, x2, y2; } cases[] = {
        {3, 7, 3, 7}, {2, 5, 20, 5}, {20, 5, 2, 5}, {6, 30, 6, 3}, {40, 2, 30, 40}, {1, 40, 50, 1},
    };
    for (const Case& c : cases) {
        headless::reset(64, 48);
        draw_line(c.x1, c.y1, c.x2, c.y2, kRed);
        EXPECT_EQ(headless::pixel(c.x1, c.y1), kRed);
        EXPECT_EQ(headless::pixel(c.x2, c.y2), kRed);
        const int n = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1;
        EXPECT_EQ(static_cast<int>(pixels_of(kRed).size()), n) << "one pixel per step of the longer axis";
    }
}

TEST_F(Canvas, ViewportClipsAndMovesTheOrigin) {
    set_viewport(10, 20, 5, 4);
    draw_rect(-100, -100, 1000, 1000, kRed);
    draw_line(-50, 1, 50, 1, kBlue);
    EXPECT_EQ(pixels_of(kRed).size() + pixels_of(kBlue).size(), 20u);
    EXPECT_EQ(pixels_of(kBlue), box(10, 21, 14, 21));
    EXPECT_EQ(headless::pixel(9, 20), 0u);
    EXPECT_EQ(headless::pixel(10, 20), kRed);
    EXPECT_EQ(headless::pixel(14, 23), kRed);
    EXPECT_EQ(headless::pixel(15, 23), 0u);

    draw_rect(0, 0, 1, 1, kWhite);
    EXPECT_EQ(headless::pixel(10, 20), kWhite) << "(0, 0) is the viewport's corner";

    // A box partly off screen clips to the screen but keeps its origin.
    set_viewport(-3, -3, 6, 6);
    draw_rect(3, 3, 1, 1, kBlue);
    EXPECT_EQ(headless::pixel(0, 0), kBlue);

    set_viewport(10, 10, 0, 5);   // no size: whole screen, origin top-left
    draw_rect(63, 47, 1, 1, kWhite);
    EXPECT_EQ(headless::pixel(63, 47), kWhite);
}

TEST_F(Canvas, TranslucentAndAdditiveBlending) {
    draw_rect(0, 0, 4, 4, 0x404040);
    set_alpha_mode(-0.5);
    draw_rect(0, 0, 1, 1, kWhite);               // 0x40 + (0xFF - 0x40) / 2
    set_alpha_mode(0.5);
    draw_rect(1, 0, 1, 1, 0x808080);             // 0x40 + 0x40
    set_alpha_mode(1.0);
    draw_rect(2, 0, 1, 1, 0xD0D0D0);             // saturates
    set_alpha_mode(-3.0);                        // |a| > 1 counts as 1
    draw_rect(3, 0, 1, 1, 0x123456);
    set_alpha_mode(0);
    draw_rect(0, 1, 1, 1, 0x123456);
    EXPECT_EQ(headless::pixel(0, 0), 0xA0A0A0u);
    EXPECT_EQ(headless::pixel(1, 0), 0x808080u);
    EXPECT_EQ(headless::pixel(2, 0), 0xFFFFFFu);
    EXPECT_EQ(headless::pixel(3, 0), 0x123456u);
    EXPECT_EQ(headless::pixel(0, 1), 0x123456u);
}

TEST_F(Canvas, MagentaKeyColourIsInvisibleOnlyWhileBlending) {
    draw_rect(0, 0, 2, 2, 0x8000FF);
    EXPECT_EQ(headless::pixel(0, 0), 0x8000FFu) << "blending off: an ordinary colour";
    draw_rect(0, 0, 8, 8, kBlue);
    for (double a : {-1.0, -0.5, 0.5, 1.0}) {
        set_alpha_mode(a);
        draw_rect(0, 0, 2, 2, 0x8000FF);
        draw_line(0, 4, 7, 4, 0x8000FF);
        EXPECT_EQ(pixels_of(kBlue).size(), 64u) << "alpha mode " << a;
    }
}

// The two-colour box of the painters: six vertices, the first 35 % grading.
void two_colour_strip(double x, double y, double dx, double dy, int c1, int c2) {
    poly_begin(-1, 2);
    poly_vertex(x + dx, y, 0, 0, c1);
    poly_vertex(x, y, 0, 0, c1);
    poly_vertex(x + dx, y + 0.35 * dy, 0, 0, c2);
    poly_vertex(x, y + 0.35 * dy, 0, 0, c2);
    poly_vertex(x + dx, y + dy, 0, 0, c2);
    poly_vertex(x, y + dy, 0, 0, c2);
    poly_end();
}

TEST_F(Canvas, TwoColourStripFillsItsBoxExactlyAndGrades) {
    draw_rect(0, 0, 64, 48, kWhite);
    two_colour_strip(4, 2, 10, 20, kRed, kBlue);
    int inside = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool in = x >= 4 && x < 14 && y >= 2 && y < 22;
            if (in) ++inside;
            EXPECT_EQ(headless::pixel(x, y) != kWhite, in) << x << "," << y;
        }
    EXPECT_EQ(inside, 200);
    // Rows past 35 % (from y 9 on) are col2; the far edge's corners too.
    for (int y = 9; y < 22; ++y) EXPECT_EQ(headless::pixel(4, y), kBlue) << y;
    EXPECT_EQ(headless::pixel(13, 21), kBlue);
    // The top row is nearly col1 and red falls row by row.
    const uint32_t top = headless::pixel(8, 2);
    EXPECT_GE(top & 0xFF, 0xE0u);
    EXPECT_LE(top >> 16, 0x20u);
    for (int y = 3; y < 9; ++y) EXPECT_LT(headless::pixel(8, y) & 0xFF, headless::pixel(8, y - 1) & 0xFF);
}

TEST_F(Canvas, StripTrianglesShareEdgesWithoutDoubleBlending) {
    set_alpha_mode(-0.5);
    two_colour_strip(0.25, 0.75, 30.5, 17.3, kWhite, kWhite);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint32_t p = headless::pixel(x, y);
            EXPECT_TRUE(p == 0 || p == 0x808080) << x << "," << y << " " << std::hex << p;
        }
    // Fractional box: x from 0.25 to 30.75, y from 0.75 to 18.05.
    EXPECT_EQ(headless::pixel(0, 1), 0x808080u);
    EXPECT_EQ(headless::pixel(30, 17), 0x808080u);
    EXPECT_EQ(headless::pixel(0, 0), 0u);
    EXPECT_EQ(headless::pixel(31, 1), 0u);
    EXPECT_EQ(headless::pixel(0, 18), 0u);
}

TEST_F(Canvas, PixelCentresOnAnEdgeBelongToOneTriangleOnly) {
    // Square strips whose diagonal and sides run through pixel centres: the
    // top-left rule gives every centre to exactly one triangle, and a centre on
    // the box's left or top side is in, on its right or bottom side out.
    set_alpha_mode(-0.5);
    for (int pass = 0; pass < 2; ++pass) {
        const double o = pass == 0 ? 0.0 : 20.5;
        poly_begin(-1, 2);
        poly_vertex(o + 4, o, 0, 0, kWhite);
        poly_vertex(o, o, 0, 0, kWhite);
        poly_vertex(o + 4, o + 4, 0, 0, kWhite);
        poly_vertex(o, o + 4, 0, 0, kWhite);
        poly_end();
    }
    auto expected = box(0, 0, 3, 3), second = box(20, 20, 23, 23);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(pixels_of(0x808080), expected);
}

// Coordinates far off the canvas (any int, any finite double) still draw the
// visible part, and the arithmetic behind it must not overflow.
TEST_F(Canvas, FarOffCoordinatesDrawTheirVisiblePart) {
    draw_line(-2000000000, 10, 2000000000, 10, kRed);
    EXPECT_EQ(pixels_of(kRed), box(0, 10, 63, 10));

    headless::reset(64, 48);
    draw_line(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647, kRed);
    std::vector<std::string> diagonal;
    for (int i = 0; i < 48; ++i) diagonal.push_back(std::to_string(i) + "," + std::to_string(i));
    EXPECT_EQ(pixels_of(kRed), diagonal);

    // A flat box reaching far beyond every side covers the canvas, nothing else.
    const double far_values[] = {1e7, 3e9, 1e300};
    for (const double far : far_values) {
        headless::reset(64, 48);
        set_viewport(5, 5, 1000000000, 1000000000);
        poly_begin(-1, 2);
        poly_vertex(far, -far, 0, 0, kWhite);
        poly_vertex(-far, -far, 0, 0, kWhite);
        poly_vertex(far, far, 0, 0, kWhite);
        poly_vertex(-far, far, 0, 0, kWhite);
        poly_end();
        EXPECT_EQ(pixels_of(kWhite), box(5, 5, 63, 47)) << far;
    }

    // A graded one: the colours still run from the first vertex's to the last's.
    headless::reset(64, 48);
    two_colour_strip(-1e7, -1e7, 2e7 + 64, 2e7 + 48, kRed, kBlue);
    EXPECT_EQ(headless::pixel(0, 0), kBlue);
    EXPECT_EQ(headless::pixel(63, 47), kBlue);
}

TEST_F(Canvas, BoxesOverlapTable) {
    struct Case { int x1, y1, w1, h1, x2, y2, w2, h2; bool overlap; } cases[] = {
        {0, 0, 10, 10, 9, 9, 5, 5, true},
        {0, 0, 10, 10, 10, 0, 5, 5, false},      // touching edges share no pixel
        {5, 5, 0, 0, 5, 5, 1, 1, true},          // a zero size is the point itself
        {5, 5, 0, 0, 6, 5, 1, 1, false},
        {10, 10, -5, -5, 6, 6, 1, 1, true},      // spans 6..10
        {10, 10, -5, -5, 5, 6, 1, 1, false},
        {0, 0, 4, 4, 2, 2, -10, -10, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxes_overlap(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.overlap)
            << c.x1 << " " << c.y1 << " " << c.w1 << " " << c.h1 << " / " << c.x2 << " " << c.y2;
}

TEST_F(Canvas, SpritesGrabDrawStretchAndRelease) {
    EXPECT_EQ(free_sprite_slot(), PLATFORM_SPRITE_SLOTS - 1);
    draw_rect(0, 0, 2, 1, kRed);
    draw_rect(0, 1, 2, 1, kBlue);
    grab_sprite(PLATFORM_SPRITE_SLOTS - 1, 0, 0, 2, 2);
    EXPECT_EQ(free_sprite_slot(), PLATFORM_SPRITE_SLOTS - 2);
    int w = 0, h = 0;
    sprite_size(PLATFORM_SPRITE_SLOTS - 1, w, h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);

    set_viewport(10, 10, 20, 20);
    draw_sprite(PLATFORM_SPRITE_SLOTS - 1, 0, 0);
    stretch_sprite(PLATFORM_SPRITE_SLOTS - 1, 4, 0, 4, 6);
    EXPECT_EQ(headless::pixel(10, 10), kRed);
    EXPECT_EQ(headless::pixel(11, 11), kBlue);
    EXPECT_EQ(pixels_of(kRed).size(), 2u + 2u + 12u);
    EXPECT_EQ(headless::pixel(17, 12), kRed);
    EXPECT_EQ(headless::pixel(17, 13), kBlue);
    EXPECT_EQ(headless::pixel(18, 13), 0u);

    grab_sprite(PLATFORM_SPRITE_SLOTS - 1, 0, 0, 0, 0);
    sprite_size(PLATFORM_SPRITE_SLOTS - 1, w, h);
    EXPECT_EQ(w + h, 0);
    EXPECT_EQ(free_sprite_slot(), PLATFORM_SPRITE_SLOTS - 1);
    sprite_size(-1, w, h);                      // out of range: an empty slot
    EXPECT_EQ(w + h, 0);
    draw_sprite(PLATFORM_SPRITE_SLOTS, 0, 0);   // ignored
}

TEST_F(Canvas, SpriteLoadedFromPngKeepsItsTransparency) {
    draw_rect(0, 0, 3, 1, kRed);
    const std::string path = temp_folder::path("canvas_sprite.png");
    ASSERT_TRUE(headless::save_png(path));
    ASSERT_TRUE(load_sprite(7, path));
    int w = 0, h = 0;
    sprite_size(7, w, h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    EXPECT_FALSE(load_sprite(8, path + ".missing"));
    sprite_size(8, w, h);
    EXPECT_EQ(w, 0);

    // Glyph-like image: the font image is black on transparent.
    headless::reset(64, 48);
    draw_rect(0, 0, 64, 48, kWhite);
    ASSERT_TRUE(load_sprite(3, source_files::path("Media/smalfont.png")));
    draw_sprite(3, 0, 0);
    EXPECT_EQ(headless::pixel(0, 0), kWhite) << "transparent pixels leave the canvas alone";
    EXPECT_FALSE(pixels_of(0).empty()) << "the glyphs are black";
}

}  // namespace
