// Frame groups: automatic ids, the size a frame takes from its members with
// and without a caption, and hiding a frame together with its members.
#include <string>

#include "support/tavix_test.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"
#include "support/numbered.h"

namespace {

class FrameGroupTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);
        int fx = 0;
        font_size(fx, fy);
    }
    static int at(const std::string& id, const char* what) { return int_from_double(Tavix_get(id, what)); }
    int fy = 0;
};

// Five widgets come first, so the frame is the sixth widget and its empty id becomes "frm6"; each
// automatic id counts every widget in the dialog, closing widgets included.
TEST_F(FrameGroupTest, AutomaticIdsCountTheWidgetsOfTheDialog) {
    for (int i = 1; i <= 5; ++i) Tavix_widget(numbered("w", i), "", 0, 0);
    std::string id;
    Tavix_frame(id, "", 0);
    EXPECT_EQ(id, "frm6") << "written back to the caller";
    EXPECT_EQ(Tavix_get_Str("frm6", "TYPE"), "FRAME");
    for (int i = 7; i <= 9; ++i) Tavix_widget(numbered("w", i), "", 0, 0);
    Tavix_unframe();
    Tavix_unframe();
    // Widgets w7 to w9 are the seventh to ninth, so the two closing widgets are the tenth and
    // eleventh: frm10 and frm11, and they take no room.
    for (const char* unframe : {"frm10", "frm11"}) {
        EXPECT_EQ(Tavix_get_Str(unframe, "TYPE"), "UNFRAME") << unframe;
        EXPECT_EQ(at(unframe, "WIDTH"), 0) << unframe;
        EXPECT_EQ(at(unframe, "HEIGHT"), 0) << unframe;
    }
    // A named frame keeps its name, also when the caller passes a literal.
    std::string named = "mine";
    Tavix_frame(named, "", 0);
    // A literal cannot be written back, yet it still names the frame it creates.
    Tavix_frame("literal", "", 0);
    EXPECT_EQ(named, "mine");
    EXPECT_EQ(Tavix_get_Str("literal", "TYPE"), "FRAME");
}

TEST_F(FrameGroupTest, WidthFromCallerOrMinimum) {
    // Before any layout, a frame with neither a caption nor a width reports 10000 by 100.
    Tavix_frame("auto", "", 0);
    Tavix_frame("narrow", "Caption", 10);
    Tavix_frame("wide", "Caption", 312);
    int fx = 0, unused = 0;
    font_size(fx, unused);
    EXPECT_EQ(at("auto", "WIDTH"), 10000);
    EXPECT_EQ(at("auto", "HEIGHT"), 100);
    // The narrow frame is widened to its caption plus one cell, and to at least 16.
    EXPECT_EQ(at("narrow", "WIDTH"), std::max(16, tavix_text_width("Caption") + fx));
    EXPECT_EQ(at("wide", "WIDTH"), 312);
    EXPECT_EQ(Tavix_get_Str("wide", "TEXT"), "Caption");
}

TEST_F(FrameGroupTest, FrameWithoutCaptionTakesTheSizeOfItsMembers) {
    Tavix_frame("f", "", 0);
    Tavix_button("a", "A", 60, 20);
    Tavix_button("b", "B", 40, 30);
    Tavix_unframe();
    Tavix_button("after", "After", 50, 20);
    frame();
    // First layout: the members' advance plus a border of 1 on each side.
    EXPECT_EQ(at("f", "WIDTH"), 60 + 2 + 40 + 2 + 2);
    // After the layout settles, the width stays at the 106 of the first pass and the side borders
    // no longer add to it.
    frames(2);
    EXPECT_EQ(at("f", "WIDTH"), 106);
    EXPECT_EQ(at("f", "HEIGHT"), 30) << "the tallest member; no border once the width is fixed";
    const int fx0 = at("f", "XPOS"), fy0 = at("f", "YPOS");
    EXPECT_EQ(at("a", "XPOS"), fx0);
    EXPECT_EQ(at("a", "YPOS"), fy0);
    // B follows A's 60 pixels plus the 2-pixel gap.
    EXPECT_EQ(at("b", "XPOS"), fx0 + 62);
    // The next widget starts after the group's 106 pixels plus the gap.
    EXPECT_EQ(at("after", "XPOS"), fx0 + 106 + 2) << "the flow goes on after the group";
    EXPECT_EQ(at("after", "YPOS"), fy0);
}

