// The text renderer as tables: heights, wrap points, find-mode indices,
// selection boxes, caret position and the two blink phases. Layout cases run
// without kerning, so every character advances by the font's cell width and the
// expectations hold for any font.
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

namespace {

constexpr int kSelColour = 0xFF9040;
constexpr int kCaretColour = 0x00FF00;

class TextRenderTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        fresh();
    }
    // A fresh canvas and one open dialog whose widget "t" may hold the focus.
    void fresh() {
        tavix_test_reset();
        TAVIX_DIALOG d;
        d.col_hover_norm = kSelColour;
        tavix_stack.append(d);
        Tavix_setkerning(0);
        gTavixCaretColour = kCaretColour;
        font_size(cw, ch);
        ASSERT_GT(cw, 0);
        ASSERT_GT(ch, 0);
    }
    TAVIX_DIALOG& dlg() { return tavix_top(); }
    static TAVIX_WIDGET widget(const std::string& text, int selstart = 0, int selend = 0) {
        TAVIX_WIDGET w;
        w.id_Str = "t";
        w.text_Str = text;
        w.selstart = selstart;
        w.selend = selend;
        return w;
    }
    int cw = 0, ch = 0;
};

TEST_F(TextRenderTest, HeightsCountTheLaidOutLines) {
    struct Case {
        std::string text;
        int wx_cells;
        int lines;
    };
    const std::vector<Case> cases = {
        {"", 10, 1},
        {"ab\n", 10, 2},
        {"a\nb\nc", 10, 3},
        {"abc def", 5, 2},       // after the blank the pen is at 4, the word 3 wide: 7 > 5
        {"abc def", 6, 2},
        {"abc def", 7, 1},       // 7 is not greater than 7
        {"abc\tdef", 5, 2},      // a tab separates words like a blank
        {"abc def ghi", 8, 2},
        {"abcdefghij", 3, 1},    // a word wider than the line stays on the first line
        {"a      ", 3, 2},       // a run of blanks wraps on an empty word once past wx
        {"ab  cd", 3, 2},
        {"x ab\ncd", 4, 3},      // the line break inside the next word counts as a character
        {"x ab\ncd", 7, 2},
    };
    for (const Case& c : cases) {
        TAVIX_WIDGET w = widget(c.text);
        EXPECT_EQ(tavix_render_text(dlg(), w, 5, 7, c.wx_cells * cw, 0, 0), c.lines * ch)
            << "\"" << c.text << "\" wrapped at " << c.wx_cells << " cells";
    }
}

// Where the character at an index lands, read through the caret the renderer
// places in front of it (the middle of that character's cell).
TEST_F(TextRenderTest, WrapPointsPlaceEachCharacter) {
    struct Case {
        std::string text;
        int wx_cells;
        int index;
        int col, row;
    };
    const std::vector<Case> cases = {
        {"abc def", 5, 3, 3, 0},          // the blank stays at the end of its line
        {"abc def", 5, 4, 0, 1},          // the next word starts the new line
        {"abc def", 7, 4, 4, 0},
        {"abcdefghij xy", 3, 10, 10, 0},  // past wx, not broken
        {"abcdefghij xy", 3, 11, 0, 1},
        {"ab\ncd", 10, 2, 2, 0},
        {"ab\ncd", 10, 3, 0, 1},
        {"ab\n", 10, 3, 0, 1},            // the caret after a final line break starts line two
        {"x ab\ncd", 4, 2, 0, 1},
        {"x ab\ncd", 4, 5, 0, 2},
        {"a      ", 3, 3, 3, 0},
        {"a      ", 3, 4, 0, 1},
        {"ab", 10, 2, 2, 0},              // after the last character
    };
    for (const Case& c : cases) {
        dlg().focus_Str = "t";
        TAVIX_WIDGET w = widget(c.text, c.index, c.index);
        tavix_render_text(dlg(), w, 7, 9, c.wx_cells * cw, 1, 0);
        const std::string what = "\"" + c.text + "\" index " + std::to_string(c.index);
        EXPECT_EQ(w.caretx, c.col * cw + cw / 2) << what;
        EXPECT_EQ(w.carety, c.row * ch + ch / 2) << what;
    }
}

