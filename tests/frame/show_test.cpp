// The dialog show: caption bar, moving, resizing, the dialog's scrollbar,
// dimming of lower dialogs, automation links, and one golden image.
#include <string>

#include "frame/frame_test_util.h"
#include "support/golden.h"
#include "support/numbered.h"

namespace {

class ShowTest : public TavixTest {};

int caption_height() {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    return std::max(fy, gTavixMinControlDimension);
}

TEST_F(ShowTest, EmptyStackWritesItsLineAndDrawsNothing) {
    Tavix_show(0);
    EXPECT_EQ(headless::debug_text(), "Zkshow: No active dialog!\n");
    EXPECT_EQ(headless::pixel(10, 10), 0u);
}

TEST_F(ShowTest, CaptionBarPushesTheClientAreaDown) {
    Tavix_pushdialog(20, 10, 200, 100, 0);
    Tavix_widget("t", "x", 0, 0);
    frames(2);
    EXPECT_EQ(ypos_of("t"), 10 + 3) << "no caption, not moveable: no bar";
    Tavix_set("", "MOVEABLE", "1");  // an empty caption still gets its bar
    frames(2);
    EXPECT_EQ(ypos_of("t"), 10 + caption_height() + 4 + 3);
    EXPECT_EQ(tavix_top().screen_h, caption_height() + 100 + 4);
}

TEST_F(ShowTest, CaptionDragMovesTheDialogAndStopsAtTheLeftEdge) {
    Tavix_pushdialog(50, 50, 200, 100, 0);
    Tavix_set("", "TEXT", "Move");
    Tavix_set("", "MOVEABLE", "1");
    frame();
    headless::mouse(60, 55, true);
    frame();
    headless::mouse(80, 70, true);
    frame();
    EXPECT_EQ(Tavix_get("", "MOVING"), 1);
    headless::mouse(100, 85, true);
    frame();
    headless::mouse(100, 85, false);
    frame();
    EXPECT_EQ(Tavix_get("", "XPOS"), 90);
    EXPECT_EQ(Tavix_get("", "YPOS"), 80);
    EXPECT_EQ(Tavix_get("", "MOVING"), 0);

    drag(95, 85, 0, 85);  // 95 pixels left of a dialog at 90
    EXPECT_EQ(Tavix_get("", "XPOS"), 0);
    drag(10, 85, 319, 239);  // no limit to the right or down
    EXPECT_EQ(Tavix_get("", "XPOS"), 309);
    EXPECT_EQ(Tavix_get("", "YPOS"), 80 + 154);
}

TEST_F(ShowTest, CaptionPressWhileAWidgetHoldsTheFocusFirstClearsIt) {
    Tavix_pushdialog(50, 50, 200, 100, 0);
    Tavix_set("", "TEXT", "Move");
    Tavix_set("", "MOVEABLE", "1");
    Tavix_set("", "FOCUS", "field");
    frame();
    headless::mouse(60, 55, true);
    frame();
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "");
    EXPECT_EQ(Tavix_get("", "XPOS"), 50);
    headless::mouse(70, 60, true);
    frame();
    EXPECT_EQ(Tavix_get("", "XPOS"), 60) << "the motion since the press";
    EXPECT_EQ(Tavix_get("", "YPOS"), 55);
    release(70, 60);
}

TEST_F(ShowTest, SizerResizesAndNeverBelowZero) {
    Tavix_pushdialog(50, 50, 200, 100, 0);
    Tavix_set("", "SCALEABLE", "1");
    frame();
    drag(246, 146, 266, 176);
    EXPECT_EQ(Tavix_get("", "WIDTH"), 220);
    EXPECT_EQ(Tavix_get("", "HEIGHT"), 130);
    EXPECT_EQ(Tavix_get("", "SCALEING"), 0);
    drag(266, 176, 0, 0);
    EXPECT_EQ(Tavix_get("", "WIDTH"), 0);
    EXPECT_EQ(Tavix_get("", "HEIGHT"), 0);
    frames(2);  // a dialog of no size is still shown without harm
}

