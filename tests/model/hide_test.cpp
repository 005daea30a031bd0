// Hiding widgets and frames with their members; automation links.
#include "model_fixture.h"
#include "platform/text.h"

namespace {

class HideTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);
    }
    static void make(const std::string& id_Str, const std::string& type_Str) {
        Tavix_set(id_Str, "TYPE", type_Str);
        Tavix_set(id_Str, "CLICKED", "1");
    }
    // F { P G { Q } R } S, created in that order; ids chosen so that the id order
    // differs from the draw order.
    static void make_nested_frames() {
        make("zF", "FRAME");
        make("P", "BUTTON");
        make("aG", "FRAME");
        make("Q", "BUTTON");
        make("u1", "UNFRAME");
        make("R", "BUTTON");
        make("u0", "UNFRAME");
        make("S", "BUTTON");
    }
    static std::string hides() {
        std::string s;
        for (const char* id : {"zF", "P", "aG", "Q", "u1", "R", "u0", "S"}) s += Tavix_get_Str(id, "HIDE");
        return s;
    }
    static std::string clicks() {
        std::string s;
        for (const char* id : {"zF", "P", "aG", "Q", "u1", "R", "u0", "S"}) s += Tavix_get_Str(id, "CLICKED");
        return s;
    }
};

TEST_F(HideTest, PlainWidgetKeepsItsClick) {
    make("btn", "BUTTON");
    Tavix_hide("btn", 1);
    EXPECT_EQ(Tavix_get("btn", "HIDE"), 1);
    EXPECT_EQ(Tavix_get("btn", "CLICKED"), 1);
    Tavix_hide("btn", 2);
    EXPECT_EQ(Tavix_get_Str("btn", "HIDE"), "2");
    Tavix_hide("btn", 0);
    EXPECT_EQ(Tavix_get("btn", "HIDE"), 0);
}

TEST_F(HideTest, FrameTakesItsMembersAndNestedFramesUpToItsUnframe) {
    make_nested_frames();
    Tavix_hide("zF", 1);
    EXPECT_EQ(hides(), "11111100");
    EXPECT_EQ(clicks(), "00000011");

    // Showing again reaches the same widgets, also a nested frame hidden on its
    // own before; clicks are not touched.
    Tavix_set("aG", "HIDE", "1");
    Tavix_set("Q", "CLICKED", "1");
    Tavix_hide("zF", 0);
    EXPECT_EQ(hides(), "00000000");
    EXPECT_EQ(clicks(), "00010011");
}

TEST_F(HideTest, NestedFrameAloneEndsAtItsOwnUnframe) {
    make_nested_frames();
    Tavix_hide("aG", 1);
    EXPECT_EQ(hides(), "00110000");
    EXPECT_EQ(clicks(), "11001111");
    Tavix_hide("aG", 2);
    EXPECT_EQ(hides(), "00220000");
}

TEST_F(HideTest, FrameWithoutUnframeTakesTheRestOfTheDrawOrder) {
    make("before", "BUTTON");
    make("f", "FRAME");
    make("in1", "BUTTON");
    make("g", "FRAME");
    make("in2", "BUTTON");
    make("ug", "UNFRAME");
    make("after", "BUTTON");
    Tavix_hide("f", 1);
    std::string s;
    for (const char* id : {"before", "f", "in1", "g", "in2", "ug", "after"}) s += Tavix_get_Str(id, "HIDE");
    EXPECT_EQ(s, "0111111");
}

TEST_F(HideTest, EmptyIdOrUnknownId) {
    headless::clear_debug_lines();
    Tavix_hide("", 1);
    EXPECT_EQ(headless::debug_text(), "Tavix_set dialog (\"\") property: HIDE is unknown\n");
    EXPECT_EQ(tavix_top().widgets.size(), 0);

    // An unknown id is created by the write, with the empty kind.
    Tavix_hide("nobody", 1);
    EXPECT_EQ(order_ids(), std::vector<std::string>{"nobody"});
    EXPECT_EQ(Tavix_get("nobody", "HIDE"), 1);
}

// With no dialog open, hiding the empty id writes the lines of its two
// property calls and nothing else happens, whether it hides or shows.
TEST(HideNoDialogTest, EmptyIdWritesTheLinesOfItsPropertyCalls) {
    for (const int bHide : {1, 0}) {
        reset_tavix();
        headless::clear_debug_lines();
        Tavix_hide("", bHide);
        EXPECT_EQ(headless::debug_text(),
                  "Tavix_set dialog (\"\") property: HIDE is unknown\nTavix_get$: No active dialog!\n")
            << "bHide " << bHide;
        EXPECT_EQ(tavix_stack.size(), 0);
    }
}

TEST_F(HideTest, AutomateAppendsLinksUnchecked) {
    Tavix_automate("src", "TEXT", "dst", "CAPTION");
    Tavix_automate("src", "TEXT", "dst", "CAPTION");
    Tavix_automate("", "XPOS", "src", "TEXT");
    const List<TAVIX_AUTOLINK>& autos = tavix_top().autos;
    ASSERT_EQ(autos.size(), 3);
    EXPECT_EQ(autos[0].idfrom_Str, "src");
    EXPECT_EQ(autos[0].whatfrom_Str, "TEXT");
    EXPECT_EQ(autos[0].idto_Str, "dst");
    EXPECT_EQ(autos[0].whatto_Str, "CAPTION");
    EXPECT_EQ(autos[2].idfrom_Str, "");
    EXPECT_EQ(autos[2].whatto_Str, "TEXT");
    EXPECT_EQ(tavix_top().widgets.size(), 0);  // nothing created, nothing tested
}

}  // namespace

namespace {

// Keys typed for a widget that is hidden would wait unseen for its return, so
// hiding the focused widget, alone or with its frame, gives the focus up.
TEST_F(HideTest, HidingTheFocusedWidgetGivesTheFocusUp) {
    make_nested_frames();
    struct Case {
        const char* focus;
        const char* hidden;
        int bHide;
        const char* after;
    };
    const Case cases[] = {
        {"Q", "zF", 1, ""},      // a member of a nested frame
        {"SBR", "zF", 1, ""},    // a member's scrollbar drag
        {"S", "zF", 1, "S"},     // outside the frame
        {"P", "P", 1, ""},       // the widget itself
        {"P", "zF", 0, "P"},     // showing keeps it
        {"SB", "zF", 1, "SB"},   // the dialog's own scrollbar
    };
    for (const Case& c : cases) {
        Tavix_hide("zF", 0);
        Tavix_set("", "FOCUS", c.focus);
        Tavix_hide(c.hidden, c.bHide);
        EXPECT_EQ(Tavix_get_Str("", "FOCUS"), c.after) << c.focus << " / " << c.hidden;
    }
}

}  // namespace
