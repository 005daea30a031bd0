// Lists in a headless dialog: sizes and counts from the items, scrolling by the
// scrollbar, selection on release, releases that select nothing, negative
// scroll positions, read-only lists, and that a long list shows the right rows.
#include <string>
#include <vector>

#include "support/tavix_test.h"
#include "tavix/widgets/widgets.h"

namespace {

std::string numbered_items(int n, const std::string& prefix = "Item ") {
    std::string t;
    for (int i = 0; i < n; ++i) {
        if (i > 0) t += "|";
        t += prefix + std::to_string(i);
    }
    return t;
}

class ListTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);  // minimum control size 16
        font_size(fx, fy);
        rh = std::max(fy, 16);
    }
    static int at(const std::string& id, const char* what) { return int_from_double(Tavix_get(id, what)); }
    // Screen point inside the list.
    static int sx(const std::string& id, int mx) { return at(id, "XPOS") + mx; }
    static int sy(const std::string& id, int my) { return at(id, "YPOS") + my; }
    void click_row(const std::string& id, int row) { click(sx(id, 20), sy(id, row * rh + rh / 2)); }

    int fx = 0, fy = 0, rh = 0;
};

TEST_F(ListTest, CreatorSizesAndSelection) {
    struct Case {
        std::string items;
        int width, height;
        int want_width, want_height, select, count;
    };
    const int min_h = std::max(16, fy + 6);  // the base creator's least height
    const std::vector<Case> cases = {
        {"a|b", 100, 0, 100, 4 * rh + 4, 0, 2},
        {"a|b", 100, 100, 100, 100 - 100 % rh + 4, 0, 2},
        {"a|b", 100, 90, 100, 90 - 90 % rh + 4, 0, 2},
        {"a|b", 100, 10, 100, std::max(10 - 10 % rh + 4, min_h), 0, 2},
        {"Apple|Fig", 0, 0, (5 + 3) * fx, 4 * rh + 4, 0, 2},
        {"", 0, 0, std::max(16, 3 * fx), 4 * rh + 4, -1, 0},
        {"a||b|", 100, 0, 100, 4 * rh + 4, 0, 2},
    };
    for (const Case& c : cases) {
        Tavix_cleardialog();
        Tavix_list("l", c.items, c.width, c.height);
        const std::string what = "'" + c.items + "' " + std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(Tavix_get_Str("l", "TYPE"), "LIST") << what;
        EXPECT_EQ(at("l", "WIDTH"), c.want_width) << what;
        EXPECT_EQ(at("l", "HEIGHT"), c.want_height) << what;
        EXPECT_EQ(at("l", "SELECT"), c.select) << what;
        EXPECT_EQ(at("l", "COUNT"), c.count) << what;
    }

    // Created again with items: the old selection stays, even past the end.
    Tavix_set("l", "SELECT", "7");
    Tavix_list("l", "x|y", 100, 0);
    EXPECT_EQ(at("l", "SELECT"), 7);
}

// The draw routine counts the items every frame without splitting the text;
// its count must agree with the split rule everywhere.
TEST_F(ListTest, DrawCountsItemsByTheSplitRule) {
    Tavix_list("l", "", 100, 0);
    frames(1);
    const std::vector<std::string> texts = {"", "a", "|", "|||", "a|b|", "|a", "a||b", "||a||b||", "ab|cd|ef",
                                            std::string(5000, '|') + "x" + std::string(5000, '|') + "y"};
    for (const std::string& t : texts) {
        Tavix_set("l", "TEXT", t);
        frames(1);
        EXPECT_EQ(at("l", "COUNT"), tavix_itemcount(t)) << "'" << t.substr(0, 20) << "'";
    }
}