// Placing the caret without drawing puts it where drawing puts it, across line
// breaks and wraps and with kerned glyphs, and draws nothing; an unfocused
// widget gets no caret.
TEST_F(TextRenderTest, PlacingTheCaretPutsItWhereDrawingDoes) {
    struct Case {
        std::string text;
        int wx_cells;
        int index;
    };
    const std::vector<Case> cases = {{"abc def", 5, 5}, {"abc def", 7, 5}, {"x ab\ncd", 4, 5}, {"ab\n", 10, 3},
                                     {"Wil lW iW", 4, 8}, {"abc", 10, 99}};
    for (const int kerning : {0, 1}) {
        fresh();
        Tavix_setkerning(kerning);
        std::vector<TAVIX_WIDGET> placed;
        for (const Case& c : cases) {
            dlg().focus_Str = "t";
            placed.push_back(widget(c.text, c.index, c.index));
            tavix_place_caret(dlg(), placed.back(), c.wx_cells * cw);
        }
        dlg().focus_Str = "other";
        TAVIX_WIDGET unfocused = widget("abc", 1, 1);
        unfocused.caretx = 77;
        tavix_place_caret(dlg(), unfocused, 10 * cw);
        EXPECT_EQ(unfocused.caretx, 77);
        for (int y = 0; y < 240; y += 3)
            for (int x = 0; x < 320; x += 3) ASSERT_EQ(headless::pixel(x, y), 0u);

        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            dlg().focus_Str = "t";
            TAVIX_WIDGET drawn = widget(c.text, c.index, c.index);
            tavix_render_text(dlg(), drawn, 7, 9, c.wx_cells * cw, 1, 0);
            const std::string what = "\"" + c.text + "\" index " + std::to_string(c.index) + " kerning " +
                                     std::to_string(kerning);
            EXPECT_EQ(placed[i].caretx, drawn.caretx) << what;
            EXPECT_EQ(placed[i].carety, drawn.carety) << what;
            EXPECT_EQ(placed[i].selend, drawn.selend) << what;
        }
    }
}

TEST_F(TextRenderTest, FindModeGivesTheCharacterUnderAPoint) {
    const int reach = static_cast<int>(1.5 * cw);  // a point this far right still finds the first cell
    struct Case {
        std::string text;
        int wx_cells;
        int x, y;
        int index;
    };
    const std::vector<Case> cases = {
        {"", 10, 0, 0, 0},
        {"", 10, reach, 0, 0},
        {"", 10, reach + 1, 0, 1},
        {"", 10, 0, ch, 0},              // a line reaches down to the next line's top
        {"", 10, 0, ch + 1, 1},
        {"abcd", 10, cw + reach, 0, 1},
        {"abcd", 10, -50, -50, 0},
        {"ab\ncd", 10, 10 * cw, 0, 2},   // right of a line that ends in a break: the break
        {"ab\ncd", 10, 0, ch + 1, 3},
        {"ab\ncd", 10, 10 * cw, ch + 1, 6},
        {"ab", 10, 0, 5 * ch, 3},        // below the last line: length + 1
        {"abc def", 5, 0, ch + 1, 4},    // wrapped like the drawing
        {"abc def", 7, 0, ch + 1, 8},
    };
    for (const Case& c : cases) {
        TAVIX_WIDGET w = widget(c.text, 1, 2);
        w.caretx = 77;
        w.carety = 78;
        EXPECT_EQ(tavix_render_text(dlg(), w, c.x, c.y, c.wx_cells * cw, 1, 1), c.index)
            << "\"" << c.text << "\" at (" << c.x << ", " << c.y << ")";
        // Nothing is drawn and the widget is left alone, focus or not.
        EXPECT_EQ(w.selstart, 1);
        EXPECT_EQ(w.selend, 2);
        EXPECT_EQ(w.caretx, 77);
        EXPECT_EQ(w.carety, 78);
    }
    for (int y = 0; y < 240; y += 3)
        for (int x = 0; x < 320; x += 3) ASSERT_EQ(headless::pixel(x, y), 0u);
}

