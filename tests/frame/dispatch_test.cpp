// Dispatch by kind, the kind table, the base creator with its static text, and
// the spacer.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/frame_test_util.h"
#include "tavix/frame/registry.h"

namespace {

class DispatchTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);
    }
    // Returns the live widget of the top dialog, so tests can set hover and clicked by hand and
    // call the handler on it.
    TAVIX_WIDGET& widget(const std::string& id) {
        TAVIX_DIALOG& d = tavix_top();
        return d.widgets[tavix_index(d, id, 0)];
    }
};

TEST_F(DispatchTest, BaseCreatorNamesAndSizesANewStaticText) {
    tavix_font_kerning.kerning = 0;  // every character one cell wide
    int fx = 0, fy = 0;
    font_size(fx, fy);
    // Four named widgets come first, so the widget with the empty id gets the automatic id with
    // number 5.
    for (const char* id : {"w1", "w2", "w3", "w4"}) Tavix_widget(id, "x", 0, 0);
    std::string id = "";
    Tavix_widget(id, "Day", 0, 0);
    EXPECT_EQ(id, "") << "the automatic id does not reach the caller";
    ASSERT_GE(tavix_index(tavix_top(), "iwdg%5", 0), 0);
    EXPECT_EQ(Tavix_get_Str("iwdg%5", "TYPE"), "WIDGET");
    EXPECT_EQ(Tavix_get_Str("iwdg%5", "TEXT"), "Day");
    // Three one-cell characters plus one cell of margin, at least 16: with fx 8 that is max(16,
    // 32) = 32.
    EXPECT_EQ(width_of("iwdg%5"), std::max(16, 3 * fx + fx));
    // One text line plus 6, at least 16: fy 8 gives 16, fy 12 gives 18.
    EXPECT_EQ(height_of("iwdg%5"), std::max(16, fy + 6));
}

TEST_F(DispatchTest, SizesAtOrBelowTheMinimumGrowAboveItStay) {
    ASSERT_EQ(gTavixMinControlDimension, 16);
    int fx = 0, fy = 0;
    font_size(fx, fy);
    const int caption_w = tavix_text_width("Wide caption here") + fx;
    struct Case {
        int w, h;
        int want_w, want_h;
    };
    // Sizes at or below 16 (16, 0 and -5) are replaced by the caption's size, 17 stays as given,
    // and in the last case the width grows while the height of 40 stays.
    for (Case c : {Case{16, 16, caption_w, std::max(16, fy + 6)}, Case{17, 17, 17, 17}, Case{0, 0, caption_w, std::max(16, fy + 6)},
                   Case{-5, 40, caption_w, 40}}) {
        Tavix_widget("t", "Wide caption here", c.w, c.h);
        EXPECT_EQ(width_of("t"), c.want_w) << c.w;
        EXPECT_EQ(height_of("t"), c.want_h) << c.h;
    }
}

TEST_F(DispatchTest, RecreatingKeepsOtherPropertiesAndTheDrawOrder) {
    Tavix_widget("b", "first", 40, 20);
    Tavix_widget("a", "second", 40, 20);
    Tavix_set("b", "TIPTEXT", "tip");
    Tavix_set("b", "READONLY", "1");
    // Recreating resets TYPE to WIDGET, but the tooltip and READONLY survive.
    Tavix_set("b", "TYPE", "SOMETHING");
    Tavix_widget("b", "again", 50, 30);
    EXPECT_EQ(Tavix_get_Str("b", "TIPTEXT"), "tip");
    EXPECT_EQ(Tavix_get("b", "READONLY"), 1);
    EXPECT_EQ(Tavix_get_Str("b", "TYPE"), "WIDGET");
    EXPECT_EQ(Tavix_get_Str("b", "TEXT"), "again");
    EXPECT_EQ(width_of("b"), 50);
    ASSERT_EQ(tavix_top().order.size(), 2);
    // "b" keeps its first place in the draw order although it was created again after "a".
    EXPECT_EQ(tavix_top().order[0].id_Str, "b");
}