TEST_F(ShowTest, ScrollRangeStartsTwelvePixelsPastTheClientHeight) {
    struct Case {
        int block_h;
        int want_range;
    };
    for (Case c : {Case{210, 0}, Case{211, 25}}) {  // content 212 and 213 in 200
        tavix_test_reset();
        Tavix_pushdialog(0, 0, 320, 206, 0);
        test_block("b", 50, c.block_h);
        frames(2);
        EXPECT_EQ(tavix_top().content_height, c.block_h + 2);
        EXPECT_EQ(tavix_top().main.scrollmax, c.want_range) << c.block_h;
    }
}

TEST_F(ShowTest, ScrollingATallDialogByItsScrollbar) {
    Tavix_pushdialog(0, 0, 320, 120, 0);
    for (int i = 0; i < 10; ++i) {
        test_block(numbered("r", i), 200, 30);
        Tavix_spacer(10000, 0);
    }
    frames(2);
    // Each row ends with a row-wide spacer, so the content is ten rows of 32.
    const int range = 2 + 10 * 32 - 114 - 12 + 24;
    ASSERT_EQ(tavix_top().main.scrollmax, range);
    EXPECT_EQ(ypos_of("r9"), 3 + 9 * 32) << "not scrolled yet";

    headless::mouse(305, 10, true);  // on the bar
    frame();
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "SB");
    for (int y = 20; y <= 200; y += 20) {
        headless::mouse(305, y, true);
        frame();
    }
    release(305, 200);
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "");
    EXPECT_EQ(tavix_top().main.scroll, range);
    frame();
    EXPECT_EQ(ypos_of("r9"), 3 + 9 * 32 - range);
    EXPECT_EQ(ypos_of("r0"), 3) << "cut at the top: its visible top";
    EXPECT_EQ(tavix_top().content_height, 2 + 10 * 32) << "the scroll shift cancels out";
}

// A press that the dialog's own scrollbar or sizer takes is not also a click
// on the widget that lies under the pointer: the scrollbar's input strip
// reaches a few columns into the widgets' visible area, and the sizer lies
// inside the client area.
TEST_F(ShowTest, DialogScrollbarAndSizerPressesAreNoWidgetClicks) {
    auto clicks_of = [](const std::string& id) {
        int n = 0;
        for (const std::string& e : callback_log()) n += e.rfind(id + " CLICKED ", 0) == 0;
        return n;
    };
    auto wide_block = [](const std::string& id, int h) {
        Tavix_userfkt(id, "BLOCK", recording_callback, 10, 10);
        Tavix_set(id, "WIDTH", "314");  // the whole row, clipped at the right clip edge
        Tavix_set(id, "HEIGHT", std::to_string(h));
    };

    // Tall content: the dialog's bar is shown and the block ends at its left.
    Tavix_pushdialog(0, 0, 320, 120, 0);
    wide_block("w", 30);
    for (int i = 0; i < 10; ++i) {
        Tavix_spacer(10000, 0);
        test_block(numbered("r", i), 200, 30);
    }
    frames(2);
    ASSERT_GT(tavix_top().main.scrollmax, 0);
    int tx = 0, ty = 0;
    font_size(tx, ty);
    // The handler sees the pointer at mx - 3 + 10 against a strip at the
    // client width - bw; the block is clipped where the bar's width s begins.
    const int strip_left = 320 - std::max(tx, gTavixScrollbarWidth) - 7;
    const int block_right = 3 + 314 - std::max(2 * tx, gTavixScrollbarWidth) - 1;
    ASSERT_LE(strip_left, block_right) << "the strip and the block share columns";
    callback_log().clear();
    // Near the bar's top the position moves a few pixels only, so the block
    // stays under the pointer.
    const int y = ypos_of("w") + 1;
    press(block_right, y);
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "SB");
    release(block_right, y);
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "");
    ASSERT_LT(tavix_top().main.scroll, 20);
    EXPECT_EQ(clicks_of("w"), 0);
    click(block_right - 20, y);  // left of the strip: an ordinary click
    EXPECT_EQ(clicks_of("w"), 1);

    // A block under the sizer of a scaleable dialog.
    tavix_test_reset();
    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_set("", "SCALEABLE", "1");
    wide_block("s", 230);
    frames(2);
    ASSERT_EQ(tavix_top().main.scrollmax, 0);
    callback_log().clear();
    click(310, 225);  // the sizer box, over the block
    EXPECT_EQ(clicks_of("s"), 0);
    EXPECT_EQ(Tavix_get("", "WIDTH"), 320);
    click(100, 100);
    EXPECT_EQ(clicks_of("s"), 1);
}