TEST_F(TextRenderTest, SelectionIsClampedOrClearedByMeasuring) {
    TAVIX_WIDGET w = widget("abc", 9, 99);
    tavix_render_text(dlg(), w, 0, 0, 100, 0, 0);  // no focus: cleared
    EXPECT_EQ(w.selstart, -1);
    EXPECT_EQ(w.selend, -1);

    dlg().focus_Str = "t";
    w = widget("abc", 9, 99);
    tavix_render_text(dlg(), w, 0, 0, 100, 0, 0);
    EXPECT_EQ(w.selstart, 3);
    EXPECT_EQ(w.selend, 3);
    w = widget("abc", -3, 2);  // only values above the length are clamped
    tavix_render_text(dlg(), w, 0, 0, 100, 0, 0);
    EXPECT_EQ(w.selstart, -3);
    EXPECT_EQ(w.selend, 2);
}

// Expected canvas: black, with boxes laid on in drawing order.
struct Expect {
    std::vector<uint32_t> px = std::vector<uint32_t>(320 * 240, 0);
    void box(int x, int y, int w, int h, int col) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (i >= 0 && j >= 0 && i < 320 && j < 240) px[static_cast<size_t>(j * 320 + i)] = static_cast<uint32_t>(col);
    }
    void check(const std::string& what) const {
        for (int j = 0; j < 240; ++j)
            for (int i = 0; i < 320; ++i)
                ASSERT_EQ(headless::pixel(i, j), px[static_cast<size_t>(j * 320 + i)])
                    << what << " at (" << i << ", " << j << ")";
    }
};

// Blanks draw no glyph pixels, so the highlight and the caret are all there is.
TEST_F(TextRenderTest, SelectionBoxesInBothDirections) {
    struct Case {
        std::string text;
        int selstart, selend;
        std::vector<std::vector<int>> cells;  // highlighted (col, row)
        int caret_col, caret_row;
    };
    const std::vector<Case> cases = {
        {"      ", 4, 1, {{1, 0}, {2, 0}, {3, 0}}, 1, 0},
        {"      ", 1, 4, {{1, 0}, {2, 0}, {3, 0}}, 4, 0},
        {"      ", 2, 2, {}, 2, 0},
        // A selected line break shows as a box of its own at the end of its line.
        {"  \n  ", 0, 5, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}, 2, 1},
        {"  \n  ", 5, 0, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        fresh();
        dlg().focus_Str = "t";
        TAVIX_WIDGET w = widget(c.text, c.selstart, c.selend);
        tavix_render_text(dlg(), w, 10, 10, 1000, 1, 0);
        Expect e;
        for (const auto& cell : c.cells) e.box(10 + cell[0] * cw, 10 + cell[1] * ch, cw, ch, kSelColour);
        e.box(10 + c.caret_col * cw - 1, 10 + c.caret_row * ch, 2, ch, kCaretColour);
        e.check("selection " + std::to_string(c.selstart) + ".." + std::to_string(c.selend));
    }
}

TEST_F(TextRenderTest, WithoutFocusNothingButTheTextIsDrawn) {
    dlg().focus_Str = "other";
    TAVIX_WIDGET w = widget("    ", 0, 3);
    EXPECT_EQ(tavix_render_text(dlg(), w, 10, 10, 1000, 1, 0), ch);
    EXPECT_EQ(w.selstart, -1);
    EXPECT_EQ(w.selend, -1);
    Expect().check("unfocused");
}

