// The vertical scrollbar: thumb size and place on the canvas, and a scripted
// drag that moves SCROLL and holds the dialog's FOCUS as "SB" + id meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "support/golden.h"
#include "support/tavix_test.h"
#include "tavix/frame/frame.h"
#include "tavix/model/runtime.h"

namespace {

constexpr int kBright = 0xFFFFFF;
constexpr int kNorm = 0xC0C0C0;
constexpr int kHoverBright = 0xFFF0A0;
constexpr int kHoverNorm = 0xFF9040;

class ScrollbarTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        saved_probe_ = tavix_runtime.gradient_probe;
        tavix_runtime.gradient_probe = 0;  // flat bands: exact thumb pixels on any platform
        gTavixScrollbarWidth = 20;
        int ch = 0;
        font_size(cw_, ch);
        bw = cw_ > 20 ? cw_ : 20;
        dlg.col_bright = kBright;
        dlg.col_norm = kNorm;
        dlg.col_hover_bright = kHoverBright;
        dlg.col_hover_norm = kHoverNorm;
        wdg.id_Str = "list";
        wdg.width = 100;
        wdg.scrollmax = 10;
    }
    void TearDown() override {
        tavix_runtime.gradient_probe = saved_probe_;
        TavixTest::TearDown();
    }
    // One frame of input: the pointer (relative to the widget, which sits at the
    // screen's origin here) and the left button, then the handler.
    int handle(int mx, int my, bool left, int height = 100) {
        headless::mouse(mx < 0 ? 0 : mx, my < 0 ? 0 : my, left);
        return tavix_handle_scrollbar(dlg, wdg, mx, my, 0, 0, height);
    }
    int strip_x() const { return wdg.width - bw + bw / 2; }  // middle of the strip

    TAVIX_DIALOG dlg;
    TAVIX_WIDGET wdg;
    int cw_ = 0;
    int bw = 20;
    int saved_probe_ = -1;
};

TEST_F(ScrollbarTest, NoRangeMeansNoBar) {
    for (int smax : {0, -4}) {
        wdg.scrollmax = smax;
        wdg.scroll = 3;
        EXPECT_EQ(handle(strip_x(), 10, true), 0);
        EXPECT_EQ(wdg.scrollmax, 0);
        EXPECT_EQ(wdg.scroll, 0);
        EXPECT_EQ(dlg.focus_Str, "");
        wdg.scrollmax = smax;
        tavix_draw_scrollbar(dlg, wdg, 100, 102, 10, 0);
        for (int y = 0; y < 110; ++y)
            for (int x = 0; x < 110; ++x) ASSERT_EQ(headless::pixel(x, y), 0u);
    }
}

TEST_F(ScrollbarTest, HandlerBringsScrollDownToTheRangeOnly) {
    wdg.scroll = 15;
    EXPECT_EQ(handle(5, 5, false), 1);
    EXPECT_EQ(wdg.scroll, 10);
    wdg.scroll = -3;
    EXPECT_EQ(handle(5, 5, false), 1);
    EXPECT_EQ(wdg.scroll, -3);
}

// Height 100, range 10: the drag's thumb is 10 high, so y runs over 90 pixels.
TEST_F(ScrollbarTest, ScriptedDragFollowsTheMouseAndEndsOnRelease) {
    dlg.focus_Str = "edit";  // a text field had the keyboard
    struct Step {
        int mx, my;
        bool left;
        int scroll;
        const char* focus;
    };
    const std::vector<Step> steps = {
        {strip_x(), 45, true, 5, "SBlist"},    // press on the strip: position at once, no paging
        {strip_x(), 60, true, 6, "SBlist"},
        {10, 95, true, 10, "SBlist"},          // off the strip, still held: keeps following
        {10, -3, true, 0, "SBlist"},
        {strip_x(), 500, true, 10, "SBlist"},  // clamped to the range
        {strip_x(), 45, false, 5, ""},         // the release frame still sets the position
        {strip_x(), 80, false, 5, ""},         // then nothing follows the mouse
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        EXPECT_EQ(handle(s.mx, s.my, s.left), 1);
        EXPECT_EQ(wdg.scroll, s.scroll) << "step " << i;
        EXPECT_EQ(dlg.focus_Str, s.focus) << "step " << i;
    }
}

