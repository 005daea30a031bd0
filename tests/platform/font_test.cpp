// Bitmap fonts: the built-in font, Media/smalfont.png, kerning, printing and the
// widths the converter's texts must fit in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/rgba_png.h"
#include "tests/support/source_files.h"
#include "tests/support/temp_folder.h"

namespace {

// Asked for in the tests, not at start: a copy, where one is made, belongs to the test process.
std::string font_file() { return source_files::path("Media/smalfont.png"); }

class Font : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(64, 32); }
};

// Rows of the canvas box as text: '#' for black, '.' for white, '+' otherwise.
std::vector<std::string> rows(int x0, int y0, int w, int h) {
    std::vector<std::string> out;
    for (int y = y0; y < y0 + h; ++y) {
        std::string r;
        for (int x = x0; x < x0 + w; ++x) {
            const uint32_t p = headless::pixel(x, y);
            r += p == 0 ? '#' : p == 0xFFFFFF ? '.' : '+';
        }
        out.push_back(r);
    }
    return out;
}

TEST_F(Font, PrintsWithAndWithoutKerning) {
    draw_rect(0, 0, 64, 32, 0xFFFFFF);
    print_text("Hi,", 0, 0, 1);
    print_text("Hi,", 0.25, 13.5, 0);   // rounded up to (1, 14)
    const std::vector<std::string> kerned = {
        "..................",
        "..................",
        "#....#............",
        "#....#...#........",
        "#....#............",
        "#....#..##........",
        "######...#........",
        "#....#...#........",
        "#....#...#........",
        "#....#...#....###.",
        "#....#.#####..##..",
        ".............#....",
        "..................",
    };
    const std::vector<std::string> cells = {
        ".........................",
        ".........................",
        ".#....#..................",
        ".#....#.....#............",
        ".#....#..................",
        ".#....#....##............",
        ".######.....#............",
        ".#....#.....#............",
        ".#....#.....#............",
        ".#....#.....#......###...",
        ".#....#...#####....##....",
        "..................#......",
        ".........................",
    };
    EXPECT_EQ(rows(0, 0, 18, 13), kerned);
    EXPECT_EQ(rows(0, 14, 25, 13), cells);
    EXPECT_EQ(text_width("Hi,", 1), 7 + 6 + 5);
    EXPECT_EQ(text_width("Hi,", 0), 24);
    EXPECT_EQ(text_width("", 1), 0);
    EXPECT_EQ(text_width(" ", 1), 4) << "a space is half a cell";
}

TEST_F(Font, BuiltInFontAndSmalfontPngAreTheSameGlyphs) {
    int w = 0, h = 0;
    font_size(w, h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 13);
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    std::vector<int> builtin_widths;
    for (int c = 0; c < 256; ++c) builtin_widths.push_back(text_width(std::string(1, static_cast<char>(c)), 1));

    ASSERT_TRUE(load_font(font_file(), 5));
    set_font(5);
    double dw = 0, dh = 0;
    font_size_double(dw, dh);
    EXPECT_EQ(dw, 8.0);
    EXPECT_EQ(dh, 13.0);
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(text_width(std::string(1, static_cast<char>(c)), 1), builtin_widths[static_cast<size_t>(c)]) << c;
    // Latin-1 letters have glyphs: "\xE4" is inked, byte 0x7F is not.
    EXPECT_EQ(text_width("\xE4", 1), 7);
    EXPECT_EQ(text_width("\x7F", 1), 4);
}

TEST_F(Font, ConverterTextsFitTheirFields) {
    ASSERT_TRUE(load_font(font_file(), 0));
    set_font(0);
    EXPECT_LE(text_width("  2451545.000000", 1), 120);
    EXPECT_LE(text_width("Convert To Modified Julian Date value", 1), 298);
    EXPECT_LE(text_width("Convert To Standard calendar Format", 1), 298);
}

TEST_F(Font, UnreadableFileLoadsTheBuiltInFont) {
    EXPECT_FALSE(load_font(font_file() + ".missing", 3));
    set_font(3);
    int w = 0, h = 0;
    font_size(w, h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(text_width("Hi,", 1), 18);
    EXPECT_FALSE(load_font(font_file(), 32)) << "32 slots";
    set_font(31);   // an empty slot measures as the built-in font, never 0
    font_size(w, h);
    EXPECT_EQ(w, 8);
}

TEST_F(Font, TextFollowsTheBlendModeAndTheViewport) {
    draw_rect(0, 0, 64, 32, 0xFFFFFF);
    set_alpha_mode(-0.7);
    print_text("H", 0, 0, 1);
    EXPECT_EQ(headless::pixel(0, 2), 0x4C4C4Cu) << "black at alpha 0.7 over white";
    EXPECT_EQ(headless::pixel(1, 2), 0xFFFFFFu);
    set_alpha_mode(0);
    set_viewport(20, 0, 3, 32);
    print_text("H", -2, 0, 1);
    EXPECT_EQ(rows(18, 6, 6, 1), (std::vector<std::string>{"..###."})) << "clipped to x 20..22";
}

// One glyph of opaque, half-transparent and empty pixels, in a font of cells 8
// wide and in one of cells 40 wide (the glyph in its left 8 columns; cells that
// wide take another drawing path): both put the same pixels on the canvas, with
// each blend mode, clipped or not, kerned or not.
TEST_F(Font, NarrowAndWideCellsDrawTheSameGlyph) {
    constexpr int kRows = 6;
    const auto font_file = [&](int cw) {
        std::vector<uint32_t> img(static_cast<size_t>(16 * cw) * (16 * kRows), 0u);
        const int ox = ('A' % 16) * cw, oy = ('A' / 16) * kRows;
        static const uint32_t kAlpha[3] = {0, 255, 128};
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < 8; ++x)
                img[static_cast<size_t>(oy + y) * static_cast<size_t>(16 * cw) + static_cast<size_t>(ox + x)] =
                    kAlpha[(x * 7 + y * 5 + x * y) % 3] << 24 | static_cast<uint32_t>(0x204080 + x * 16 + y);
        const std::string path = temp_folder::path("font_cells_" + std::to_string(cw) + ".png");
        EXPECT_TRUE(test_png::write_rgba(path, 16 * cw, 16 * kRows, img));
        return path;
    };
    const std::string narrow = font_file(8), wide = font_file(40);
    struct Case {
        const char* name;
        double alpha;
        int clip_x, clip_w;
        int kerning;
    };
    const Case cases[] = {
        {"opaque", 0, 0, 0, 0},   {"translucent", -0.6, 0, 0, 1}, {"additive", 0.5, 0, 0, 0},
        {"clipped", 0, 3, 4, 1},  {"clipped, translucent", -0.6, 2, 3, 0},
    };
    const auto render = [&](const std::string& font, const Case& c) {
        headless::reset(64, 32);
        draw_rect(0, 0, 64, 32, 0x708090);
        EXPECT_TRUE(load_font(font, 4));
        set_font(4);
        set_alpha_mode(c.alpha);
        set_viewport(c.clip_x, 0, c.clip_w, c.clip_w > 0 ? 32 : 0);
        print_text("A", 1 - c.clip_x, 1, c.kerning);
        std::vector<uint32_t> px;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) px.push_back(headless::pixel(x, y));
        return px;
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> a = render(narrow, c), b = render(wide, c);
        EXPECT_EQ(a, b) << c.name;
        EXPECT_NE(a, std::vector<uint32_t>(a.size(), 0x708090u)) << c.name << ": the glyph shows";
    }
    os::remove_file(narrow);
    os::remove_file(wide);
}

}  // namespace