TEST_F(TextRenderTest, CaretBlinksBetweenOpaqueAndHalfOnTheClock) {
    struct Case {
        double clock_ms;
        bool dim;
    };
    const std::vector<Case> cases = {{0, false},    {512, false},  {512.9, false}, {513, true},
                                     {1023, true},  {1024, false}, {1537, true}};
    for (const Case& c : cases) {
        fresh();
        headless::advance_clock(c.clock_ms);
        dlg().focus_Str = "t";
        TAVIX_WIDGET w = widget("ab\n", 3, 3);
        EXPECT_EQ(tavix_render_text(dlg(), w, 10, 20, 1000, 1, 0), 2 * ch);
        const std::string what = "clock " + std::to_string(c.clock_ms);
        EXPECT_EQ(w.caretx, cw / 2) << what;
        EXPECT_EQ(w.carety, ch + ch / 2) << what;
        for (int x : {9, 10})
            for (int y = 20 + ch; y < 20 + 2 * ch; ++y) {
                const uint32_t p = headless::pixel(x, y);
                if (c.dim) {
                    ASSERT_NEAR((p >> 8) & 0xFF, 127.5, 1.0) << what;
                    ASSERT_EQ(p & 0xFF00FFu, 0u) << what;
                } else {
                    ASSERT_EQ(p, static_cast<uint32_t>(kCaretColour)) << what;
                }
            }
        EXPECT_EQ(headless::pixel(8, 20 + ch), 0u);
        EXPECT_EQ(headless::pixel(11, 20 + ch), 0u);
        // After either phase the next drawing is opaque.
        draw_rect(100, 100, 2, 2, 0xFFFFFF);
        EXPECT_EQ(headless::pixel(100, 100), 0xFFFFFFu) << what;
    }
}

TEST_F(TextRenderTest, CaretBeyondTheTextStandsAfterItsLastCharacter) {
    dlg().focus_Str = "t";
    TAVIX_WIDGET w = widget("abc", 0, 99);
    tavix_render_text(dlg(), w, 0, 0, 1000, 1, 0);
    EXPECT_EQ(w.selend, 3);
    EXPECT_EQ(w.caretx, 3 * cw + cw / 2);
    EXPECT_EQ(w.carety, ch / 2);
    EXPECT_EQ(headless::pixel(3 * cw - 1, 0), static_cast<uint32_t>(kCaretColour));
    EXPECT_EQ(headless::pixel(3 * cw, ch - 1), static_cast<uint32_t>(kCaretColour));
}

// Origins and points at the ends of the int range, as a scrolled or far-off
// field may hand them over: laid out and hit-tested without overflow (run
// under the sanitizer preset).
TEST_F(TextRenderTest, ExtremeOriginsAndPointsDoNotOverflow) {
    const int kMin = -2147483647 - 1, kMax = 2147483647;
    dlg().focus_Str = "t";
    for (int x : {kMin, kMax, 0}) {
        for (int y : {kMin, kMax, 0}) {
            TAVIX_WIDGET w = widget("ab cd\nef gh\n", 1, 9);
            tavix_render_text(dlg(), w, x, y, 3 * cw, 1, 0);
            tavix_render_text(dlg(), w, x, y, kMax, 0, 0);
            const int found = tavix_render_text(dlg(), w, x, y, 3 * cw, 0, 1);
            EXPECT_GE(found, 0);
            EXPECT_LE(found, 13);
        }
    }
    // A text far below the origin still measures its lines.
    TAVIX_WIDGET w = widget("a\nb\nc");
    EXPECT_EQ(tavix_render_text(dlg(), w, 0, kMax - ch, 100, 0, 0), 3 * ch);
}

// A dialog-like picture to look at (text_render.png): black glyphs on the
// dialog's white, a kerned wrapped text with a selection and the caret.
TEST_F(TextRenderTest, DrawnTextPicture) {
    Tavix_setkerning(1);
    draw_rect(0, 0, 320, 240, 0xFFFFFF);
    dlg().focus_Str = "t";
    TAVIX_WIDGET w = widget("The quick brown fox jumps over the lazy dog.\nSecond line \xE4\xF6\xFC", 4, 15);
    const int h = tavix_render_text(dlg(), w, 4, 4, 120, 1, 0);
    EXPECT_EQ(h, tavix_render_text(dlg(), w, 4, 4, 120, 0, 0));  // drawing and measuring agree
    EXPECT_GT(h, 2 * ch);
    const golden::SaveIfFailed picture("text_render");
}

}  // namespace
