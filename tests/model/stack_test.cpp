// The dialog stack: push, clear, pop, resize, centre and the overlap test, with
// the up-calls into the frame loop recorded.
#include <gmock/gmock.h>

#include <cstdio>

#include "model_fixture.h"
#include "platform/text.h"
#include "support/numbered.h"

namespace {

using ::testing::ElementsAre;

// Adds helpers over the fixture's record of up-calls and over the top dialog's geometry.
class StackTest : public ModelTest {
protected:
    // The ids of recorded calls of one kind, in call order: "handle" for widget handlers, a verb
    // such as "DESTROY" for user callbacks.
    static std::vector<std::string> calls_of(const std::string& what) {
        std::vector<std::string> ids;
        for (const ModelCall& c : calls)
            if (c.what == what) ids.push_back(c.id_Str);
        return ids;
    }
    // Reads the top dialog's geometry through the property interface, so Tavix_get is checked
    // along the way.
    static void expect_geometry(int x, int y, int w, int h) {
        EXPECT_EQ(Tavix_get("", "XPOS"), x);
        EXPECT_EQ(Tavix_get("", "YPOS"), y);
        EXPECT_EQ(Tavix_get("", "WIDTH"), w);
        EXPECT_EQ(Tavix_get("", "HEIGHT"), h);
    }
    // A MYKIND widget with a callback, which is what makes Tavix_popdialog send it DESTROY; the
    // lookup passes 0 because Tavix_set has just created the widget.
    static void add_user_widget(const std::string& id_Str) {
        Tavix_set(id_Str, "TYPE", "MYKIND");
        tavix_top().widgets[tavix_index(tavix_top(), id_Str, 0)].callback = user_callback;
    }
};

// The WIN32 name gives the 20 pixel scrollbar and no automatic input; the minimum control
// dimension is 0 until the first push sets it to 16.
TEST_F(StackTest, FirstPushGivesDefaults) {
    headless::set_platform_name("WIN32");
    EXPECT_EQ(gTavixMinControlDimension, 0);
    Tavix_pushdialog(0, 0, 320, 240, 0);
    ASSERT_EQ(tavix_stack.size(), 1);
    expect_geometry(0, 0, 320, 240);
    EXPECT_EQ(Tavix_get("", "COL_NORM"), 0xC0C0C0);
    EXPECT_EQ(Tavix_get("", "COL_BRIGHT"), 0xFFFFFF);
    EXPECT_EQ(Tavix_get("", "COL_HOVER_NORM"), 0xFF9040);
    EXPECT_EQ(Tavix_get("", "COL_HOVER_BRIGHT"), 0xFFF0A0);
    EXPECT_EQ(gTavixMinControlDimension, 16);
    EXPECT_EQ(gTavixScrollbarWidth, 20);
    EXPECT_EQ(TAVIX_AUTO_INPUT_DLG, 0);
    EXPECT_EQ(Tavix_get_Str("", "TEXT"), "");
    EXPECT_EQ(Tavix_get("", "MOVEABLE"), 0);
    EXPECT_EQ(tavix_font_kerning.kerning, 1);
    EXPECT_EQ(gTavixCaretColour, 0);
    // Pushing runs no widget handlers and calls no user callback.
    EXPECT_TRUE(calls.empty());
}

TEST_F(StackTest, PushBoundsPositionAndSizeFromAboveOnly) {
    struct Case {
        int x, y, w, h, center;
        int ex, ey, ew, eh;
    };
    // The right and bottom edges are bounded by the 320 x 240 screen: 300 + 100 > 320 leaves width
    // 20, and 200 + 100 > 240 leaves height 40. A position past the screen is pulled to 319, 239,
    // and the size becomes 320 - 400 = -80 and 240 - 300 = -60. A negative x or a negative size is
    // kept. Centring gives (320 - 101) / 2 = 109 and (240 - 51) / 2 = 94.
    const Case cases[] = {
        {300, 200, 100, 100, 0, 300, 200, 20, 40},
        {-20, 0, 400, 100, 0, -20, 0, 340, 100},
        {400, 300, 10, 10, 0, 319, 239, -80, -60},
        {0, 0, 101, 51, 1, 109, 94, 101, 51},
        {0, 0, -5, -5, 0, 0, 0, -5, -5},
        // Extreme arguments saturate instead of overflowing.
        {-2147483647 - 1, 0, 2147483647, 10, 0, -2147483647 - 1, 0, 2147483647, 10},
        {2147483647, 0, 10, 10, 0, 319, 0, -2147483327, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(string_from_int(c.x) + "," + string_from_int(c.y) + " " + string_from_int(c.w) + "x" +
                     string_from_int(c.h));
        // Pop after each case so every push starts from the same stack depth.
        Tavix_pushdialog(c.x, c.y, c.w, c.h, c.center);
        expect_geometry(c.ex, c.ey, c.ew, c.eh);
        Tavix_popdialog();
    }
}

// A pushed dialog copies its colours from the bottom dialog, not from the one directly below it.
TEST_F(StackTest, LaterDialogsTakeTheColoursOfTheBottomDialog) {
    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_set("", "COL_NORM", "255");
    Tavix_set("", "COL_HOVER_BRIGHT", "7");
    Tavix_pushdialog(10, 10, 100, 100, 0);
    Tavix_set("", "COL_NORM", "1");  // the middle dialog's colours are not inherited
    Tavix_pushdialog(10, 10, 100, 100, 0);
    EXPECT_EQ(Tavix_get("", "COL_NORM"), 255);
    EXPECT_EQ(Tavix_get("", "COL_BRIGHT"), 0xFFFFFF);
    EXPECT_EQ(Tavix_get("", "COL_HOVER_BRIGHT"), 7);
    EXPECT_EQ(Tavix_get("", "COL_HOVER_NORM"), 0xFF9040);
}

// Push and clear keep a scrollbar width the application chose, even -5, and a positive minimum
// control dimension; a non-positive minimum, here -3, is replaced by 16 on push.
TEST_F(StackTest, SettingsChosenByTheApplicationStay) {
    for (int width : {12, -5}) {
        gTavixScrollbarWidth = width;
        gTavixMinControlDimension = 9;
        Tavix_pushdialog(0, 0, 320, 240, 0);
        Tavix_cleardialog();
        EXPECT_EQ(gTavixScrollbarWidth, width);
        EXPECT_EQ(gTavixMinControlDimension, 9);
        Tavix_popdialog();
    }
    gTavixMinControlDimension = -3;
    Tavix_pushdialog(0, 0, 320, 240, 0);
    EXPECT_EQ(gTavixMinControlDimension, 16);
}

TEST_F(StackTest, HandheldPlatformsGetWideScrollbarsAndAutomaticInput) {
    struct Case {
        const char* name;
        int width;
        double auto_input;
    };
    // Only the exact upper-case handheld names select the 30 pixel scrollbar and automatic input;
    // "android" gets the same values as WIN32.
    const Case cases[] = {{"WINCE", 30, 1},   {"GP2X", 30, 1},  {"ANDROID", 30, 1},  {"IPHONE", 30, 1},
                          {"PANDORA", 30, 1}, {"WEBOS", 30, 1}, {"PALM_PIXI", 30, 1}, {"WIN32", 20, 0},
                          {"LINUX", 20, 0},   {"android", 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        headless::set_platform_name(c.name);
        // Zero both beforehand so each clear has to set them again.
        gTavixScrollbarWidth = 0;
        TAVIX_AUTO_INPUT_DLG = 0;
        // Clearing with no dialog open creates one.
        Tavix_cleardialog();
        EXPECT_EQ(gTavixScrollbarWidth, c.width);
        EXPECT_EQ(TAVIX_AUTO_INPUT_DLG, c.auto_input);
    }
    // Clearing never switches automatic input off again.
    headless::set_platform_name("ANDROID");
    Tavix_cleardialog();
    headless::set_platform_name("WIN32");
    Tavix_cleardialog();
    EXPECT_EQ(TAVIX_AUTO_INPUT_DLG, 1);
    EXPECT_EQ(tavix_stack.size(), 1);  // the first clear made the one dialog
}

TEST_F(StackTest, ClearDropsWidgetsAndLinksAndKeepsTheRest) {
    Tavix_pushdialog(5, 6, 200, 100, 0);
    Tavix_set("", "TEXT", "Caption");
    Tavix_set("", "MOVEABLE", "1");
    Tavix_set("", "FOCUS", "field");
    Tavix_set("", "INKEY", "12");
    Tavix_set("field", "TYPE", "SINGLETEXT");
    Tavix_automate("field", "TEXT", "other", "TEXT");
    // kick and main.scroll have no property keys, so they are set directly.
    tavix_top().kick = 2;
    tavix_top().main.scroll = 7;
    Tavix_cleardialog();

    EXPECT_EQ(tavix_top().widgets.size(), 0);
    EXPECT_EQ(tavix_top().order.size(), 0);
    EXPECT_EQ(tavix_top().autos.size(), 0);
    expect_geometry(5, 6, 200, 100);
    EXPECT_EQ(Tavix_get_Str("", "TEXT"), "Caption");
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "field");  // still names the dropped widget
    EXPECT_EQ(Tavix_get_Str("", "INKEY"), "12");
    EXPECT_EQ(Tavix_get("", "MOVEABLE"), 1);
    EXPECT_EQ(tavix_top().kick, 2);
    EXPECT_EQ(tavix_top().main.scroll, 7);
}

// All four colours get their defaults only when COL_NORM and COL_BRIGHT are both 0; the hover
// colours' own values do not matter, since the 1 and 2 written before the second clear are
// replaced too.
TEST_F(StackTest, ClearGivesDefaultColoursOnlyWhenNormAndBrightAreZero) {
    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_set("", "COL_NORM", "0");
    Tavix_set("", "COL_BRIGHT", "5");
    Tavix_set("", "COL_HOVER_NORM", "0");
    Tavix_cleardialog();
    EXPECT_EQ(Tavix_get("", "COL_NORM"), 0);
    EXPECT_EQ(Tavix_get("", "COL_BRIGHT"), 5);
    EXPECT_EQ(Tavix_get("", "COL_HOVER_NORM"), 0);

    Tavix_set("", "COL_BRIGHT", "0");
    Tavix_set("", "COL_HOVER_NORM", "1");
    Tavix_set("", "COL_HOVER_BRIGHT", "2");
    Tavix_cleardialog();
    EXPECT_EQ(Tavix_get("", "COL_NORM"), 0xC0C0C0);
    EXPECT_EQ(Tavix_get("", "COL_BRIGHT"), 0xFFFFFF);
    EXPECT_EQ(Tavix_get("", "COL_HOVER_NORM"), 0xFF9040);
    EXPECT_EQ(Tavix_get("", "COL_HOVER_BRIGHT"), 0xFFF0A0);
}

TEST_F(StackTest, PopSendsDestroyToUserWidgetsThenResizesTheDialogBelow) {
    Tavix_popdialog();  // empty stack: nothing
    EXPECT_TRUE(tavix_stack.empty());

    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_set("lower_b", "TYPE", "BUTTON");
    Tavix_set("lower_a", "HIDE", "1");
    Tavix_pushdialog(10, 10, 100, 100, 0);
    // The popped dialog holds two user widgets and a button without a callback, which receives no
    // DESTROY.
    add_user_widget("user_z");
    Tavix_set("button", "TYPE", "BUTTON");
    add_user_widget("User_A");
    Tavix_automate("button", "TEXT", "user_z", "TEXT");
    calls.clear();

    Tavix_popdialog();
    // Two DESTROY calls come first, then one handler call per widget of the dialog below.
    ASSERT_EQ(calls.size(), 4u);
    // DESTROY goes in id order, not creation order; "User_A" comes before "user_z" because
    // upper-case letters sort first.
    EXPECT_THAT(calls_of("DESTROY"), ElementsAre("User_A", "user_z"));
    EXPECT_EQ(calls[0].what, "DESTROY");
    EXPECT_EQ(calls[1].what, "DESTROY");
    // The dialog below: every widget once, hidden ones too, in id order.
    EXPECT_THAT(calls_of("handle"), ElementsAre("lower_a", "lower_b"));
    ASSERT_EQ(tavix_stack.size(), 1);
    expect_geometry(0, 0, 320, 240);

    // Popping the last dialog runs no resize; the next push starts afresh.
    calls.clear();
    // A caption on the last dialog shows that popping it discards its state: the next push reads
    // "" again.
    Tavix_set("", "TEXT", "old caption");
    Tavix_popdialog();
    EXPECT_TRUE(tavix_stack.empty());
    EXPECT_TRUE(calls.empty());
    Tavix_pushdialog(0, 0, 320, 240, 0);
    EXPECT_EQ(Tavix_get_Str("", "TEXT"), "");
    EXPECT_EQ(tavix_top().widgets.size(), 0);
    // The link made with Tavix_automate went away with its dialog.
    EXPECT_EQ(tavix_top().autos.size(), 0);
}

// A "DESTROY" callback that creates widgets sorting before its own widget
// shifts the list under the walk; every user widget still hears it once.
TEST_F(StackTest, DestroyReachesEachUserWidgetOnce) {
    // The bottom dialog stays, so only the upper one is popped.
    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_pushdialog(0, 0, 100, 100, 0);
    add_user_widget("m");
    add_user_widget("x");
    // Each DESTROY creates "am" or "ax", which sort before the widget being told; a walk by fixed
    // position would meet "m" a second time or miss "x". The new widgets have no callback and get
    // no DESTROY.
    on_user = [](const std::string& id_Str) { Tavix_set("a" + id_Str, "TEXT", "made while leaving"); };
    Tavix_popdialog();
    EXPECT_THAT(calls_of("DESTROY"), ElementsAre("m", "x"));
}

TEST_F(StackTest, ResizeSetsGeometryOnlyForPositiveSizesAndAlwaysRunsHandlers) {
    Tavix_pushdialog(1, 2, 100, 50, 0);
    Tavix_set("b", "TYPE", "BUTTON");
    Tavix_set("a", "TYPE", "FRAME");
    Tavix_set("c", "HIDE", "1");
    calls.clear();

    // A width of 0 leaves the geometry alone, but every widget's handler still runs in id order,
    // hidden "c" too.
    Tavix_resizedialog(10, 20, 0, 50);
    expect_geometry(1, 2, 100, 50);
    EXPECT_THAT(calls_of("handle"), ElementsAre("a", "b", "c"));

    calls.clear();
    // Width and height are clipped to the screen size itself, not to the space right of x: 500
    // becomes 320 at x 10.
    Tavix_resizedialog(10, 20, 500, 100);
    expect_geometry(10, 20, 320, 100);
    EXPECT_THAT(calls_of("handle"), ElementsAre("a", "b", "c"));

    // Positions are taken as given, even -50 and 300, while a height of 9999 clips to 240.
    Tavix_resizedialog(-50, 300, 30, 9999);
    expect_geometry(-50, 300, 30, 240);
    EXPECT_EQ(headless::debug_text(), "");
}

// Handlers that create widgets during the pass: the walk goes by position with
// the size read again, and the record each handler holds stays valid.
TEST_F(StackTest, ResizeSurvivesHandlersThatCreateWidgets) {
    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_set("m", "TYPE", "BUTTON");
    // The handler of "m" creates 51 widgets in the middle of the pass, then writes through its
    // reference, which must still point at "m".
    on_handle = [](TAVIX_DIALOG& dlg, TAVIX_WIDGET& wdg) {
        if (wdg.id_Str == "m") {
            for (int i = 0; i < 50; ++i) Tavix_set(numbered("a", i), "TYPE", "BUTTON");
            Tavix_set("z", "TYPE", "BUTTON");
        }
        wdg.count += 1;  // writes through the reference after the creations
        EXPECT_EQ(&dlg, &tavix_top());
    };
    calls.clear();
    Tavix_resizedialog(0, 0, 0, 0);
    // "m" was at 0; fifty widgets now sort before it, so the walk goes on over
    // positions 1 to 49, meets "m" again at 50 and ends with "z" at 51.
    std::vector<std::string> handled = calls_of("handle");
    // "a0" takes position 0, which the walk has already passed, so it is never handled: 1 + 49 + 1
    // + 1 = 52 calls.
    ASSERT_EQ(handled.size(), 52u);
    EXPECT_EQ(handled[0], "m");
    EXPECT_EQ(handled[1], "a1");
    EXPECT_EQ(handled[50], "m");
    EXPECT_EQ(handled[51], "z");
    // COUNT 2 shows that both visits to "m" wrote through to its record.
    EXPECT_EQ(Tavix_get("m", "COUNT"), 2);
    EXPECT_EQ(Tavix_get("z", "COUNT"), 1);
}

TEST_F(StackTest, CentreTruncatesTowardZero) {
    Tavix_pushdialog(0, 0, 101, 51, 0);
    // (320 - 101) / 2 = 109.5 and (240 - 51) / 2 = 94.5 truncate to 109 and 94.
    Tavix_centertoscreen();
    expect_geometry(109, 94, 101, 51);
    Tavix_set("", "WIDTH", "401");
    Tavix_set("", "HEIGHT", "-2147483648");
    Tavix_centertoscreen();
    // (320 - 401) / 2 = -40.5 truncates toward zero to -40, not down to -41.
    EXPECT_EQ(Tavix_get("", "XPOS"), -40);
    EXPECT_EQ(Tavix_get("", "YPOS"), 1073741944);  // (240 + 2^31) / 2, no overflow
}

TEST_F(StackTest, OverlapTestsTheDialogAsLastShown) {
    // With no dialog open, nothing overlaps.
    EXPECT_EQ(Tavix_overlapsdialog(0, 0, 10, 10), 0);
    Tavix_pushdialog(0, 0, 100, 100, 0);
    // Not shown yet: the outer rectangle is all zeros, a box of one pixel at 0,0.
    EXPECT_NE(Tavix_overlapsdialog(0, 0, 1, 1), 0);
    EXPECT_EQ(Tavix_overlapsdialog(1, 1, 5, 5), 0);
    // The screen_* fields are the rectangle the dialog was last shown in; here 10 to 109 across
    // and 20 to 69 down.
    TAVIX_DIALOG& d = tavix_top();
    d.screen_x = 10;
    d.screen_y = 20;
    d.screen_w = 100;
    d.screen_h = 50;
    // A box ending exactly at the dialog's top-left corner only touches it; one more pixel each
    // way overlaps.
    EXPECT_EQ(Tavix_overlapsdialog(0, 0, 10, 20), 0);
    EXPECT_NE(Tavix_overlapsdialog(0, 0, 11, 21), 0);
    // (109, 69) is the dialog's last pixel; x 110 is just past it.
    EXPECT_NE(Tavix_overlapsdialog(109, 69, 5, 5), 0);
    EXPECT_EQ(Tavix_overlapsdialog(110, 20, 5, 5), 0);
    EXPECT_NE(Tavix_overlapsdialog(50, 40, 1, 1), 0);
}

// Each statement empties the stack in the child first; resize, centre and automate all address the
// top dialog and hit the list check, which exits with 9.
TEST(StackDeathTest, OperationsThatNeedADialogEndTheProgramOnAnEmptyStack) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* fatal = "bounds: \\[   0\\]";
    EXPECT_EXIT((headless::reset(), tavix_stack.reset_size(0), Tavix_resizedialog(0, 0, 0, 0)),
                ::testing::ExitedWithCode(9), fatal);
    EXPECT_EXIT((headless::reset(), tavix_stack.reset_size(0), Tavix_centertoscreen()),
                ::testing::ExitedWithCode(9), fatal);
    EXPECT_EXIT((headless::reset(), tavix_stack.reset_size(0), Tavix_automate("a", "TEXT", "b", "TEXT")),
                ::testing::ExitedWithCode(9), fatal);
}

// Ending the program with dialogs open releases them and calls nobody back.
TEST(StackDeathTest, ProgramEndSendsNoDestroy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto run = [] {
        headless::reset();
        tavix_stack.reset_size(0);
        // The hooks print instead of recording, because stderr is all the death-test matcher can
        // see from the child.
        tavix_model_hooks.call_user = [](const std::string& id_Str, const std::string&, std::string&) {
            fprintf(stderr, "DESTROY %s\n", id_Str.c_str());
        };
        tavix_model_hooks.handle_widget = [](TAVIX_DIALOG&, TAVIX_WIDGET& w, int, int, int, int) {
            fprintf(stderr, "HANDLE %s\n", w.id_Str.c_str());
        };
        Tavix_pushdialog(0, 0, 320, 240, 0);
        Tavix_pushdialog(0, 0, 100, 100, 0);
        Tavix_set("u", "TYPE", "MYKIND");
        // The callback makes "u" a widget that a pop would send DESTROY.
        tavix_top().widgets[0].callback = [](std::string, std::string, std::string&) { return 0.0; };
        fprintf(stderr, "ending\n");
        // Exits with code 0 while two dialogs are open; the matcher requires "ending" and neither
        // DESTROY nor HANDLE.
        end_program_normally();
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0),
                ::testing::AllOf(::testing::HasSubstr("ending"), ::testing::Not(::testing::HasSubstr("DESTROY")),
                                 ::testing::Not(::testing::HasSubstr("HANDLE"))));
}

}  // namespace