TEST_F(DispatchTest, SpacersHaveExactSizesAndNumberedIds) {
    Tavix_widget("x", "x", 0, 0);
    // Spacer numbers count spacers only: the widget before does not count, so the first spacer is
    // ID_SPACER_1.
    Tavix_spacer(0, 0);
    Tavix_spacer(7, 3);
    EXPECT_EQ(Tavix_get_Str("ID_SPACER_1", "TYPE"), "SPACER");
    EXPECT_EQ(width_of("ID_SPACER_1"), 0);
    EXPECT_EQ(height_of("ID_SPACER_1"), 0);
    EXPECT_EQ(width_of("ID_SPACER_2"), 7);
    EXPECT_EQ(height_of("ID_SPACER_2"), 3);
}

TEST_F(DispatchTest, HoverEdgesAndClicksOfAStaticText) {
    Tavix_widget("t", "Text", 40, 20);
    TAVIX_WIDGET& w = widget("t");
    struct Case {
        int mx, my;
        int want_hover;
    };
    // The box covers x 0 to 39 and y 0 to 19, so x 40, y 20 and any negative coordinate are
    // outside.
    for (Case c : {Case{0, 0, 1}, Case{39, 19, 1}, Case{40, 0, 0}, Case{0, 20, 0}, Case{-1, 5, 0}, Case{-1, -1, 0}}) {
        tavix_handle_widget(tavix_top(), w, c.mx, c.my, 1, 0);
        EXPECT_EQ(w.hover, c.want_hover) << c.mx << "," << c.my;
        EXPECT_EQ(w.clicked, c.want_hover) << "a release outside reaches nothing: " << c.mx << "," << c.my;
    }
    // An edge value of -1 is a press, which sets no click.
    tavix_handle_widget(tavix_top(), w, 5, 5, -1, 0);
    EXPECT_EQ(w.clicked, 0) << "a press is no click";
}

TEST_F(DispatchTest, StaticTextIsClickedForExactlyOneTurn) {
    Tavix_widget("t", "Click me", 0, 0);
    frames(2);
    press(xpos_of("t") + 3, ypos_of("t") + 3);
    // While the button is held, CLICKED stays 0.
    EXPECT_EQ(Tavix_get("t", "CLICKED"), 0);
    headless::mouse(xpos_of("t") + 3, ypos_of("t") + 3, false);
    frame();
    // The release is taken in the next frame, and CLICKED is 1 for that turn only.
    EXPECT_EQ(Tavix_get("t", "CLICKED"), 1);
    frame();
    EXPECT_EQ(Tavix_get("t", "CLICKED"), 0);
}

TEST_F(DispatchTest, StaticTextTakesTheHeightOfItsTextFromTheNextFrame) {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    Tavix_widget("one", "Line", 100, 60);
    Tavix_widget("two", "Line one\nLine two", 100, 60);
    Tavix_spacer(10000, 0);
    Tavix_widget("below", "x", 0, 0);
    frame();
    // After one frame the height follows the text, one font line per line but at least 16, no
    // longer the 60 it was given.
    EXPECT_EQ(height_of("one"), std::max(16, fy));
    EXPECT_EQ(height_of("two"), std::max(16, 2 * fy));
    // 3 pixels of top margin, the 60-pixel box and a 2-pixel gap: the first frame laid out with
    // the old height.
    EXPECT_EQ(ypos_of("below"), 3 + 60 + 2) << "this frame's layout used the old height";
    frame();
    EXPECT_EQ(ypos_of("below"), 3 + std::max(16, 2 * fy) + 2);
}

