// The shared painters on the headless canvas: outline, two-colour box in both
// probe answers and orientations, text width, plain and bold print, kerning.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "support/golden.h"
#include "support/tavix_test.h"
#include "tavix/frame/frame.h"
#include "tavix/model/runtime.h"

namespace {

// Colours are packed with red in the low byte and blue in the third byte, as red() and blue() read
// them: kRed is 0x0000FF and kBlue is 0xFF0000.
constexpr int kBlack = 0x000000;
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;

// These channel readers are also passed as plain functions, so the bold test can loop over all
// three channels.
int red(uint32_t c) { return static_cast<int>(c & 0xFF); }
int green(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int blue(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }

// A copy of a canvas area, to compare two drawings pixel by pixel.
struct Area {
    int x, y, w, h;
    // The pixels are row-major: the pixel at (x + i, y + j) is at index j * w + i.
    std::vector<uint32_t> px;
};

Area grab(int x, int y, int w, int h) {
    // The area is filled one row at a time, in the order that at() indexes it.
    Area a{x, y, w, h, {}};
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) a.px.push_back(headless::pixel(x + i, y + j));
    return a;
}

constexpr uint32_t kWhite = 0xFFFFFF;

// The glyphs are black ink: print on white.
void paper() {
    // Resets the viewport and alpha mode, then fills the whole 320 x 240 canvas with white, so the
    // only pixels that are not white are the ones the text draws.
    set_viewport(0, 0, 0, 0);
    set_alpha_mode(0);
    draw_rect(0, 0, 320, 240, static_cast<int>(kWhite));
}

uint32_t at(const Area& a, int x, int y) {
    // Any point outside the grabbed area counts as paper, so a pixel on the area's left edge has a
    // white left neighbour.
    if (x < a.x || y < a.y || x >= a.x + a.w || y >= a.y + a.h) return kWhite;
    return a.px[static_cast<size_t>((y - a.y) * a.w + (x - a.x))];
}

// Tests set the runtime's gradient probe, and a later box keeps whatever value is left there, so
// the fixture saves the probe before each test and restores it afterwards.
class PaintersTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        saved_probe_ = tavix_runtime.gradient_probe;
    }
    void TearDown() override {
        tavix_runtime.gradient_probe = saved_probe_;
        TavixTest::TearDown();
    }
    int saved_probe_ = -1;
};

// Each row of `rows` is one canvas row from (0, 0): '#' the colour, '.' black.
void expect_pattern(const std::vector<std::string>& rows, int col, const std::string& what) {
    // A '#' expects the given colour and any other character expects black. Only the rows and
    // columns written in the pattern are checked, and the first mismatch stops the test.
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x) {
            const uint32_t want = rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? col : kBlack;
            ASSERT_EQ(headless::pixel(x, y), want) << what << " at (" << x << ", " << y << ")";
        }
}

TEST_F(PaintersTest, OutlineLeavesTheFourCornersOut) {
    struct Case {
        int dx, dy;
        std::vector<std::string> rows;  // one extra row and column: nothing drawn past the box
    };
    // Each pattern is one row and one column larger than its box, to prove that nothing is drawn
    // past the box.
    const std::vector<Case> cases = {
        {10, 5, {".########..", "#........#.", "#........#.", "#........#.", ".########..", "..........."}},
        {3, 3, {".#..", "#.#.", ".#..", "...."}},
        // No inner rows: the side lines run from row 1 back to row 0 and fill the corners.
        {4, 2, {"####.", "####.", "....."}},
    };
    for (const Case& c : cases) {
        // The canvas is reset before each case, so an earlier outline cannot show through in a
        // later pattern.
        headless::reset();
        tavix_outline_rect(0, 0, c.dx, c.dy, 0x40C0FF);
        expect_pattern(c.rows, 0x40C0FF, std::to_string(c.dx) + "x" + std::to_string(c.dy));
    }
}

TEST_F(PaintersTest, FlatTwoColourBoxBandsInBothOrientations) {
    // With the probe at 0 the box is two flat bands with no shading.
    tavix_runtime.gradient_probe = 0;
    struct Case {
        int dx, dy;
        bool across;   // bands side by side (left to right)
        int first;     // rows (or columns) in col1
    };
    // 14 is not less than 0.65 x 20 and shades downwards; 12 is and shades across.
    const std::vector<Case> cases = {{40, 30, false, 10}, {14, 20, false, 7}, {12, 20, true, 4}, {20, 40, true, 7}};
    for (const Case& c : cases) {
        headless::reset();
        tavix_gradient_rect(kRed, kBlue, 5, 6, c.dx, c.dy);
        const std::string what = std::to_string(c.dx) + "x" + std::to_string(c.dy);
        // The scan runs 5 pixels past the right edge and 6 past the bottom, and expects black
        // there.
        for (int y = 0; y < c.dy + 12; ++y)
            for (int x = 0; x < c.dx + 10; ++x) {
                int want = kBlack;
                if (x >= 5 && x < 5 + c.dx && y >= 6 && y < 6 + c.dy) {
                    const int along = c.across ? x - 5 : y - 6;
                    want = along < c.first ? kRed : kBlue;
                }
                ASSERT_EQ(headless::pixel(x, y), static_cast<uint32_t>(want)) << what << " at (" << x << ", " << y << ")";
            }
    }
}

