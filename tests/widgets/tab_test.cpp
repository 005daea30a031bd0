// The tab bar: creation, the first selection, switching pages by click (frames
// with their members, plain widgets), CLICKED for one turn, hit boxes, tab texts
// with ids that name no widget or pages without caption, and a golden image of
// a two-page dialog.
#include <string>
#include <vector>

#include "text_test_support.h"

namespace {

class TabTest : public TextWidgetTest {
protected:
    // Two pages as the converter builds them: each a captioned frame listed
    // with its members, plus a loose widget on the first page.
    static void two_pages() {
        Tavix_tab("tabs", "Julian To Value,f1,day1,note1|Value To Julian,f2,value", 0);
        Tavix_frame("f1", "Date", 300);
        Tavix_widget("lbl1", "Day :", 0, 0);
        Tavix_numbertext("day1", "13", 40);
        Tavix_unframe();
        Tavix_widget("note1", "on page one", 0, 0);
        Tavix_frame("f2", "Value", 300);
        Tavix_widget("lbl2", "Value :", 0, 0);
        Tavix_numbertext("value", "", 120);
        Tavix_unframe();
    }
    static int hidden(const std::string& id) { return at(id, "HIDE"); }
    static std::vector<int> page_one() { return {hidden("f1"), hidden("lbl1"), hidden("day1"), hidden("note1")}; }
    static std::vector<int> page_two() { return {hidden("f2"), hidden("lbl2"), hidden("value")}; }
    static int tab_w(const std::string& caption) { return std::max(gTavixMinControlDimension, tavix_text_width(caption) + cell_w()); }
    // A release at x pixels into the bar, in its middle row.
    static void click_bar(int x) { click(at("tabs", "XPOS") + x, at("tabs", "YPOS") + at("tabs", "HEIGHT") / 2); }
};

TEST_F(TabTest, Creation) {
    Tavix_tab("tabs", "A|B", 0);
    EXPECT_EQ(Tavix_get_Str("tabs", "TYPE"), "TAB");
    EXPECT_EQ(at("tabs", "WIDTH"), 10000);
    EXPECT_EQ(at("tabs", "HEIGHT"), std::max(16, cell_h() + 7));
    EXPECT_EQ(at("tabs", "SELECT"), -1);
    Tavix_tab("low", "A", 5);
    EXPECT_EQ(at("low", "HEIGHT"), std::max(16, cell_h() + 6));
    Tavix_tab("high", "A", 30);
    EXPECT_EQ(at("high", "HEIGHT"), 30);
}

TEST_F(TabTest, FirstFrameSelectsFirstPage) {
    two_pages();
    EXPECT_EQ(page_one(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(page_two(), (std::vector<int>{0, 0, 0}));
    frame();
    EXPECT_EQ(at("tabs", "SELECT"), 0);
    EXPECT_EQ(at("tabs", "CLICKED"), 0);
    EXPECT_EQ(page_one(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(page_two(), (std::vector<int>{1, 1, 1}));
}

// A pointer resting over the second tab at start is no click.
TEST_F(TabTest, PointerOverTabAtStartIsNoClick) {
    two_pages();
    frames(2);
    Tavix_set("tabs", "SELECT", "-1");
    headless::set_mouse(at("tabs", "XPOS") + tab_w("Julian To Value") + 5, at("tabs", "YPOS") + 5);
    frame();
    EXPECT_EQ(at("tabs", "SELECT"), 0);
    EXPECT_EQ(at("tabs", "CLICKED"), 0);
    EXPECT_EQ(page_two(), (std::vector<int>{1, 1, 1}));
}

TEST_F(TabTest, ClickSwitchesPagesAndIsClickedForOneTurn) {
    two_pages();
    frames(2);
    Tavix_set("day1", "CLICKED", "1");
    const int second = tab_w("Julian To Value") + 5;
    headless::mouse(at("tabs", "XPOS") + second, at("tabs", "YPOS") + 5, true);
    frame();
    EXPECT_EQ(at("tabs", "SELECT"), 0);  // a press alone changes nothing
    headless::mouse(at("tabs", "XPOS") + second, at("tabs", "YPOS") + 5, false);
    frame();
    EXPECT_EQ(at("tabs", "SELECT"), 1);
    EXPECT_EQ(at("tabs", "CLICKED"), 1);
    EXPECT_EQ(page_one(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(page_two(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(at("day1", "CLICKED"), 0);  // hiding clears it
    frame();
    EXPECT_EQ(at("tabs", "CLICKED"), 0);

    // The selected tab again, and right of the last tab: nothing changes.
    click_bar(second);
    EXPECT_EQ(at("tabs", "CLICKED"), 0);
    click_bar(tab_w("Julian To Value") + tab_w("Value To Julian") + 20);
    EXPECT_EQ(at("tabs", "SELECT"), 1);
    EXPECT_EQ(at("tabs", "CLICKED"), 0);

    click_bar(5);
    EXPECT_EQ(at("tabs", "SELECT"), 0);
    EXPECT_EQ(at("tabs", "CLICKED"), 1);
    EXPECT_EQ(page_one(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(page_two(), (std::vector<int>{1, 1, 1}));
}

// Hit boxes start at x 0 while the tabs are drawn from x 2; the bar's first
// column and row take no clicks.
TEST_F(TabTest, HitBoxes) {
    Tavix_tab("tabs", "123|ABC", 0);
    frames(2);
    const int w0 = tab_w("123");
    struct Hit {
        int x, y, select;
    };
    const int mid = at("tabs", "HEIGHT") / 2;
    for (const Hit h : {Hit{w0 - 1, mid, 0}, Hit{w0, mid, 1}, Hit{w0 + 1, mid, 1}, Hit{0, mid, 0}, Hit{w0 + 3, 0, 0}}) {
        Tavix_set("tabs", "SELECT", "0");
        click(at("tabs", "XPOS") + h.x, at("tabs", "YPOS") + h.y);
        EXPECT_EQ(at("tabs", "SELECT"), h.select) << "x " << h.x << " y " << h.y;
    }
}

// Ids that name no widget are reported at the first selection and skipped on
// every one: no widget is made for them. A page of commas only is a tab with
// an empty caption.
TEST_F(TabTest, BrokenTabTexts) {
    Tavix_tab("tabs", "A,x1,ghost|,,|B,x2,ghost2", 0);
    Tavix_widget("x1", "one", 0, 0);
    Tavix_widget("x2", "two", 0, 0);
    frame();
    EXPECT_NE(headless::debug_text().find("Invalid widget in Tab: ghost - could crash!\n"), std::string::npos);
    EXPECT_NE(headless::debug_text().find("Invalid widget in Tab: ghost2 - could crash!\n"), std::string::npos);
    headless::clear_debug_lines();

    // The empty tab is as wide as one cell (or the minimum control size).
    const int third = tab_w("A") + std::max(gTavixMinControlDimension, cell_w()) + 3;
    click_bar(third);
    EXPECT_EQ(at("tabs", "SELECT"), 2);
    EXPECT_EQ(hidden("x1"), 1);
    EXPECT_EQ(hidden("x2"), 0);
    click_bar(tab_w("A") + 3);
    EXPECT_EQ(at("tabs", "SELECT"), 1);
    EXPECT_EQ(hidden("x1"), 1);
    EXPECT_EQ(hidden("x2"), 1);
    EXPECT_EQ(tavix_index(tavix_top(), "ghost", 0), -1);
    EXPECT_EQ(tavix_index(tavix_top(), "ghost2", 0), -1);
    EXPECT_EQ(headless::debug_text(), "");
    draw();
    save("tab_broken_text.png");

    // A bar that does not exist is not made by selecting on it.
    Tavix_selecttab("nobar", 1);
    EXPECT_EQ(tavix_index(tavix_top(), "nobar", 0), -1);
}

// A selected page shows every member of its frame, also one the application
// had hidden itself; widgets outside the tab text are never touched.
TEST_F(TabTest, SelectTabShowsWholeFrame) {
    two_pages();
    Tavix_widget("free", "not listed", 0, 0);
    frame();
    Tavix_hide("lbl1", 1);
    Tavix_set("free", "HIDE", "1");
    Tavix_selecttab("tabs", 0);
    EXPECT_EQ(page_one(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(hidden("free"), 1);
    Tavix_selecttab("tabs", 5);  // no such page: every listed widget hidden
    EXPECT_EQ(page_one(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(page_two(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(at("tabs", "SELECT"), 5);
}

// Golden image: the two-page dialog on its second page, with the focus in the
// value field.
TEST_F(TabTest, GoldenTwoPageDialog) {
    load_font("/nonexistent/no-font.png", 0);  // the built-in font: the image does not follow the font file
    set_font(0);
    two_pages();
    frames(2);
    click_bar(tab_w("Julian To Value") + 5);
    click_widget("value");
    type("51544.5");
    frames(2);
    draw();
    EXPECT_TRUE(matches_golden("tab_two_pages"));
}

}  // namespace
