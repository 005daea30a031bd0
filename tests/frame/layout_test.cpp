// The row layout: row flow, alignment, frames, clipping, click edges over the
// visible part only, tooltips, and hiding frames with their members.
#include <string>
#include <vector>

#include "frame/frame_test_util.h"
#include "tavix/frame/registry.h"

namespace {

class LayoutTest : public TavixTest {
protected:
    // A dialog without caption at (0, 0): content from (3, 3), 314 wide on a
    // 320-pixel canvas, clipped at x 317 and y 237.
    void SetUp() override {
        TavixTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);
    }
};

struct Placed {
    const char* id;
    int x;
    int y;
};

void expect_places(const std::vector<Placed>& want) {
    for (const Placed& p : want) {
        EXPECT_EQ(xpos_of(p.id), p.x) << p.id;
        EXPECT_EQ(ypos_of(p.id), p.y) << p.id;
    }
}

TEST_F(LayoutTest, RowFlowFitsExactlyAndWrapsOnePixelOver) {
    test_block("a", 100, 20);
    test_block("b", 100, 30);
    test_block("c", 110, 10);  // right edge exactly on the row's end: stays
    test_block("d", 1, 10);    // one pixel more: a new row below the tallest
    test_block("e", 311, 5);   // 3 + 1 + 2 + 311 = 317: fits behind d
    test_block("f", 313, 5);   // wider than what is left: another row
    frames(2);
    expect_places({{"a", 3, 3}, {"b", 105, 3}, {"c", 207, 3}, {"d", 3, 35}, {"e", 6, 35}, {"f", 3, 47}});
}

TEST_F(LayoutTest, WholeRowWidgetsAndRowEndingSpacers) {
    test_block("a", 50, 20);
    test_block("wide", 10000, 10);  // never fits behind others; clipped at the right edge
    test_block("b", 40, 4);
    Tavix_spacer(10000, 15);        // ends b's row; the next row is at least 15 high
    test_block("c", 40, 4);
    test_block("d", 40, 4);
    Tavix_spacer(10000, 0);
    Tavix_spacer(314, 6);           // as wide as the row, with the cursor at its start: a vertical gap
    test_block("e", 40, 4);
    frames(2);
    expect_places({{"a", 3, 3}, {"wide", 3, 25}, {"b", 3, 37}, {"c", 3, 43}, {"d", 45, 43}, {"ID_SPACER_7", 3, 60},
                   {"e", 3, 68}});
}

TEST_F(LayoutTest, FirstWidgetWiderThanTheRowStartsBelowTheTop) {
    test_block("huge", 400, 10);
    frames(2);
    expect_places({{"huge", 3, 5}});
}

TEST_F(LayoutTest, AlignmentCentresInTheFreeRestOrRightAligns) {
    // A row of 300: the dialog is 306 wide.
    Tavix_resizedialog(0, 0, 306, 240);
    struct Case {
        int align;
        int want_x;
    };
    for (Case c : {Case{0, 153}, Case{1, 203}, Case{-1, 103}}) {
        Tavix_cleardialog();
        test_block("a", 98, 10);  // leaves the cursor 100 pixels into the row
        test_block("b", 100, 10);
        Tavix_set("b", "ALIGN", std::to_string(c.align));
        test_block("c", 10, 10);  // follows the aligned widget
        frames(2);
        EXPECT_EQ(xpos_of("b"), c.want_x) << "ALIGN " << c.align;
        if (c.align <= 0) {
            EXPECT_EQ(xpos_of("c"), c.want_x + 102) << "ALIGN " << c.align;
        }
    }
}

TEST_F(LayoutTest, CaptionedFrameOfFixedWidthLaysItsBodyInside) {
    tavix_test_reset(640, 240);
    Tavix_pushdialog(0, 0, 640, 240, 0);
    int fx = 0, fy = 0;
    font_size(fx, fy);
    Tavix_frame("f", "Group", 312);
    test_block("m1", 304, 10);  // exactly the body's row width
    test_block("m2", 1, 7);     // next row of the body
    Tavix_unframe();
    test_block("after", 20, 10);
    frames(2);
    expect_places({{"f", 3, 3}, {"m1", 7, 3 + 8 + fy}, {"m2", 7, 3 + 8 + fy + 12}, {"after", 3 + 312 + 2, 3}});
    // From the frame's top to the bottom of the body's last row, plus 2 x 4.
    EXPECT_EQ(height_of("f"), (8 + fy + 12) + 7 + 8);
    EXPECT_EQ(width_of("f"), 312);
}