TEST_F(ListTest, ScrolledByItsScrollbarThenClicked) {
    gTavixScrollbarWidth = 20;
    Tavix_list("l", numbered_items(10), 120, 0);  // 4 rows: range 6
    frames(2);
    ASSERT_EQ(at("l", "HEIGHT") / rh, 4);

    // A press at the bottom of the strip scrolls to the end; the release there
    // selects nothing.
    const int bar_x = at("l", "WIDTH") - 5;
    click(sx("l", bar_x), sy("l", at("l", "HEIGHT") - 2));
    EXPECT_EQ(at("l", "SCROLL"), 6);
    EXPECT_EQ(at("l", "SELECT"), 0);
    EXPECT_EQ(at("l", "CLICKED"), 0);
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "");

    // The second visible row is item 7, clicked for one turn.
    headless::mouse(sx("l", 20), sy("l", rh + rh / 2), true);
    frame();
    EXPECT_EQ(at("l", "CLICKED"), 0);  // a press is no click
    headless::mouse(sx("l", 20), sy("l", rh + rh / 2), false);
    frame();
    EXPECT_EQ(at("l", "SELECT"), 7);
    EXPECT_EQ(at("l", "CLICKED"), 1);
    EXPECT_EQ(at("l", "HOVER"), 7);
    frame();
    EXPECT_EQ(at("l", "CLICKED"), 0);
    save("list_scrolled.png", true);

    // Dragging the thumb to the top and releasing over the rows is still the
    // scrollbar's release: it selects nothing.
    headless::mouse(sx("l", bar_x), sy("l", 30), true);
    frame();
    headless::mouse(sx("l", 20), sy("l", 1), true);
    frame();
    EXPECT_EQ(at("l", "SCROLL"), 0);
    headless::mouse(sx("l", 20), sy("l", rh / 2), false);
    frame();
    EXPECT_EQ(at("l", "SELECT"), 7);
    EXPECT_EQ(at("l", "CLICKED"), 0);
}

// Where a release lands: on a row, on the rows' top border, in the margin
// below the last whole row, left of the strip or on it, below the last item.
TEST_F(ListTest, ReleasesThatSelectAndThatDoNot) {
    gTavixScrollbarWidth = 20;
    Tavix_list("long", numbered_items(10), 120, 0);  // scrollbar shown
    Tavix_list("short", "a|b|c", 120, 0);            // 3 items in 4 rows
    frames(2);
    const int H = at("long", "HEIGHT");
    const int W = at("long", "WIDTH");
    struct Case {
        std::string id;
        int mx, my;
        int select, clicked;
    };
    const std::vector<Case> cases = {
        {"long", 20, rh + 1, 1, 1},
        {"long", 20, 0, 3, 0},                // the top border is no row
        {"long", 20, 4 * rh, 3, 0},           // the margin below the last whole row
        {"long", 20, H - 1, 3, 0},
        {"long", W - 21, rh / 2, 0, 1},       // just left of the strip
        {"long", W - 20, rh / 2, 3, 0},       // the strip's left edge
        {"long", W - 2, rh / 2, 3, 0},
        {"short", 20, 2 * rh + 1, 2, 1},
        {"short", 20, 3 * rh + 1, -1, 1},     // below the last item: a click on nothing
        {"short", W - 2, rh / 2, 0, 1},       // no scrollbar: the whole width is rows
    };
    for (const Case& c : cases) {
        Tavix_set(c.id, "SELECT", "3");
        click(sx(c.id, c.mx), sy(c.id, c.my));
        const std::string what = c.id + " at " + std::to_string(c.mx) + "," + std::to_string(c.my);
        EXPECT_EQ(at(c.id, "SELECT"), c.select) << what;
        EXPECT_EQ(at(c.id, "CLICKED"), c.clicked) << what;
    }
}