// Every range can be dragged from end to end. A range of 1 (a list one item
// longer than it shows) gets a thumb of half the strip; larger ranges keep
// theirs (100 / range).
TEST_F(ScrollbarTest, DragReachesBothEndsOfEveryRange) {
    struct Case {
        int range, my, scroll;
    };
    const Case cases[] = {
        {1, 0, 0}, {1, 49, 0}, {1, 50, 1}, {1, 99, 1},
        {2, 0, 0}, {2, 24, 0}, {2, 25, 1}, {2, 50, 2},
        {10, 44, 4}, {10, 45, 5}, {10, 90, 10},
    };
    for (const Case& c : cases) {
        wdg.scrollmax = c.range;
        wdg.scroll = c.scroll == 0 ? c.range : 0;  // start at the other end
        handle(strip_x(), c.my, true);
        EXPECT_EQ(wdg.scroll, c.scroll) << "range " << c.range << " y " << c.my;
        handle(strip_x(), c.my, false);
    }
}

TEST_F(ScrollbarTest, DragStartsOnlyWithTheButtonHeldOverTheStrip) {
    struct Case {
        int mx, my;
        bool left;
        bool starts;
    };
    const std::vector<Case> cases = {
        {strip_x(), 45, false, false},        // hovering is not a drag
        {wdg.width - bw - 1, 45, true, false},  // just left of the strip
        {wdg.width - bw, 45, true, true},
        {wdg.width - 1, 45, true, true},
        {wdg.width, 45, true, false},
        {strip_x(), 99, true, true},
        {strip_x(), 100, true, false},        // below the given height
    };
    for (const Case& c : cases) {
        dlg.focus_Str = "";
        wdg.scroll = 3;
        handle(c.mx, c.my, c.left);
        EXPECT_EQ(dlg.focus_Str, c.starts ? "SBlist" : "") << c.mx << ", " << c.my;
        EXPECT_EQ(wdg.scroll, c.starts ? std::min(10, c.my * 10 / 90) : 3) << c.mx << ", " << c.my;
    }
    // A press that began elsewhere and is dragged onto the strip starts a drag.
    dlg.focus_Str = "";
    handle(10, 45, true);
    EXPECT_EQ(dlg.focus_Str, "");
    handle(strip_x(), 45, true);
    EXPECT_EQ(dlg.focus_Str, "SBlist");
}

TEST_F(ScrollbarTest, DialogBarDragsUnderPlainSB) {
    TAVIX_WIDGET& main = dlg.main;  // the dialog's own bar: the empty id
    main.width = 100;
    main.scrollmax = 200;
    headless::mouse(strip_x(), 49, true);
    tavix_handle_scrollbar(dlg, main, strip_x(), 49, -1, 0, 100);
    EXPECT_EQ(dlg.focus_Str, "SB");
    EXPECT_EQ(main.scroll, 49 * 200 / 98);  // a range above the height: the drag's thumb is 2 high
    headless::mouse(strip_x(), 49, false);
    tavix_handle_scrollbar(dlg, main, strip_x(), 49, 1, 0, 100);
    EXPECT_EQ(dlg.focus_Str, "");
}

TEST_F(ScrollbarTest, OtherWidgetsDragDoesNotMoveThisBar) {
    dlg.focus_Str = "SBother";
    wdg.scroll = 4;
    handle(10, 80, false);
    EXPECT_EQ(wdg.scroll, 4);
    EXPECT_EQ(dlg.focus_Str, "SBother");
}

// Expected canvas made of boxes and corner-less outlines.
struct Expect {
    std::vector<uint32_t> px = std::vector<uint32_t>(320 * 240, 0);
    void set(int x, int y, int c) {
        if (x >= 0 && y >= 0 && x < 320 && y < 240) px[static_cast<size_t>(y * 320 + x)] = static_cast<uint32_t>(c);
    }
    void box(int x, int y, int w, int h, int c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) set(i, j, c);
    }
    void outline(int x, int y, int w, int h, int c) {
        for (int i = x + 1; i < x + w - 1; ++i) set(i, y, c), set(i, y + h - 1, c);
        for (int j = y + 1; j < y + h - 1; ++j) set(x, j, c), set(x + w - 1, j, c);
    }
    void check(const std::string& what) const {
        for (int j = 0; j < 240; ++j)
            for (int i = 0; i < 320; ++i)
                ASSERT_EQ(headless::pixel(i, j), px[static_cast<size_t>(j * 320 + i)])
                    << what << " at (" << i << ", " << j << ")";
    }
};