TEST_F(PaintersTest, GradedTwoColourBoxShadesTheLeadingBandOnly) {
    // With the probe at 1 the leading band shades from col1 towards col2, and the rest of the box
    // stays flat col2.
    tavix_runtime.gradient_probe = 1;
    // Downwards: 40 x 30 at (0, 0). The band is rows 0 .. 10.5.
    tavix_gradient_rect(kRed, kBlue, 0, 0, 40, 30);
    const golden::SaveIfFailed picture("graded_vertical");
    EXPECT_GT(red(headless::pixel(20, 0)), 200);
    EXPECT_LT(blue(headless::pixel(20, 0)), 55);
    const uint32_t mid = headless::pixel(20, 5);
    EXPECT_GT(red(mid), 40);
    EXPECT_GT(blue(mid), 40);
    EXPECT_GT(red(headless::pixel(20, 2)), red(headless::pixel(20, 8)));  // fades monotonically
    // Row 11 lies in the band's fractional end, so it is not checked. The pure-blue check starts
    // at row 12.
    for (int y = 12; y < 30; ++y) ASSERT_EQ(headless::pixel(20, y), static_cast<uint32_t>(kBlue)) << y;
    EXPECT_EQ(headless::pixel(0, 29), static_cast<uint32_t>(kBlue));
    EXPECT_EQ(headless::pixel(39, 29), static_cast<uint32_t>(kBlue));
    // These are the first column and the first row past the box, and both must be untouched.
    EXPECT_EQ(headless::pixel(40, 15), static_cast<uint32_t>(kBlack));
    EXPECT_EQ(headless::pixel(20, 30), static_cast<uint32_t>(kBlack));

    // Across: 20 x 40 at (100, 100). The band is columns 0 .. 7.
    tavix_gradient_rect(kRed, kBlue, 100, 100, 20, 40);
    EXPECT_GT(red(headless::pixel(100, 120)), 200);
    EXPECT_GT(red(headless::pixel(101, 120)), red(headless::pixel(105, 120)));
    // The across band ends at column 7 (20 x 0.35), so columns 108 to 119 are flat blue.
    for (int x = 108; x < 120; ++x) ASSERT_EQ(headless::pixel(x, 120), static_cast<uint32_t>(kBlue)) << x;
    EXPECT_EQ(headless::pixel(119, 100), static_cast<uint32_t>(kBlue));
    EXPECT_EQ(headless::pixel(119, 139), static_cast<uint32_t>(kBlue));
    EXPECT_EQ(headless::pixel(120, 120), static_cast<uint32_t>(kBlack));
}

TEST_F(PaintersTest, EqualColoursAreOneFlatBoxAndStillMakeTheProbe) {
    // This is the value the probe should settle to: 1 when the platform reports a non-zero answer
    // for that extension query, otherwise 0.
    const int answer = string_to_int(query_platform("GLEXT:glDrawRangeElements")) != 0 ? 1 : 0;
    for (int probe : {-1, 0, 1}) {
        headless::reset();
        tavix_runtime.gradient_probe = probe;
        tavix_gradient_rect(0x123456, 0x123456, 3, 4, 12, 30);
        // A probe of -1 is resolved to the platform's answer even though equal colours need no
        // shading. A probe of 0 or 1 is left as it is.
        EXPECT_EQ(tavix_runtime.gradient_probe, probe < 0 ? answer : probe);
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 17; ++x) {
                // The box is 12 x 30 at (3, 4), so it covers x 3 to 14 and y 4 to 33. The scan
                // runs two pixels past it on the right and at the bottom.
                const bool in = x >= 3 && x < 15 && y >= 4 && y < 34;
                ASSERT_EQ(headless::pixel(x, y), in ? 0x123456u : 0u) << "probe " << probe << " (" << x << ", " << y << ")";
            }
    }
}

TEST_F(PaintersTest, ProbeIsAskedOnceAndKept) {
    tavix_runtime.gradient_probe = -1;
    tavix_gradient_rect(kRed, kBlue, 0, 0, 10, 10);
    const int first = tavix_runtime.gradient_probe;
    EXPECT_TRUE(first == 0 || first == 1);
    // The probe is flipped to the other value. If the second box asked the platform again, it
    // would write back the first value.
    tavix_runtime.gradient_probe = 1 - first;  // a later box must not ask again
    tavix_gradient_rect(kRed, kBlue, 0, 0, 10, 10);
    EXPECT_EQ(tavix_runtime.gradient_probe, 1 - first);
}