TEST_F(ListTest, NegativeScrollShowsTheFirstItemOnTop) {
    Tavix_list("l", numbered_items(10), 120, 0);
    frames(2);
    Tavix_set("l", "SCROLL", "-1");
    Tavix_set("l", "SELECT", "-1");
    // Drawn before the handler runs again: row 0 must be item 0, not the last.
    headless::set_mouse(sx("l", 20), sy("l", rh / 2));
    draw();
    std::vector<uint32_t> negative;
    for (int x = sx("l", 1); x < sx("l", 60); ++x) negative.push_back(headless::pixel(x, sy("l", rh / 2)));
    show_frame();
    EXPECT_EQ(at("l", "SCROLL"), 0);
    EXPECT_EQ(at("l", "HOVER"), 0);
    click_row("l", 1);
    EXPECT_EQ(at("l", "SELECT"), 1);

    Tavix_set("l", "SELECT", "-1");
    headless::set_mouse(sx("l", 20), sy("l", rh / 2));
    draw();
    std::vector<uint32_t> zero;
    for (int x = sx("l", 1); x < sx("l", 60); ++x) zero.push_back(headless::pixel(x, sy("l", rh / 2)));
    EXPECT_EQ(negative, zero);
}

TEST_F(ListTest, ReadOnlyScrollsButNeitherSelectsNorHovers) {
    gTavixScrollbarWidth = 20;
    Tavix_list("l", numbered_items(10), 120, 0);
    frames(2);
    Tavix_set("l", "READONLY", "1");
    Tavix_set("l", "CLICKED", "1");
    click_row("l", 2);
    EXPECT_EQ(at("l", "SELECT"), 0);
    EXPECT_EQ(at("l", "CLICKED"), 1);
    EXPECT_EQ(at("l", "HOVER"), 1);  // the dispatch's inside flag, not a row
    click(sx("l", at("l", "WIDTH") - 5), sy("l", at("l", "HEIGHT") - 2));
    EXPECT_EQ(at("l", "SCROLL"), 6);
}

// What the draw routine learnt of a text is kept between frames: a new text
// of the same length must still be counted and shown afresh.
TEST_F(ListTest, SameLengthTextIsCountedAgain) {
    Tavix_list("l", "ab|cd|ef", 120, 0);
    Tavix_list("m", "ab||cdef", 120, 0);
    frames(2);
    EXPECT_EQ(at("l", "COUNT"), 3);
    Tavix_set("l", "TEXT", "ab||cdef");
    Tavix_set("l", "SELECT", "-1");
    Tavix_set("m", "SELECT", "-1");
    headless::set_mouse(300, 230);
    frame();
    EXPECT_EQ(at("l", "COUNT"), 2);
    draw();
    int differ = 0;
    for (int y = 1; y < 2 * rh; ++y)
        for (int x = 1; x < 100; ++x)
            if (headless::pixel(sx("l", x), sy("l", y)) != headless::pixel(sx("m", x), sy("m", y))) ++differ;
    EXPECT_EQ(differ, 0);
}

// 100,000 items scrolled near the end: the rows show exactly the items a short
// list of those items shows, empty pieces in the text notwithstanding, and a
// click selects by the full index.
TEST_F(ListTest, LongListShowsTheRowsAtItsScrollPosition) {
    gTavixScrollbarWidth = 20;
    const int n = 100000;
    const std::string long_Str = "||" + numbered_items(n - 3) + "||Item 99997|Item 99998||Item 99999|";
    Tavix_list("long", long_Str, 120, 0);
    Tavix_list("short", "Item 99996|Item 99997|Item 99998|Item 99999", 120, 0);
    frames(2);
    ASSERT_EQ(at("long", "COUNT"), n);
    Tavix_set("long", "SCROLL", std::to_string(n - 4));
    Tavix_set("long", "SELECT", "-1");
    Tavix_set("short", "SELECT", "-1");
    headless::set_mouse(300, 230);
    frame();
    EXPECT_EQ(at("long", "SCROLL"), n - 4);
    draw();
    save("list_long.png");
    // Rows left of the scrollbar, pixel for pixel.
    const int w = at("long", "WIDTH") - 24;
    int differ = 0;
    for (int y = 1; y < 4 * rh; ++y)
        for (int x = 1; x < w; ++x)
            if (headless::pixel(sx("long", x), sy("long", y)) != headless::pixel(sx("short", x), sy("short", y)))
                ++differ;
    EXPECT_EQ(differ, 0);

    click_row("long", 2);
    EXPECT_EQ(at("long", "SELECT"), n - 2);
}

}  // namespace
