// Sliders in a headless dialog: creation, a press that jumps the value to the
// mouse, snapping and clamping, drags past both ends that hold the focus, an
// empty range, read-only sliders and where the knob stands.
#include <string>
#include <vector>

#include "support/tavix_test.h"
#include "tavix/widgets/widgets.h"

namespace {

class SliderTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);  // minimum control size 16
    }
    static int at(const std::string& id, const char* what) { return int_from_double(Tavix_get(id, what)); }
    // Moves the pointer to mx inside the slider (at half its height), the
    // left button as given, and runs one turn.
    static void mouse_at(const std::string& id, int mx, bool held) {
        headless::mouse(at(id, "XPOS") + mx, at(id, "YPOS") + at(id, "HEIGHT") / 2, held);
        frame();
    }
    // The mean column of the knob's pixels (blue, light to mid), relative to
    // the slider's left edge; -1 when none is drawn.
    static double knob_centre(const std::string& id) {
        draw();
        const int x0 = at(id, "XPOS"), y0 = at(id, "YPOS");
        long long sum = 0, n = 0;
        for (int y = y0; y < y0 + at(id, "HEIGHT"); ++y)
            for (int x = 0; x < headless::canvas_width(); ++x) {
                const uint32_t p = headless::pixel(x, y);
                if ((p >> 16) == 0xFF && (p & 0xFF) <= 0xA0) {
                    sum += x - x0;
                    ++n;
                }
            }
        return n == 0 ? -1.0 : static_cast<double>(sum) / n;
    }
};

TEST_F(SliderTest, CreatorDefaults) {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    Tavix_slider("s", 0.5, 0, 0);
    EXPECT_EQ(Tavix_get_Str("s", "TYPE"), "SLIDER");
    EXPECT_EQ(Tavix_get_Str("s", "TEXT"), "0.5");
    EXPECT_EQ(at("s", "WIDTH"), 100);
    EXPECT_EQ(at("s", "HEIGHT"), std::max(16, fy + 6));
    EXPECT_EQ(Tavix_get("s", "MINVAL"), 0);
    EXPECT_EQ(Tavix_get("s", "MAXVAL"), 1);
    EXPECT_EQ(Tavix_get("s", "STEP"), 0.01);
}

// A press on the default 100-pixel slider jumps the value to the mouse in the
// same frame; snapped values never leave MINVAL .. MAXVAL.
TEST_F(SliderTest, PressSetsTheSnappedValue) {
    struct Case {
        double minval, maxval, step;
        int mx;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, 1, 0.01, 50, "0.49"},
        {0, 255, 1, 50, "126"},
        {0, 1, 0.01, 5, "0"},
        {0, 1, 0.01, 96, "1"},
        {0, 1, 0, 50, "0.49"},    // no snapping: always two decimals
        {0, 1, 0, 99, "1.00"},
        {0.5, 3, 1, 2, "0.5"},    // the step below MINVAL is 0: clamped up
        {0, 2.7, 1, 99, "2.7"},   // 2.7 snaps up to 3: clamped down
        {5, 5, 1, 50, "5"},       // an empty range
        {0, 1, 1e-12, 96, "1"},   // more steps than an int holds
    };
    Tavix_slider("s", 0.25, 0, 0);
    frames(2);
    for (const Case& c : cases) {
        const std::string what = "min " + string_from_double(c.minval) + " max " + string_from_double(c.maxval) +
                                 " step " + string_from_double(c.step) + " mx " + std::to_string(c.mx);
        Tavix_set("s", "TEXT", "0.25");
        Tavix_set("s", "MINVAL", string_from_double(c.minval));
        Tavix_set("s", "MAXVAL", string_from_double(c.maxval));
        Tavix_set("s", "STEP", string_from_double(c.step));
        mouse_at("s", c.mx, true);
        EXPECT_EQ(Tavix_get_Str("s", "TEXT"), c.text) << what;
        EXPECT_EQ(at("s", "CLICKED"), 1) << what;
        mouse_at("s", c.mx, false);
        EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "") << what;
    }
}

TEST_F(SliderTest, DragHoldsTheFocusAndStopsAtBothEnds) {
    Tavix_singletext("t", "abc", 80);
    Tavix_slider("s", 0, 0, 0);
    Tavix_set("s", "MAXVAL", "255");
    Tavix_set("s", "STEP", "5");
    frames(2);
    Tavix_setfocus("t");
    ASSERT_EQ(Tavix_get_Str("", "FOCUS"), "t");

    // The press takes the keyboard from the text field.
    mouse_at("s", 50, true);
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "s");
    EXPECT_EQ(Tavix_get_Str("s", "TEXT"), "125");
    // Held still: the value stays and CLICKED drops.
    mouse_at("s", 50, true);
    EXPECT_EQ(at("s", "CLICKED"), 0);

    // Every value on the way is a multiple of the step inside the range.
    for (int mx = 45; mx >= 0; mx -= 7) {
        mouse_at("s", mx, true);
        const int v = at("s", "TEXT");
        EXPECT_EQ(v % 5, 0) << mx;
        EXPECT_GE(v, 0) << mx;
    }
    // Far beyond either end, outside the slider and the dialog's row.
    headless::mouse(0, at("s", "YPOS") + 100, true);
    frame();
    EXPECT_EQ(Tavix_get_Str("s", "TEXT"), "0");
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "s");
    headless::mouse(319, 0, true);
    frame();
    EXPECT_EQ(Tavix_get_Str("s", "TEXT"), "255");
    EXPECT_EQ(at("s", "CLICKED"), 1);

    // Released outside: the drag ends and no widget has the focus.
    headless::mouse(319, 0, false);
    frame();
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "");
    EXPECT_EQ(Tavix_get_Str("s", "TEXT"), "255");
    mouse_at("s", 10, false);
    EXPECT_EQ(Tavix_get_Str("s", "TEXT"), "255");  // moving without the button does nothing
}

TEST_F(SliderTest, ReadOnlyIgnoresPressesAndKeepsClicked) {
    Tavix_slider("s", 0.25, 0, 0);
    frames(2);
    Tavix_set("s", "READONLY", "1");
    Tavix_set("s", "CLICKED", "1");
    mouse_at("s", 90, true);
    mouse_at("s", 90, false);
    EXPECT_EQ(Tavix_get_Str("s", "TEXT"), "0.25");
    EXPECT_EQ(at("s", "CLICKED"), 1);
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "");
}

TEST_F(SliderTest, KnobFollowsTheValueAndStandsLeftForAnEmptyRange) {
    Tavix_slider("s", 0, 0, 0);
    frames(2);
    headless::set_mouse(300, 230);  // not hovered
    EXPECT_NEAR(knob_centre("s"), 6, 0.6);
    Tavix_set("s", "TEXT", "1");
    EXPECT_NEAR(knob_centre("s"), 94, 0.6);
    Tavix_set("s", "TEXT", "0.5");
    EXPECT_NEAR(knob_centre("s"), 50, 0.6);
    save("slider_knob.png");

    // MINVAL = MAXVAL: no division by zero, the knob at the left end.
    Tavix_set("s", "MINVAL", "3");
    Tavix_set("s", "MAXVAL", "3");
    Tavix_set("s", "TEXT", "7");
    EXPECT_NEAR(knob_centre("s"), 6, 0.6);

    // A value far outside the range draws the knob beyond the track, cut off.
    Tavix_set("s", "MINVAL", "0");
    Tavix_set("s", "MAXVAL", "1");
    Tavix_set("s", "TEXT", "1e300");
    EXPECT_EQ(knob_centre("s"), -1);
}

}  // namespace
