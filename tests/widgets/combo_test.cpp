// Combo boxes in a headless dialog: the creator, what the closed box shows, and
// the modal pop-up list opened by a click, driven frame by frame through the
// headless frame hook: choosing a row, dismissing it outside, releases that
// leave it open, its size and scroll position, and empty boxes that open nothing.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "support/tavix_test.h"
#include "tavix/widgets/widgets.h"

namespace {

std::string numbered_items(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += (i > 0 ? "|item " : "item ") + std::to_string(i);
    return t;
}

class ComboTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        // A pop-up that never closes fails the test instead of hanging it.
        headless::set_frame_limit(3000);
        Tavix_pushdialog(0, 0, 320, 240, 0);  // minimum control size 16
        font_size(fx, fy);
        rh = std::max(fy, 16);
    }
    void TearDown() override {
        headless::set_frame_hook(nullptr);
        TavixTest::TearDown();
    }
    static int at(const std::string& id, const char* what) { return int_from_double(Tavix_get(id, what)); }

    // Runs the steps one per frame while the pop-up is open (a second dialog
    // on the stack); counts those frames.
    void script(std::vector<std::function<void()>> steps) {
        steps_ = std::move(steps);
        next_ = 0;
        popup_frames = 0;
        headless::set_frame_hook([this](int) {
            if (tavix_stack.size() < 2) return;
            ++popup_frames;
            if (next_ < steps_.size()) steps_[next_++]();
        });
    }
    bool script_done() const { return next_ == steps_.size(); }
    // The pointer over row r of the pop-up's list.
    void to_row(int r, bool held) const {
        headless::mouse(at("lst", "XPOS") + 20, at("lst", "YPOS") + r * rh + rh / 2, held);
    }

    int fx = 0, fy = 0, rh = 0;
    int popup_frames = 0;

private:
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
};

TEST_F(ComboTest, CreatorBuildsOnTheList) {
    Tavix_combo("c", "a|b|c", 100, 0);
    Tavix_combo("e", "", 100, 0);
    EXPECT_EQ(Tavix_get_Str("c", "TYPE"), "COMBO");
    EXPECT_EQ(at("c", "COUNT"), 3);
    EXPECT_EQ(at("c", "SELECT"), 0);
    EXPECT_EQ(at("e", "SELECT"), -1);
    // One cell high, cut down to whole rows plus 4, then the least height.
    EXPECT_EQ(at("c", "HEIGHT"), std::max({16, fy - fy % rh + 4, fy + 6}));
    EXPECT_EQ(at("c", "WIDTH"), 100);
}

TEST_F(ComboTest, OpenedByAClickAndARowChosen) {
    Tavix_combo("c", "alpha|beta|gamma|delta", 100, 0);
    Tavix_set("c", "SELECT", "2");
    frames(2);
    script({
        // The release that opened the pop-up is over its first row: it must
        // not choose it.
        [&] {
            EXPECT_EQ(at("lst", "SELECT"), 2);
            EXPECT_EQ(at("lst", "CLICKED"), 0);
            to_row(3, false);
        },
        [&] { to_row(3, true); },
        [&] { to_row(3, false); },
    });
    click_widget("c");
    EXPECT_TRUE(script_done());
    EXPECT_EQ(popup_frames, 3);
    EXPECT_EQ(tavix_stack.size(), 1);
    EXPECT_EQ(at("c", "SELECT"), 3);
    EXPECT_EQ(at("c", "CLICKED"), 1);
    frame();
    EXPECT_EQ(at("c", "CLICKED"), 0);
}

TEST_F(ComboTest, ReleaseOutsideClosesWithoutAChange) {
    Tavix_combo("c", "alpha|beta|gamma", 100, 0);
    Tavix_set("c", "SELECT", "1");
    frames(2);
    // Pressed on a row, dragged out, released outside: last seen held outside.
    script({
        [&] { to_row(0, true); },
        [&] { headless::mouse(300, 230, true); },
        [&] { headless::mouse(300, 230, false); },
    });
    click_widget("c");
    EXPECT_TRUE(script_done());
    EXPECT_EQ(tavix_stack.size(), 1);
    EXPECT_EQ(at("c", "SELECT"), 1);
    EXPECT_EQ(at("c", "CLICKED"), 0);
}

// A long list in the pop-up: its size, the current item scrolled to the top
// row, releases over its scrollbar and its bottom margin that leave it open,
// and a row chosen by its full index.
TEST_F(ComboTest, ScrolledPopUpKeepsOpenUntilARowIsReleased) {
    gTavixScrollbarWidth = 20;
    int result = -2;
    int list_height = 0, scroll = 0;
    script({
        [&] {
            EXPECT_EQ(at("", "XPOS"), 9);
            EXPECT_EQ(at("", "YPOS"), 99);
            EXPECT_EQ(at("", "WIDTH"), 102);
            EXPECT_EQ(at("", "HEIGHT"), 141);  // 140 would reach the screen's bottom: 139 + 2
            list_height = at("lst", "HEIGHT");
            scroll = at("lst", "SCROLL");
            headless::mouse(at("lst", "XPOS") + at("lst", "WIDTH") - 4, at("lst", "YPOS") + 2, true);
        },
        [&] { headless::mouse(at("lst", "XPOS") + at("lst", "WIDTH") - 4, at("lst", "YPOS") + 2, false); },
        [&] { headless::mouse(at("lst", "XPOS") + 20, at("lst", "YPOS") + list_height - 2, true); },
        [&] { headless::mouse(at("lst", "XPOS") + 20, at("lst", "YPOS") + list_height - 2, false); },
        [&] {
            EXPECT_EQ(at("lst", "SCROLL"), 0);  // the press on the strip's top
            to_row(2, true);
        },
        [&] { to_row(2, false); },
    });
    result = tavix_combo_popup(10, 100, 100, 140, numbered_items(20), 15);
    EXPECT_TRUE(script_done());
    const int rows = 139 / rh;
    EXPECT_EQ(list_height, rows * rh + 4);
    EXPECT_EQ(scroll, std::min(15, 20 - rows));
    EXPECT_EQ(result, 2);
    EXPECT_EQ(tavix_stack.size(), 1);
}