TEST_F(PaintersTest, TextWidthFollowsTheKerningFlag) {
    int cw = 0, ch = 0;
    font_size(cw, ch);
    EXPECT_EQ(tavix_text_width(""), 0);
    EXPECT_EQ(tavix_text_width("Hello, W!"), text_width("Hello, W!", 1));
    Tavix_setkerning(0);
    EXPECT_EQ(tavix_font_kerning.kerning, 0);
    EXPECT_EQ(tavix_text_width(""), 0);
    // Without kerning every character takes one cell: 9 characters give 9 x cw.
    EXPECT_EQ(tavix_text_width("Hello, W!"), 9 * cw);
    // Two bytes give two cells, whatever the value of the second byte.
    EXPECT_EQ(tavix_text_width("i\xE4"), 2 * cw);
    Tavix_setkerning(1);
    // Kerning is switched back on, the mode the first checks ran in.
    EXPECT_EQ(tavix_text_width("Hello, W!"), text_width("Hello, W!", 1));
}

// "ii" printed as one text puts its second glyph where the advance says: the
// glyph's own width with kerning, the cell width without.
TEST_F(PaintersTest, PrintAdvancesByTheKerningFlag) {
    int cw = 0, ch = 0;
    font_size(cw, ch);
    for (int kerning : {1, 0}) {
        Tavix_setkerning(kerning);
        // The expected picture is built from two separate one-glyph prints, with the second one
        // placed by the advance of the current mode.
        const int advance = kerning ? text_width("i", 1) : cw;
        paper();
        print_text("i", 10, 10, kerning);
        print_text("i", 10 + advance, 10, kerning);
        // The grab is three cells wide, so it covers both glyphs plus any overhang, and it is two
        // pixels taller than a glyph.
        const Area want = grab(0, 0, 10 + 3 * cw, 10 + ch + 2);
        paper();
        tavix_print("ii", 10, 10, 0);
        const Area got = grab(0, 0, 10 + 3 * cw, 10 + ch + 2);
        EXPECT_NE(want.px, grab(0, 0, 1, 1).px) << "the font drew nothing";
        EXPECT_EQ(got.px, want.px) << "kerning " << kerning;
    }
}

// Bold: the text itself over a half-transparent copy one pixel to the right.
TEST_F(PaintersTest, BoldPrintAddsAHalfCopyOnePixelRight) {
    int cw = 0, ch = 0;
    font_size(cw, ch);
    const std::string text = "Ab1";
    // The area starts two pixels up and to the left of the text and reaches past the extra pixel
    // of the copy.
    const int w = tavix_text_width(text) + 4, h = ch + 2;
    paper();
    tavix_print(text, 10, 10, 0);
    const Area plain = grab(8, 8, w, h);
    int lit = 0;
    for (uint32_t p : plain.px) lit += p != kWhite;
    ASSERT_GT(lit, 0) << "the font drew nothing";

    paper();
    tavix_print(text, 10, 10, 1);
    const golden::SaveIfFailed picture("bold_print");
    int copy_only = 0;
    for (int y = 8; y < 8 + h; ++y)
        for (int x = 8; x < 8 + w; ++x) {
            // Each pixel is sorted by the plain print: ink stays exactly as it was, paper whose
            // left neighbour is ink gets the half copy, and all other paper stays white.
            const uint32_t p = at(plain, x, y), left = at(plain, x - 1, y), got = headless::pixel(x, y);
            if (p != kWhite) {
                ASSERT_EQ(got, p) << "glyph pixel (" << x << ", " << y << ")";
            } else if (left != kWhite) {
                ++copy_only;
                // A half copy over white is the average of the ink and 255 in each channel: black
                // ink gives 127.5, so 127 or 128 passes.
                for (auto channel : {red, green, blue})
                    ASSERT_NEAR(channel(got), (channel(left) + 255) / 2.0, 1.0) << "copy pixel (" << x << ", " << y << ")";
            } else {
                ASSERT_EQ(got, kWhite) << "(" << x << ", " << y << ")";
            }
        }
    EXPECT_GT(copy_only, 0);
}

TEST_F(PaintersTest, BoldPrintLeavesBlendingOffPlainPrintLeavesItAlone) {
    draw_rect(0, 0, 320, 240, 0xFFFFFF);
    // An alpha mode of -0.5 blends at half strength. The text is printed at (200, 200), so its ink
    // cannot reach the squares that are checked.
    set_alpha_mode(-0.5);
    tavix_print("x", 200, 200, 1);
    draw_rect(10, 10, 4, 4, 0x000000);
    // A square drawn after a bold print stays fully black, so the bold print left blending off.
    EXPECT_EQ(headless::pixel(11, 11), 0x000000u) << "drawing after a bold print is opaque";

    set_alpha_mode(-0.5);
    tavix_print("x", 200, 200, 0);
    draw_rect(20, 10, 4, 4, 0x000000);
    // Half-blended black over white gives a red channel of 127.5, so the plain print kept the
    // caller's blending.
    EXPECT_NEAR(red(headless::pixel(21, 11)), 127.5, 1.0) << "a plain print keeps the caller's blending";
}

}  // namespace