// Positions, sizes and settings at the ends of the int range, as an
// application may write them: the show draws what fits on the screen and
// never overflows (run under the sanitizer preset).
TEST_F(ShowTest, ExtremeGeometryIsShownWithoutOverflow) {
    const char* const kExtremes[] = {"2147483647", "-2147483648", "2147483000", "-2147483000", "0"};
    for (const char* pos : kExtremes) {
        for (const char* size : kExtremes) {
            for (int settings : {0, 1}) {
                SCOPED_TRACE(std::string(pos) + " / " + size + " / " + std::to_string(settings));
                tavix_test_reset();
                Tavix_pushdialog(0, 0, 320, 240, 0);
                Tavix_widget("t", "text", 0, 0);
                Tavix_set("t", "TIPTEXT", "tip");
                Tavix_pushdialog(10, 10, 100, 100, 0);
                Tavix_set("", "TEXT", "Caption");
                Tavix_set("", "MOVEABLE", "1");
                Tavix_set("", "SCALEABLE", "1");
                Tavix_widget("u", "text", 0, 0);
                Tavix_set("u", "TIPTEXT", "two\nlines");
                Tavix_frame("f", "Group", 0);
                Tavix_widget("v", "one\ntwo", 0, 0);
                Tavix_unframe();
                Tavix_set("v", "WIDTH", size);
                Tavix_set("v", "HEIGHT", size);
                if (settings) {
                    gTavixScrollbarWidth = 2147483647;
                    gTavixMinControlDimension = 2147483647;
                    Tavix_set("f", "WIDTH", size);
                    Tavix_set("f", "HEIGHT", size);
                }
                for (int d = 0; d < 2; ++d) {
                    TAVIX_DIALOG& dlg = tavix_stack[d];
                    dlg.xpos = dlg.ypos = string_to_int(pos);
                    dlg.main.width = dlg.main.height = string_to_int(size);
                    dlg.content_height = string_to_int(size);
                }
                headless::set_mouse(5, 5);
                frames(2);
                drag(5, 5, 300, 200, 2);
                frames(32);  // tooltips allowed
            }
        }
    }
}

uint32_t dimmed(uint32_t c) {
    // Black at alpha 0.5 over c, channel by channel.
    uint32_t out = 0;
    for (int s = 0; s < 24; s += 8) out |= (((c >> s) & 0xFF) / 2) << s;
    return out;
}

bool near_colour(uint32_t a, uint32_t b) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > 1) return false;
    return true;
}

TEST_F(ShowTest, LowerDialogsAreDimmedTheTopOneIsNot) {
    Tavix_pushdialog(0, 0, 320, 240, 0);
    draw();
    EXPECT_EQ(headless::pixel(20, 200), 0xFFFFFFu) << "a stack of one: nothing dimmed";
    show_frame();

    Tavix_pushdialog(100, 100, 100, 60, 0);
    draw();
    EXPECT_TRUE(near_colour(headless::pixel(20, 200), dimmed(0xFFFFFF))) << std::hex << headless::pixel(20, 200);
    EXPECT_TRUE(near_colour(headless::pixel(0, 100), dimmed(0xC0C0C0))) << "its border too";
    EXPECT_EQ(headless::pixel(150, 130), 0xFFFFFFu);
    show_frame();

    Tavix_show(1);  // only the top one: the lower one is not drawn at all
    EXPECT_EQ(headless::pixel(20, 200), 0u);
    EXPECT_EQ(headless::pixel(150, 130), 0xFFFFFFu);
}