TEST_F(ComboTest, PopUpFitsFewItemsAndOpensAtTheTopWithoutSelection) {
    gTavixScrollbarWidth = 20;
    int height = 0, scroll = -5, select = 0;
    script({
        [&] {
            height = at("", "HEIGHT");
            headless::mouse(300, 5, true);
        },
        [&] { headless::mouse(300, 5, false); },
    });
    EXPECT_EQ(tavix_combo_popup(10, 100, 100, 140, "a|b|c", 1), -1);
    EXPECT_EQ(height, 3 * rh + 8 + 2);

    script({
        [&] {
            scroll = at("lst", "SCROLL");
            select = at("lst", "SELECT");
            save("combo_popup_unselected.png");
            to_row(0, true);
        },
        [&] { to_row(0, false); },
    });
    // The top row holds the first item, not the last.
    EXPECT_EQ(tavix_combo_popup(10, 20, 100, 220, numbered_items(30), -1), 0);
    EXPECT_EQ(scroll, 0);
    EXPECT_EQ(select, -1);
}

// A box as wide as an int goes, or far off the screen, still opens a pop-up
// that the user can close: the pop-up's frame around it saturates.
TEST_F(ComboTest, PopUpOfExtremeBoxes) {
    script({
        [&] { to_row(1, true); },
        [&] { to_row(1, false); },
    });
    EXPECT_EQ(tavix_combo_popup(10, 20, INT_MAX, INT_MAX, "a|b", 0), 1);

    // A box far off the screen: its pop-up lies there too, and a release on
    // the screen dismisses it.
    script({
        [&] { headless::mouse(300, 230, true); },
        [&] { headless::mouse(300, 230, false); },
    });
    EXPECT_EQ(tavix_combo_popup(INT_MIN, INT_MIN, 100, 140, "a|b", 0), -1);
    EXPECT_EQ(tavix_stack.size(), 1);
}

TEST_F(ComboTest, EmptyComboOpensNothing) {
    for (const std::string items : {"", "||"}) {
        Tavix_cleardialog();
        Tavix_combo("c", items, 100, 0);
        Tavix_set("c", "SELECT", "-1");
        frames(2);
        script({});
        click_widget("c");
        EXPECT_EQ(popup_frames, 0) << "'" << items << "'";
        EXPECT_EQ(tavix_stack.size(), 1);
        EXPECT_EQ(at("c", "SELECT"), -1);
        EXPECT_EQ(at("c", "CLICKED"), 0);
        EXPECT_EQ(tavix_combo_popup(0, 0, 100, 100, items, 0), -1);
    }
}

// The closed box shows item SELECT by the position rule, centred left of the
// arrow button; a colour item fills the field.
TEST_F(ComboTest, ClosedBoxShowsTheSelectedItem) {
    Tavix_combo("a", "a||b", 100, 0);
    Tavix_combo("b", "b", 100, 0);
    Tavix_combo("c", "SPR_C255|x", 100, 0);
    Tavix_spacer(10000, 0);
    Tavix_combo("d", "a||b", 100, 0);
    Tavix_combo("e", "a", 100, 0);
    Tavix_set("a", "SELECT", "2");
    Tavix_set("d", "SELECT", "1");  // an empty piece: nothing shown
    Tavix_set("e", "SELECT", "-1");
    frames(2);
    headless::set_mouse(300, 230);
    draw();
    save("combo_closed.png");
    auto same_field = [&](const std::string& p, const std::string& q) {
        const int w = at(p, "WIDTH") - 2 * fx - 2, h = at(p, "HEIGHT") - 2;
        int differ = 0;
        for (int y = 1; y <= h; ++y)
            for (int x = 1; x <= w; ++x)
                if (headless::pixel(at(p, "XPOS") + x, at(p, "YPOS") + y) !=
                    headless::pixel(at(q, "XPOS") + x, at(q, "YPOS") + y))
                    ++differ;
        return differ;
    };
    EXPECT_EQ(same_field("a", "b"), 0);
    EXPECT_EQ(same_field("d", "e"), 0);
    EXPECT_NE(same_field("a", "e"), 0);
    EXPECT_EQ(headless::pixel(at("c", "XPOS") + 5, at("c", "YPOS") + 5), 0x0000FFu);

    // A new text of the same length with the same selection shows its own item.
    Tavix_set("e", "SELECT", "0");
    Tavix_set("a", "TEXT", "a||a");
    draw();
    EXPECT_EQ(same_field("a", "e"), 0);
}

}  // namespace