// A text without line breaks that wraps is centred by its own height, so once
// the box has taken that height every line lies inside it.
TEST_F(DispatchTest, WrappedStaticTextStaysInsideItsBox) {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    // A box nine cells wide forces the 41-character text onto several lines.
    Tavix_widget("msg", "wrapped words wrapped words wrapped words", 9 * fx, 0);
    frames(2);
    const int top = ypos_of("msg"), h = height_of("msg"), left = xpos_of("msg");
    ASSERT_GE(h, 3 * fy);
    draw();
    auto inked_rows = [&](int y0, int y1) {
        int rows = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = left; x < left + 9 * fx; ++x) {
                // A pixel counts as ink when its low byte is below 0x80, so only dark text is
                // counted.
                if ((headless::pixel(x, y) & 0xFF) < 0x80) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    EXPECT_GT(inked_rows(top, top + fy), 0) << "the first line starts at the box's top";
    EXPECT_EQ(inked_rows(top + h, top + h + fy), 0) << "nothing is pushed below the box";
}

// A kind of the test's own, registered like the widget kinds register theirs.
int fake_handled = 0, fake_b1 = 0, fake_drawn = 0, fake_ytop = 99;
void fake_draw(TAVIX_DIALOG&, TAVIX_WIDGET&, int ytop) {
    ++fake_drawn;
    fake_ytop = ytop;
}
void fake_handle(TAVIX_DIALOG&, TAVIX_WIDGET&, int, int, int b1, int) {
    ++fake_handled;
    fake_b1 = b1;
}
// Registered when the program starts, with no example routine.
const bool fake_registered = tavix_register_kind("TESTFAKE", fake_draw, fake_handle, nullptr);

TEST_F(DispatchTest, RegisteredKindsGetTheirRoutinesOthersAreUserDefined) {
    ASSERT_TRUE(fake_registered);
    Tavix_widget("k", "", 40, 20);
    Tavix_set("k", "TYPE", "TESTFAKE");
    // Lower-case "frame" is not the FRAME kind, so this widget is user-defined and only its
    // callback draws it.
    Tavix_userfkt("lower", "frame", recording_callback, 40, 20);  // case matters: not a frame
    fake_handled = fake_drawn = 0;
    callback_log().clear();
    frame();
    EXPECT_EQ(fake_handled, 1);
    EXPECT_EQ(fake_drawn, 1);
    // The kind's draw routine gets 0 as ytop here.
    EXPECT_EQ(fake_ytop, 0);
    EXPECT_EQ(callback_log(), std::vector<std::string>{"lower DRAW "});
    // The edge reaches the kind's handler only inside its box.
    TAVIX_WIDGET& k = widget("k");
    // x 50 lies right of the 40-wide box, so the handler sees no edge there.
    tavix_handle_widget(tavix_top(), k, 50, 5, 1, 0);
    EXPECT_EQ(fake_b1, 0);
    tavix_handle_widget(tavix_top(), k, 5, 5, 1, 0);
    EXPECT_EQ(fake_b1, 1);
}

TEST(KindTable, TheFrameLoopsOwnKindsAndTheRegisteredOnesAreBuiltIn) {
    ASSERT_TRUE(fake_registered);
    for (const char* kind : {"WIDGET", "SPACER", "FRAME", "UNFRAME", "TESTFAKE"})
        EXPECT_TRUE(tavix_builtin_kind(kind)) << kind;
    // Matching is exact: other case, a shorter prefix or the empty kind are not built in.
    for (const char* kind : {"frame", "Widget", "TESTFAK", ""}) EXPECT_FALSE(tavix_builtin_kind(kind)) << kind;
    const std::vector<std::string> kinds = tavix_registered_kinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "TESTFAKE"), kinds.end());
    // SPACER is built in but handled by the frame loop, so it is not in the registered list.
    EXPECT_EQ(std::find(kinds.begin(), kinds.end(), "SPACER"), kinds.end());
}

// Routines registered for a kind the frame loop handles itself would never
// run: the registration ends the program with a line that names the kind.
TEST(KindTable, RegisteringAFrameLoopKindIsFatal) {
    // The threadsafe style runs the death test in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* kind : {"WIDGET", "SPACER", "FRAME", "UNFRAME"}) {
        // The child must exit with code 1 and write exactly this one line to stderr.
        EXPECT_EXIT(tavix_register_kind(kind, fake_draw, fake_handle, nullptr), ::testing::ExitedWithCode(1),
                    std::string("^tavix_register_kind: \"") + kind + "\" is a kind the frame loop handles itself\n$")
            << kind;
    }
}

TEST_F(DispatchTest, ResizePassClearsHoverAndClickedAndCallsNoCallback) {
    Tavix_widget("t", "Text", 40, 20);
    Tavix_userfkt("u", "MINE", recording_callback, 40, 20);
    for (const char* id : {"t", "u"}) {
        widget(id).hover = 1;
        widget(id).clicked = 1;
    }
    callback_log().clear();
    // The resize pass runs with both widgets flagged, and afterwards neither keeps hover or
    // clicked.
    Tavix_resizedialog(0, 0, 0, 0);
    for (const char* id : {"t", "u"}) {
        EXPECT_EQ(widget(id).hover, 0) << id;
        EXPECT_EQ(widget(id).clicked, 0) << id;
    }
    // The user-defined widget's callback is not called during the pass.
    EXPECT_TRUE(callback_log().empty());
}

}  // namespace
