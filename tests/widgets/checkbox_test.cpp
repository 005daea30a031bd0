// Check boxes in a headless dialog: toggling by truth value, one-turn clicks,
// read-only boxes, the width they ask for and the look of the box.
#include <string>
#include <vector>

#include "support/tavix_test.h"
#include "tavix/widgets/widgets.h"

namespace {

class CheckboxTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);
    }
    static int at(const std::string& id, const char* what) { return int_from_double(Tavix_get(id, what)); }
};

TEST_F(CheckboxTest, ClickAnywhereOnTheWidgetTogglesForOneTurn) {
    Tavix_checkbox("cb", " Use US Navy Routine", 312, 0);
    frames(2);
    EXPECT_EQ(at("cb", "SELECT"), 0);

    click_widget("cb", 300);  // far right of the box, on the caption line
    EXPECT_EQ(at("cb", "SELECT"), 1);
    EXPECT_EQ(at("cb", "CLICKED"), 1);
    frame();
    EXPECT_EQ(at("cb", "CLICKED"), 0);
    EXPECT_EQ(at("cb", "SELECT"), 1);

    click_widget("cb", 4, 4);  // on the box
    EXPECT_EQ(at("cb", "SELECT"), 0);
    EXPECT_EQ(at("cb", "CLICKED"), 1);

    // Released outside: no toggle.
    press(at("cb", "XPOS") + 4, at("cb", "YPOS") + 4);
    release(at("cb", "XPOS") + 4, at("cb", "YPOS") + at("cb", "HEIGHT") + 5);
    EXPECT_EQ(at("cb", "SELECT"), 0);
    EXPECT_EQ(at("cb", "CLICKED"), 0);
}

// Any non-zero SELECT is checked, so a click always leads to the other truth value.
TEST_F(CheckboxTest, ClickTogglesTheTruthValue) {
    Tavix_checkbox("cb", "Box", 0, 0);
    frames(2);
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 0}, {2, 0}, {-1, 0}, {7, 0}};
    for (const auto& [before, after] : cases) {
        Tavix_set("cb", "SELECT", std::to_string(before));
        click_widget("cb");
        EXPECT_EQ(at("cb", "SELECT"), after) << "SELECT before: " << before;
    }
}

TEST_F(CheckboxTest, ReadOnlyBoxKeepsSelectAndClicked) {
    Tavix_checkbox("cb", "Box", 0, 0);
    Tavix_set("cb", "SELECT", "1");
    Tavix_set("cb", "CLICKED", "1");
    Tavix_set("cb", "READONLY", "1");
    frames(2);
    click_widget("cb");
    EXPECT_EQ(at("cb", "SELECT"), 1);
    EXPECT_EQ(at("cb", "CLICKED"), 1) << "stays until the box is writable and handled again";

    Tavix_set("cb", "READONLY", "0");
    frame();
    EXPECT_EQ(at("cb", "CLICKED"), 0);
}

TEST_F(CheckboxTest, SizeFromCaptionAndFont) {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    const std::string caption = " Use US Navy Routine";
    Tavix_checkbox("auto", caption, 0, 0);
    Tavix_checkbox("fixed", caption, 100, 40);
    EXPECT_EQ(at("auto", "WIDTH"), std::max(16, tavix_text_width(caption) + 2 * fx));
    EXPECT_EQ(at("auto", "HEIGHT"), std::max(16, fy + 6));
    EXPECT_EQ(at("fixed", "WIDTH"), 100);
    EXPECT_EQ(at("fixed", "HEIGHT"), 40);
    EXPECT_EQ(Tavix_get_Str("auto", "TYPE"), "CHECKBOX");

    // Creating it again keeps its state.
    Tavix_set("auto", "SELECT", "1");
    Tavix_checkbox("auto", caption, 0, 0);
    EXPECT_EQ(at("auto", "SELECT"), 1);
}

TEST_F(CheckboxTest, CheckedBoxIsFilledInTheHoverColours) {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    Tavix_checkbox("on", "On", 0, 40);
    Tavix_checkbox("off", "Off", 0, 40);
    Tavix_set("on", "SELECT", "2");
    headless::set_mouse(319, 239);
    frames(2);
    draw();
    const TAVIX_DIALOG& dlg = tavix_top();
    const auto px = widget_pixel;
    // Bottom row of the face, and the border, a square of the cell height at the top left.
    EXPECT_EQ(px("on", 4, fy - 2), dlg.col_hover_norm);
    EXPECT_EQ(px("on", 2, fy / 2), dlg.col_hover_norm);
    EXPECT_EQ(px("off", 4, fy - 2), dlg.col_norm);
    EXPECT_EQ(px("off", 2, fy / 2), dlg.col_norm);
    EXPECT_EQ(px("off", 4, fy + 4), dlg.col_bright) << "not centred in a taller widget";
}

}  // namespace
