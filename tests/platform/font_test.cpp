// Bitmap fonts: the built-in font, Media/smalfont.png, kerning, printing and the
// widths the converter's texts must fit in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

const std::string kFontFile = std::string(CORVANE_SOURCE_DIR) + "/Media/smalfont.png";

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

    ASSERT_TRUE(load_font(kFontFile, 5));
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
    ASSERT_TRUE(load_font(kFontFile, 0));
    set_font(0);
    EXPECT_LE(text_width("  2451545.000000", 1), 120);
    EXPECT_LE(text_width("Convert To Modified Julian Date value", 1), 298);
    EXPECT_LE(text_width("Convert To Standard calendar Format", 1), 298);
}

TEST_F(Font, UnreadableFileLoadsTheBuiltInFont) {
    EXPECT_FALSE(load_font(kFontFile + ".missing", 3));
    set_font(3);
    int w = 0, h = 0;
    font_size(w, h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(text_width("Hi,", 1), 18);
    EXPECT_FALSE(load_font(kFontFile, 32)) << "32 slots";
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

}  // namespace