TEST_F(FrameGroupTest, CaptionedFrameLaysOutItsBodyInsideTheBorder) {
    // A captioned frame lays its members out 4 pixels in from each side and 8 plus the font height
    // from the top.
    Tavix_frame("f1", "Enter Julian Date", 312);
    Tavix_button("a", "A", 200, 20);
    Tavix_button("b", "B", 200, 20);  // does not fit beside a in 304 pixels
    Tavix_unframe();
    Tavix_button("below", "Below", 50, 20);
    // The pointer is parked on the dialog's last pixel.
    headless::set_mouse(319, 239);
    frames(3);
    const int x0 = at("f1", "XPOS"), y0 = at("f1", "YPOS");
    EXPECT_EQ(at("a", "XPOS"), x0 + 4);
    EXPECT_EQ(at("a", "YPOS"), y0 + 8 + fy);
    EXPECT_EQ(at("b", "XPOS"), x0 + 4);
    // B wraps to the next row: A's 20 pixels plus the 2-pixel gap gives 22.
    EXPECT_EQ(at("b", "YPOS"), y0 + 8 + fy + 22);
    EXPECT_EQ(at("f1", "WIDTH"), 312);
    // Worked: the 8-pixel top plus the caption, two rows of 22 and 20, and an 8-pixel bottom.
    EXPECT_EQ(at("f1", "HEIGHT"), 8 + fy + 22 + 20 + 8);
    EXPECT_EQ(at("below", "YPOS"), y0 + at("f1", "HEIGHT") + 2);

    draw();
    const TAVIX_DIALOG& dlg = tavix_top();
    // The borders are read at caption height, on columns x0 and x0 + 311 of the 312-pixel frame.
    EXPECT_EQ(static_cast<int>(headless::pixel(x0, y0 + fy)), dlg.col_norm) << "the frame's left border";
    EXPECT_EQ(static_cast<int>(headless::pixel(x0 + 311, y0 + fy)), dlg.col_norm) << "the frame's right border";
}

TEST_F(FrameGroupTest, HidingAFrameHidesItsMembersAndNestedFrames) {
    Tavix_frame("f", "Page", 200);
    Tavix_button("in", "In", 60, 20);
    Tavix_frame("g", "", 0);
    Tavix_button("deep", "Deep", 60, 20);
    Tavix_unframe();  // closes g
    Tavix_unframe();  // closes f: "frm6"
    Tavix_button("after", "After", 60, 20);
    frames(3);
    const int fx0 = at("f", "XPOS"), fy0 = at("f", "YPOS");
    const int in_x = at("in", "XPOS") + 5, in_y = at("in", "YPOS") + 5;
    ASSERT_GT(at("after", "XPOS"), fx0);

    // CLICKED is set first so that the test can see that hiding the frame clears it.
    Tavix_set("in", "CLICKED", "1");
    Tavix_hide("f", 1);
    // frm5 is g's closing widget and lies inside f, so it is hidden with the members.
    for (const char* id : {"f", "in", "g", "deep", "frm5"}) EXPECT_EQ(at(id, "HIDE"), 1) << id;
    EXPECT_EQ(at("frm6", "HIDE"), 0) << "the group's own closing widget";
    EXPECT_EQ(at("in", "CLICKED"), 0);

    frames(2);
    EXPECT_EQ(at("after", "XPOS"), fx0) << "the next widget takes the group's place";
    EXPECT_EQ(at("after", "YPOS"), fy0);
    // This clicks where "in" was before hiding, which the widget "after" now covers.
    click(in_x, in_y);
    EXPECT_EQ(at("in", "CLICKED"), 0) << "hidden members are not handled";

    Tavix_hide("f", 0);
    frames(2);
    EXPECT_EQ(at("f", "XPOS"), fx0);
    EXPECT_GT(at("after", "XPOS"), fx0);
    // Once shown again, the members move back and the same point reaches "in".
    click(in_x, in_y);
    EXPECT_EQ(at("in", "CLICKED"), 1);
}

}  // namespace