TEST_F(ScrollbarTest, ThumbSizeAndPlace) {
    struct Case {
        int height, smax, page, scroll;
        int thumb, offset;
    };
    const std::vector<Case> cases = {
        {102, 10, 10, 0, 52, 0},     // 12800 / ((128 x 20 - 128) / 10) = 12800 / 243
        {102, 10, 10, 5, 52, 24},
        {102, 10, 10, 10, 52, 48},
        {102, 10, 10, 15, 52, 48},   // beyond the range: shown at the end
        {102, 10, 10, -5, 52, 0},
        {102, 200, 10, 100, 4, 48},  // 12800 / 2675, raised to no less than 2
        {102, 2000, 10, 0, 2, 0},
        {102, 1, 100, 1, 80, 20},    // capped at the inner height - 20
        {102, 10, 0, 10, 10, 90},    // a page below 1 counts as 1
        {102, 10, -7, 10, 10, 90},
        {150, 30, 40, 15, 86, 31},   // 18944 / 220
    };
    for (const Case& c : cases) {
        headless::reset();
        wdg.scrollmax = c.smax;
        wdg.scroll = c.scroll;
        dlg.focus_Str = "";
        tavix_draw_scrollbar(dlg, wdg, 120, c.height, c.page, 5);
        const std::string what = "height " + std::to_string(c.height) + " range " + std::to_string(c.smax) +
                                 " page " + std::to_string(c.page) + " scroll " + std::to_string(c.scroll);
        EXPECT_EQ(wdg.scroll, c.scroll) << what;

        const int x = 120 - bw - 1, ytop = 5, tw = bw - 8, h = c.thumb, o = c.offset;
        Expect e;
        e.box(x, ytop, bw, c.height, kBright);
        e.outline(x, ytop, bw, c.height, kNorm);
        // A tall thumb is banded left to right, a short one top to bottom.
        if (tw < 0.65 * h) {
            const int first = static_cast<int>(0.35 * tw);
            e.box(x + 4, ytop + 1 + o, first, h, kBright);
            e.box(x + 4 + first, ytop + 1 + o, static_cast<int>(0.65 * tw + 0.99), h, kNorm);
        } else {
            const int first = static_cast<int>(0.35 * h);
            e.box(x + 4, ytop + 1 + o, tw, first, kBright);
            e.box(x + 4, static_cast<int>(ytop + 1 + o + 0.35 * h), tw, static_cast<int>(0.65 * h + 0.99), kNorm);
        }
        e.outline(x + 3, ytop + o, bw - 6, h + 2, kNorm);
        e.check(what);
    }
}

TEST_F(ScrollbarTest, TrackTakesTheHoverColoursWhileItsThumbIsDragged) {
    wdg.scroll = 5;
    dlg.focus_Str = "SBlist";
    tavix_draw_scrollbar(dlg, wdg, 120, 102, 10, 0);
    const golden::SaveIfFailed picture("scrollbar_drag");
    const int x = 120 - bw - 1;
    EXPECT_EQ(headless::pixel(x + 1, 1), static_cast<uint32_t>(kHoverBright));
    EXPECT_EQ(headless::pixel(x, 50), static_cast<uint32_t>(kHoverNorm));
    EXPECT_EQ(headless::pixel(x + 3, 24 + 10), static_cast<uint32_t>(kHoverNorm));  // thumb outline
    EXPECT_EQ(headless::pixel(x + 4, 24 + 10), static_cast<uint32_t>(kBright));      // thumb always bright to norm
    EXPECT_EQ(headless::pixel(x + bw - 5, 24 + 10), static_cast<uint32_t>(kNorm));

    headless::reset();
    dlg.focus_Str = "SBother";
    tavix_draw_scrollbar(dlg, wdg, 120, 102, 10, 0);
    EXPECT_EQ(headless::pixel(x + 1, 1), static_cast<uint32_t>(kBright));
    EXPECT_EQ(headless::pixel(x, 50), static_cast<uint32_t>(kNorm));
}

TEST_F(ScrollbarTest, HugeRangesDoNotOverflow) {
    wdg.scrollmax = 2147483647;
    wdg.scroll = 2147483647;
    tavix_draw_scrollbar(dlg, wdg, 120, 102, 2147483647, 0);
    EXPECT_EQ(handle(strip_x(), 98, true), 1);
    EXPECT_EQ(wdg.scroll, 2147483647);  // (98 x range) / 98, formed without wrapping
    handle(strip_x(), 50, false);
    EXPECT_GT(wdg.scroll, 1000000000);
}

}  // namespace