TEST_F(ShowTest, AutomationLinksCopyEveryFrameInTheOrderAdded) {
    Tavix_pushdialog(0, 0, 320, 240, 0);
    for (const char* id : {"a", "b", "c", "d", "e"}) Tavix_widget(id, "", 0, 0);
    Tavix_automate("a", "TEXT", "b", "TEXT");  // a -> b -> c within one frame
    Tavix_automate("b", "TEXT", "c", "TEXT");
    Tavix_automate("e", "TEXT", "d", "TEXT");  // e's source is filled by a later link
    Tavix_automate("a", "TEXT", "e", "TEXT");
    Tavix_set("a", "TEXT", "v1");
    frame();
    EXPECT_EQ(Tavix_get_Str("c", "TEXT"), "v1");
    EXPECT_EQ(Tavix_get_Str("d", "TEXT"), "");
    frame();
    EXPECT_EQ(Tavix_get_Str("d", "TEXT"), "v1");
    Tavix_set("a", "TEXT", "v2");
    frame();
    EXPECT_EQ(Tavix_get_Str("b", "TEXT"), "v2");

    // Only the top dialog's links run: they pause under a modal dialog.
    Tavix_pushdialog(50, 50, 100, 100, 0);
    TAVIX_DIALOG& app = tavix_stack[0];
    app.widgets[tavix_index(app, "a", 0)].text_Str = "v3";
    frames(2);
    EXPECT_EQ(app.widgets[tavix_index(app, "b", 0)].text_Str, "v2");
    Tavix_popdialog();
    frame();
    EXPECT_EQ(Tavix_get_Str("b", "TEXT"), "v3");
}

TEST_F(ShowTest, PressAndReleaseAreEdgesOfDifferentFrames) {
    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_userfkt("u", "MINE", recording_callback, 60, 30);
    frames(2);
    callback_log().clear();
    headless::mouse(10, 10, true);
    frames(3);  // held: one press edge only
    headless::mouse(10, 10, false);
    frames(3);  // one release edge only
    int clicks = 0;
    for (const std::string& e : callback_log()) clicks += e.find(" CLICKED ") != std::string::npos;
    EXPECT_EQ(clicks, 1);
}

// ---- Golden image ----------------------------------------------------------------

double golden_painter(std::string, std::string verb, std::string&) {
    if (verb == "DRAW") {
        draw_rect(0, 0, 30, 12, 0x2040C0);  // clipped to its 24 x 12 box
        draw_rect(4, 4, 4, 4, 0xFFFFFF);
    }
    return 0;
}

// A small dialog over a dimmed application dialog: caption bar, border,
// static texts on one and two lines, a captioned frame around members, a
// user-defined widget, the sizer and a tooltip. Regenerate the reference with
// CORVANE_UPDATE_GOLDEN=1 after a deliberate change (see support/golden.h),
// and look at it.
TEST_F(ShowTest, GoldenSmallDialog) {
    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_widget("below", "Application below", 0, 0);
    Tavix_pushdialog(40, 30, 240, 160, 0);
    Tavix_set("", "TEXT", "Golden");
    Tavix_set("", "MOVEABLE", "1");
    Tavix_set("", "SCALEABLE", "1");
    Tavix_widget("t1", "Name:", 0, 0);
    Tavix_widget("t2", "Two\nlines", 0, 0);
    Tavix_spacer(10000, 4);
    Tavix_frame("grp", "Group", 0);
    Tavix_widget("in1", "Inside", 0, 0);
    Tavix_userfkt("paint", "PAINT", golden_painter, 24, 12);
    Tavix_unframe();
    Tavix_widget("t3", "Right", 0, 0);
    Tavix_set("t3", "ALIGN", "1");
    Tavix_set("in1", "TIPTEXT", "A tip\nof two lines");
    frames(2);
    headless::set_mouse(xpos_of("in1") + 5, ypos_of("in1") + 5);
    frames(40);
    draw();

    EXPECT_TRUE(golden::matches("frame", "small_dialog"));
}

}  // namespace