TEST_F(LayoutTest, AutomaticWidthFrames) {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    Tavix_frame("empty", "Cap", 0);
    Tavix_unframe();
    Tavix_spacer(10000, 0);
    Tavix_frame("plain", "", 0);  // no caption: border 1 in the first layout only
    test_block("p1", 30, 10);
    test_block("p2", 40, 12);
    Tavix_unframe();
    frame();
    EXPECT_EQ(width_of("empty"), 8);
    EXPECT_EQ(height_of("empty"), fy + 16);
    // The body's advance, gaps included, plus the border on both sides.
    EXPECT_EQ(width_of("plain"), (30 + 2 + 40 + 2) + 2);
    EXPECT_EQ(height_of("plain"), 12 + 2);
    frame();
    EXPECT_EQ(width_of("plain"), 76);
    EXPECT_EQ(height_of("plain"), 12);
}

// Every DRAW a block got, by id, in the last frame.
std::vector<std::string> draws_in_one_frame() {
    callback_log().clear();
    Tavix_show(0);
    show_frame();
    std::vector<std::string> ids;
    for (const std::string& e : callback_log())
        if (e.find(" DRAW") != std::string::npos) ids.push_back(e.substr(0, e.find(' ')));
    return ids;
}

TEST_F(LayoutTest, FrameWithoutUnframeTakesTheRestOnce) {
    test_block("before", 20, 10);
    Tavix_frame("f", "Open", 0);
    Tavix_userfkt("m1", "BLOCK", recording_callback, 30, 20);
    Tavix_userfkt("m2", "BLOCK", recording_callback, 30, 20);
    frame();
    // Each member laid out, handled and drawn once per frame, inside the frame.
    EXPECT_EQ(draws_in_one_frame(), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_GT(xpos_of("m1"), xpos_of("f"));
    EXPECT_LT(xpos_of("m2") + 30, xpos_of("f") + width_of("f"));
    EXPECT_GT(ypos_of("m1"), ypos_of("f"));
}

TEST_F(LayoutTest, HiddenFrameInsideAFrameDoesNotEndTheOuterBody) {
    Tavix_frame("F", "Outer", 0);
    test_block("P", 30, 10);
    Tavix_frame("G", "Inner", 0);
    test_block("Q", 30, 10);
    Tavix_unframe();
    test_block("R", 30, 10);
    Tavix_unframe();
    test_block("S", 30, 10);
    Tavix_hide("G", 1);
    frames(2);
    // R stays in F's body right after P, F is as wide as P and R, and S comes
    // after the whole of F.
    EXPECT_EQ(ypos_of("R"), ypos_of("P"));
    EXPECT_EQ(xpos_of("R"), xpos_of("P") + 32);
    EXPECT_EQ(width_of("F"), 8 + 64);
    EXPECT_EQ(xpos_of("S"), xpos_of("F") + width_of("F") + 2);
    EXPECT_EQ(ypos_of("S"), ypos_of("F"));
}

TEST_F(LayoutTest, HidingAndShowingAFrameWithItsMembers) {
    test_block("lead", 30, 10);
    Tavix_frame("F", "Group", 120);
    test_block("P", 30, 10);
    Tavix_frame("G", "", 60);
    test_block("Q", 30, 10);
    Tavix_unframe();
    Tavix_unframe();
    test_block("S", 30, 10);
    frames(2);
    const int s_x = xpos_of("S");
    const int q_y = ypos_of("Q");
    EXPECT_EQ(s_x, 3 + 32 + 122);

    Tavix_hide("F", 1);
    for (const char* id : {"F", "P", "G", "Q"}) EXPECT_EQ(Tavix_get(id, "HIDE"), 1) << id;
    frames(2);
    EXPECT_EQ(xpos_of("S"), 3 + 32);  // takes the frame's place
    EXPECT_EQ(ypos_of("Q"), q_y);     // hidden widgets keep their last position

    Tavix_hide("F", 0);
    frames(2);
    EXPECT_EQ(xpos_of("S"), s_x);
    EXPECT_EQ(ypos_of("Q"), q_y);
}

// A kind of the test's own that records what the layout hands it.
struct Probe {
    int handled = 0;
    int mx = 0, my = 0, b1 = 0;
    int drawn = 0;
    int ytop = 0;
} probe;

void probe_draw(TAVIX_DIALOG&, TAVIX_WIDGET&, int ytop) {
    ++probe.drawn;
    probe.ytop = ytop;
}
void probe_handle(TAVIX_DIALOG&, TAVIX_WIDGET&, int mx, int my, int b1, int) {
    ++probe.handled;
    probe.mx = mx;
    probe.my = my;
    probe.b1 = b1;
}
const bool probe_registered = tavix_register_kind("TESTPROBE", probe_draw, probe_handle, nullptr);

void make_probe(const std::string& id, int w, int h) {
    Tavix_widget(id, "", w, h);
    Tavix_set(id, "TYPE", "TESTPROBE");
    Tavix_set(id, "WIDTH", std::to_string(w));
    Tavix_set(id, "HEIGHT", std::to_string(h));
}

TEST_F(LayoutTest, ClippingAtTheTopAndWidgetsOutsideTheClipBox) {
    ASSERT_TRUE(probe_registered);
    make_probe("p", 50, 40);
    TAVIX_DIALOG& d = tavix_top();
    struct Case {
        int ypos;
        int want_ypos;   // the visible top
        int want_ytop;
        int want_drawn;
    };
    // Clip box: right 200, top 20, bottom 100.
    for (Case c : {Case{5, 20, -15, 1}, Case{30, 30, 0, 1}, Case{-40, 20, 0, 0}, Case{100, 100, 0, 0}}) {
        probe = Probe{};
        int od = 0, xpos = 10, ypos = c.ypos, dy_line = 0;
        tavix_show_widget(d, od, xpos, ypos, dy_line, 300, 1, 2, 200, 20, 100, 0, 0, 0, 0, 10, 0, 0);
        EXPECT_EQ(ypos_of("p"), c.want_ypos) << c.ypos;
        EXPECT_EQ(probe.handled, 1) << "the handler runs even when nothing is visible";
        EXPECT_EQ(probe.drawn, c.want_drawn) << c.ypos;
        if (c.want_drawn) {
            EXPECT_EQ(probe.ytop, c.want_ytop) << c.ypos;
        }
    }
    // Reaching past the right clip edge leaves the cursor at the edge + spacing.
    int od = 0, xpos = 180, ypos = 30, dy_line = 0;
    tavix_show_widget(d, od, xpos, ypos, dy_line, 300, 1, 2, 200, 20, 100, 0, 0, 0, 0, 10, 0, 0);
    EXPECT_EQ(xpos, 202);
}

TEST_F(LayoutTest, ClickEdgesReachOnlyTheVisiblePart) {
    make_probe("p", 50, 40);
    TAVIX_DIALOG& d = tavix_top();
    struct Case {
        int mx, my;
        int want_b1;
        const char* where;
    };
    // The box is (10, 5) to (60, 45); the clip box cuts it at y 20 and x 40.
    for (Case c : {Case{20, 10, 0, "over the part above the top clip"},
                   Case{50, 30, 0, "over the part right of the clip edge"},
                   Case{20, 30, 1, "over the visible part"},
                   Case{20, 19, 0, "one pixel above the visible part"},
                   Case{39, 20, 1, "the visible part's corner"}}) {
        probe = Probe{};
        int od = 0, xpos = 10, ypos = 5, dy_line = 0;
        tavix_show_widget(d, od, xpos, ypos, dy_line, 300, 1, 2, 40, 20, 100, c.mx, c.my, 1, 0, 10, 0, 0);
        EXPECT_EQ(probe.handled, 1) << c.where;
        EXPECT_EQ(probe.b1, c.want_b1) << c.where;
        EXPECT_EQ(probe.mx, c.mx - 10) << "relative to the whole box: " << c.where;
        EXPECT_EQ(probe.my, c.my - 5) << "relative to the whole box: " << c.where;
    }
}

TEST_F(LayoutTest, NoClickBelowTheDialogOverAWidgetThatReachesPastIt) {
    Tavix_resizedialog(0, 0, 200, 60);  // clips at y 57
    test_block("top", 50, 40);
    Tavix_spacer(10000, 0);
    Tavix_userfkt("low", "BLOCK", recording_callback, 50, 40);  // at y 45, cut at 57
    frames(2);
    ASSERT_EQ(ypos_of("low"), 45);
    callback_log().clear();

    press(20, 70);  // inside its box, below the dialog
    headless::mouse(20, 70, false);
    Tavix_show(0);
    EXPECT_EQ(Tavix_get("low", "CLICKED"), 0);
    show_frame();

    press(20, 50);
    headless::mouse(20, 50, false);
    Tavix_show(0);
    EXPECT_EQ(Tavix_get("low", "CLICKED"), 1);
    show_frame();
    int clicks = 0;
    for (const std::string& e : callback_log()) clicks += e.rfind("low CLICKED ", 0) == 0;
    EXPECT_EQ(clicks, 1);
}

class TooltipTest : public LayoutTest {
protected:
    // A 100-pixel block in the second row with a one-line tip.
    void SetUp() override {
        LayoutTest::SetUp();
        test_block("tall", 10, 60);
        Tavix_spacer(10000, 0);
        test_block("b", 100, 20);
        Tavix_set("b", "TIPTEXT", "Tip");
        frames(2);
        bx = xpos_of("b");
        by = ypos_of("b");
    }
    // Shows without presenting and looks for the tooltip's top outline, one
    // pixel right of its left corner (the box starts 1 pixel left of the block).
    bool tip_shown() {
        int fw = 0, fh = 0;
        font_size(fw, fh);
        const int tipy = std::max(0, by - fh - 2 - 16);
        draw();
        return headless::pixel(bx, tipy) == static_cast<uint32_t>(tavix_top().col_norm);
    }
    int bx = 0, by = 0;
};

TEST_F(TooltipTest, AppearsAfterTheRestDelayAboveTheWidget) {
    ASSERT_EQ(by, 65);
    headless::set_mouse(bx + 10, by + 5);
    const double restart = static_cast<int>(timer_ms());
    frame();  // the move restarts the rest timer
    double shown_at = -1;
    for (int f = 1; f <= 40 && shown_at < 0; ++f) {
        if (tip_shown()) shown_at = timer_ms();
        show_frame();
    }
    ASSERT_GT(shown_at, 0);
    EXPECT_GT(shown_at - restart, 500);
    EXPECT_LE(shown_at - 1000.0 / 60 - restart, 500) << "one frame earlier it was still resting";
}

TEST_F(TooltipTest, SmallMovesDoNotRestartTheDelayUntilTheyAddUp) {
    headless::set_mouse(bx + 10, by + 5);
    frames(40);
    ASSERT_TRUE(tip_shown());
    show_frame();
    headless::set_mouse(bx + 13, by + 5);  // 3 pixels: still resting
    frame();
    EXPECT_TRUE(tip_shown());
    show_frame();
    headless::set_mouse(bx + 16, by + 5);  // 6 from where the delay restarted
    frame();
    EXPECT_FALSE(tip_shown());
    show_frame();
}

TEST_F(TooltipTest, NoTipWithoutHoverOrText) {
    headless::set_mouse(5, 5);  // not over the block
    frames(40);
    EXPECT_FALSE(tip_shown());
    show_frame();
    Tavix_set("b", "TIPTEXT", "");
    headless::set_mouse(bx + 10, by + 5);
    frames(40);
    EXPECT_FALSE(tip_shown());
    show_frame();
}

// A kind that keeps the row under the pointer in HOVER, -1 for none, as lists
// and radio groups do: its tooltip follows the pointer, not the row number.
void rows_handle(TAVIX_DIALOG&, TAVIX_WIDGET& wdg, int mx, int my, int, int) {
    wdg.hover = mx >= 0 && my >= 0 && mx < wdg.width && my < wdg.height ? my / 10 : -1;
}
const bool rows_registered = tavix_register_kind("TESTROWS", nullptr, rows_handle, nullptr);

TEST_F(TooltipTest, RowKeepingWidgetsShowTheirTipOnlyUnderThePointer) {
    ASSERT_TRUE(rows_registered);
    Tavix_set("b", "TYPE", "TESTROWS");  // rows 0 and 1 of 10 pixels each
    struct Case {
        int dx, dy;
        bool shown;
    };
    for (Case c : {Case{10, 5, true}, Case{10, 15, true}, Case{10, -30, false}, Case{150, 5, false}}) {
        headless::set_mouse(bx + c.dx, by + c.dy);
        frames(40);
        EXPECT_EQ(tip_shown(), c.shown) << c.dx << ", " << c.dy;
        show_frame();
    }
}

}  // namespace
