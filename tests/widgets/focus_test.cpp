// Focus: Tavix_setfocus by kind, Tavix_movefocus in id order with wrap, hidden
// fields skipped, and Tab / Shift+Tab in one-line fields.
#include <string>
#include <vector>

#include "text_test_support.h"

namespace {

class FocusTest : public TextWidgetTest {
protected:
    // The converter's first-page fields and button, created in layout order.
    static void converter_fields() {
        Tavix_numbertext("day1", "13", 30);
        Tavix_numbertext("month1", "5", 30);
        Tavix_numbertext("year1", "2012", 50);
        Tavix_numbertext("hour1", "12", 30);
        Tavix_button("convert1", "Convert", 0, 0);
    }
    // The focus after each of n moves in one direction, from `start`.
    static std::vector<std::string> walk(const std::string& start, int direction, int n) {
        Tavix_set("", "FOCUS", start);
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            Tavix_movefocus(direction);
            seen.push_back(focus());
        }
        return seen;
    }
};

TEST_F(FocusTest, SetFocusPreparesTheCaretByKind) {
    Tavix_singletext("s", "abc", 60);
    Tavix_text("t", "abc", 60, 0);
    Tavix_button("b", "OK", 0, 0);
    Tavix_set("b", "SELSTART", "7");

    Tavix_setfocus("s");
    EXPECT_EQ(focus(), "s");
    EXPECT_EQ(at("s", "SELSTART"), 0);
    EXPECT_EQ(at("s", "SELEND"), 3);
    Tavix_setfocus("t");
    EXPECT_EQ(at("t", "SELSTART"), 0);
    EXPECT_EQ(at("t", "SELEND"), 0);
    Tavix_setfocus("b");
    EXPECT_EQ(focus(), "b");
    EXPECT_EQ(at("b", "SELSTART"), 7);

    headless::clear_debug_lines();
    Tavix_setfocus("");
    EXPECT_EQ(focus(), "");
    EXPECT_EQ(headless::debug_text(), "");

    Tavix_setfocus("nobody");
    EXPECT_EQ(focus(), "nobody");
    EXPECT_EQ(list_size(headless::debug_lines()), 3);
    EXPECT_EQ(tavix_index(tavix_top(), "nobody", 0), -1);
}

TEST_F(FocusTest, MovesInIdOrderAndWraps) {
    converter_fields();
    // Id order: convert1 < day1 < hour1 < month1 < year1.
    EXPECT_EQ(walk("day1", 1, 4), (std::vector<std::string>{"hour1", "month1", "year1", "day1"}));
    EXPECT_EQ(walk("day1", -1, 4), (std::vector<std::string>{"year1", "month1", "hour1", "day1"}));
    EXPECT_EQ(walk("convert1", 1, 1), (std::vector<std::string>{"day1"}));
    EXPECT_EQ(walk("convert1", -1, 1), (std::vector<std::string>{"year1"}));
    EXPECT_EQ(walk("", 1, 1), (std::vector<std::string>{"day1"}));
    EXPECT_EQ(walk("ghost", -1, 1), (std::vector<std::string>{"year1"}));
    // The field taking the focus has its whole text selected.
    EXPECT_EQ(at("year1", "SELSTART"), 0);
    EXPECT_EQ(at("year1", "SELEND"), 4);
}

// Fields of a hidden tab page are passed over; read-only ones are not.
TEST_F(FocusTest, SkipsHiddenFieldsButNotReadOnlyOnes) {
    converter_fields();
    Tavix_numbertext("day2", "1", 30);
    Tavix_numbertext("month2", "1", 30);
    Tavix_hide("day2", 1);
    Tavix_hide("month2", 1);
    Tavix_set("hour1", "READONLY", "1");
    EXPECT_EQ(walk("day1", 1, 4), (std::vector<std::string>{"hour1", "month1", "year1", "day1"}));
    EXPECT_EQ(walk("hour1", -1, 1), (std::vector<std::string>{"day1"}));
    // The hidden field that holds the focus still finds its neighbours.
    EXPECT_EQ(walk("day2", 1, 1), (std::vector<std::string>{"hour1"}));
    EXPECT_EQ(walk("day2", -1, 1), (std::vector<std::string>{"day1"}));
}

TEST_F(FocusTest, WithOneOrNoFields) {
    Tavix_singletext("only", "xyz", 60);
    Tavix_button("b", "OK", 0, 0);
    Tavix_set("", "FOCUS", "only");
    Tavix_set("only", "SELSTART", "1");
    Tavix_set("only", "SELEND", "1");
    Tavix_movefocus(1);
    EXPECT_EQ(focus(), "only");
    EXPECT_EQ(at("only", "SELEND"), 3);  // selected whole once more

    Tavix_cleardialog();
    Tavix_button("b", "OK", 0, 0);
    Tavix_set("", "FOCUS", "b");
    Tavix_movefocus(1);
    EXPECT_EQ(focus(), "b");
    Tavix_set("", "FOCUS", "");
    Tavix_movefocus(-1);
    EXPECT_EQ(focus(), "");
}

// Tab leaves a one-line field forward, Shift+Tab backward, without typing
// anything; a read-only field keeps the focus.
TEST_F(FocusTest, TabKeyMovesBetweenOneLineFields) {
    converter_fields();
    frames(2);
    focus_with_selection("day1", 2, 2);
    tap({kKeyTab});
    EXPECT_EQ(focus(), "hour1");
    tap({kKeyTab});
    EXPECT_EQ(focus(), "month1");
    tap({kKeyLeftShift, kKeyTab});
    EXPECT_EQ(focus(), "hour1");
    EXPECT_EQ(text("day1"), "13");
    EXPECT_EQ(text("hour1"), "12");
    EXPECT_EQ(at("hour1", "SELSTART"), 0);
    EXPECT_EQ(at("hour1", "SELEND"), 2);

    Tavix_set("hour1", "READONLY", "1");
    tap({kKeyTab});
    EXPECT_EQ(focus(), "hour1");
}

// A click focuses the field under it and takes the focus from another field.
TEST_F(FocusTest, ClickMovesFocus) {
    converter_fields();
    frames(2);
    click_widget("year1");
    EXPECT_EQ(focus(), "year1");
    EXPECT_EQ(at("year1", "SELEND"), 4);
    click_widget("month1");
    EXPECT_EQ(focus(), "month1");
    EXPECT_EQ(at("month1", "SELSTART"), 0);
    EXPECT_EQ(at("month1", "SELEND"), 1);
}

}  // namespace
