// Radio groups in a headless dialog: height, count and selection from the
// items, the row under the mouse, clicks, read-only groups and the look.
#include <string>
#include <vector>

#include "support/tavix_test.h"
#include "tavix/widgets/widgets.h"

namespace {

class RadioTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);  // minimum control size 16
        int fx = 0;
        font_size(fx, fy);
        row = std::max(fy, 16);
    }
    static int at(const std::string& id, const char* what) { return int_from_double(Tavix_get(id, what)); }
    // Moves the pointer to (dx, dy) inside the group and runs one turn.
    static void hover(const std::string& id, int dx, int dy) {
        headless::set_mouse(at(id, "XPOS") + dx, at(id, "YPOS") + dy);
        frame();
    }
    void click_row(const std::string& id, int r) { click_widget(id, 10, r * row + row / 2); }

    int fy = 0;
    int row = 0;  // the handler's row height
};

TEST_F(RadioTest, HeightCountAndSelectionFollowTheItems) {
    struct Case {
        std::string items;
        int rows;      // split rule: HEIGHT = rows x row height
        int count;     // position rule: rows drawn, up to the first empty item
        int select;
    };
    const std::vector<Case> cases = {
        {"AD|BC", 2, 2, 0},
        {"a||b", 2, 1, 0},
        {"|a", 1, 0, 0},
        {"a|b|c|", 3, 3, 0},
        {"", 0, 0, -1},
    };
    for (const Case& c : cases) {
        Tavix_cleardialog();
        Tavix_radio("r", c.items, 100);
        EXPECT_EQ(at("r", "SELECT"), c.select) << c.items;
        frames(2);
        EXPECT_EQ(at("r", "HEIGHT"), c.rows * row) << c.items;
        EXPECT_EQ(at("r", "COUNT"), c.count) << c.items;
    }
}

TEST_F(RadioTest, CreatorKeepsTheSelectionAndSizesToTheLongestItem) {
    int fx = 0, unused = 0;
    font_size(fx, unused);
    Tavix_radio("r", "AD|BC|Longest", 0);
    EXPECT_EQ(at("r", "WIDTH"), std::max(16, (7 + 2) * fx));
    EXPECT_EQ(Tavix_get_Str("r", "TYPE"), "RADIO");
    Tavix_set("r", "SELECT", "2");
    Tavix_radio("r", "AD|BC|Longest", 0);
    EXPECT_EQ(at("r", "SELECT"), 2);
}

TEST_F(RadioTest, ClickOnAnotherRowSelectsItForOneTurn) {
    Tavix_radio("type", "AD|BC", 312);
    frames(2);

    click_row("type", 1);
    EXPECT_EQ(at("type", "SELECT"), 1);
    EXPECT_EQ(at("type", "CLICKED"), 1);
    frame();
    EXPECT_EQ(at("type", "CLICKED"), 0);

    click_row("type", 1);  // the selected row again: nothing happens
    EXPECT_EQ(at("type", "SELECT"), 1);
    EXPECT_EQ(at("type", "CLICKED"), 0);

    // A selection that names no row: a click on row 0 still selects it.
    Tavix_set("type", "SELECT", "5");
    click_row("type", 0);
    EXPECT_EQ(at("type", "SELECT"), 0);
    EXPECT_EQ(at("type", "CLICKED"), 1);
}

TEST_F(RadioTest, HoverIsTheRowUnderTheMouse) {
    Tavix_radio("r", "AD|BC", 100);
    frames(2);
    hover("r", 10, row + 3);
    EXPECT_EQ(at("r", "HOVER"), 1);
    hover("r", 10, 3);
    EXPECT_EQ(at("r", "HOVER"), 0);
    hover("r", 10, 0);  // the top pixel row belongs to no row
    EXPECT_EQ(at("r", "HOVER"), -1);
    hover("r", 0, 3);
    EXPECT_EQ(at("r", "HOVER"), -1);
    hover("r", 200, 3);  // outside the group
    EXPECT_EQ(at("r", "HOVER"), -1);
}

TEST_F(RadioTest, ReadOnlyGroupIgnoresClicksButKeepsItsHeight) {
    Tavix_radio("r", "AD|BC", 100);
    Tavix_set("r", "READONLY", "1");
    frames(2);
    EXPECT_EQ(at("r", "HEIGHT"), 2 * row);
    click_row("r", 1);
    EXPECT_EQ(at("r", "SELECT"), 0);
    EXPECT_EQ(at("r", "CLICKED"), 0);
    EXPECT_EQ(at("r", "HOVER"), 1) << "the dispatch's value, not a row";
}

TEST_F(RadioTest, BarMarkAndHoverOutline) {
    Tavix_radio("r", "AD|BC", 100);
    Tavix_set("r", "SELECT", "1");
    frames(2);
    hover("r", 10, 3);  // row 0 under the mouse
    draw();
    const TAVIX_DIALOG& dlg = tavix_top();
    const int ty = std::max(12, fy), h = std::max(ty, 16), d = (h - ty) / 2;
    auto px = [](int dx, int dy) { return static_cast<int>(headless::pixel(at("r", "XPOS") + dx, at("r", "YPOS") + dy)); };

    EXPECT_EQ(px(ty / 2, d + 4), dlg.col_norm) << "the bar through row 0";
    EXPECT_EQ(px(ty / 2, h + d + 2 + ty - 7), dlg.col_hover_norm) << "the mark's bottom on row 1";
    EXPECT_EQ(px(50, 0), dlg.col_hover_bright) << "the outline of the hovered row";
    EXPECT_EQ(px(50, h), dlg.col_bright) << "no outline on the other row";
}

}  // namespace
