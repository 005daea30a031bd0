// User-defined widgets: their verbs in order, the shared DRAW info text, the
// placeholder drawing, the stop screen of a widget without callback, the
// operations callable by name, and a callback that runs a modal dialog.
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/frame_test_util.h"

namespace {

class UserTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);
        callback_log().clear();
    }
};

TEST_F(UserTest, VerbsInOrderFromInitToDestroy) {
    Tavix_pushdialog(0, 0, 320, 240, 0);  // a second dialog, popped at the end
    Tavix_userfkt("u", "MINE", recording_callback, 60, 30);
    frame();
    frame();
    // Release at (12, 5) relative to the widget, which sits at (3, 3).
    press(15, 8);
    headless::mouse(15, 8, false);
    frame();
    EXPECT_EQ(Tavix_get("u", "CLICKED"), 1);
    Tavix_popdialog();
    EXPECT_EQ(callback_log(), (std::vector<std::string>{"u INIT ", "u DRAW ", "u DRAW ", "u DRAW ",
                                                        "u CLICKED   12,   5, 1", "u DRAW ", "u DESTROY "}));
}

TEST_F(UserTest, DestroyGoesToCallbackWidgetsInIdOrder) {
    Tavix_pushdialog(0, 0, 100, 100, 0);
    Tavix_userfkt("b", "MINE", recording_callback, 20, 20);
    Tavix_widget("a0", "static", 0, 0);
    Tavix_userfkt("a", "MINE", recording_callback, 20, 20);
    Tavix_userfkt("c", "MINE", nullptr, 20, 20);  // no callback: no verb at all
    callback_log().clear();
    Tavix_popdialog();
    EXPECT_EQ(callback_log(), (std::vector<std::string>{"a DESTROY ", "b DESTROY "}));
}

double draw_writer(std::string id, std::string verb, std::string& info) {
    callback_log().push_back(id + " " + verb + " " + info);
    if (verb == "DRAW" || verb == "CLICKED") info = id + "-wrote";
    return 0;
}

TEST_F(UserTest, DrawInfoIsOneTextForAllWidgetsClickedInfoIsFresh) {
    Tavix_userfkt("p", "MINE", draw_writer, 40, 20);
    Tavix_userfkt("q", "MINE", draw_writer, 40, 20);
    frame();
    click(5, 5);
    click(5, 5);
    std::vector<std::string> draws, clicks;
    for (const std::string& e : callback_log()) {
        if (e.find(" DRAW ") != std::string::npos) draws.push_back(e);
        if (e.find(" CLICKED ") != std::string::npos) clicks.push_back(e);
    }
    ASSERT_GE(draws.size(), 3u);
    // The first DRAW of the run may see what earlier tests left; from then
    // on each DRAW sees what the one before it wrote.
    EXPECT_EQ(draws[1], "q DRAW p-wrote");
    EXPECT_EQ(draws[2], "p DRAW q-wrote");
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0], "p CLICKED    2,   2, 1");
    EXPECT_EQ(clicks[1], "p CLICKED    2,   2, 1");
}

TEST_F(UserTest, LowerDialogWidgetIsDrawnButNeverClicked) {
    Tavix_userfkt("low", "MINE", recording_callback, 60, 30);
    Tavix_pushdialog(200, 150, 100, 80, 0);
    callback_log().clear();
    frame();
    click(10, 10);  // where the lower widget lies
    std::vector<std::string> verbs;
    for (const std::string& e : callback_log()) verbs.push_back(e.substr(0, e.find(' ', 4)));
    EXPECT_EQ(verbs, (std::vector<std::string>{"low DRAW", "low DRAW", "low DRAW"}));
    EXPECT_EQ(Tavix_get("low", "CLICKED"), 0);
}

TEST_F(UserTest, UserfktWithoutCallbackSendsNoInitAndRecreatingKeepsTheRest) {
    Tavix_userfkt("n", "MINE", nullptr, 30, 30);
    EXPECT_TRUE(callback_log().empty());
    EXPECT_EQ(tavix_top().widgets[tavix_index(tavix_top(), "n", 0)].callback, nullptr);

    Tavix_widget("s", "Caption", 0, 0);
    Tavix_set("s", "TIPTEXT", "tip");
    Tavix_userfkt("s", "OTHER", recording_callback, 50, 25);
    EXPECT_EQ(Tavix_get_Str("s", "TEXT"), "");
    EXPECT_EQ(Tavix_get_Str("s", "TYPE"), "OTHER");
    EXPECT_EQ(Tavix_get_Str("s", "TIPTEXT"), "tip");
    EXPECT_EQ(tavix_top().order[1].id_Str, "s");
    Tavix_userfkt("s", "OTHER", recording_callback, 50, 25);
    EXPECT_EQ(callback_log(), (std::vector<std::string>{"s INIT ", "s INIT "}));
}

TEST_F(UserTest, CallUserWithUnknownIdDoesNothingAndCreatesNothing) {
    std::string info = "keep";
    tavix_call_user("nobody", "DRAW", info);
    EXPECT_EQ(info, "keep");
    EXPECT_EQ(tavix_top().widgets.size(), 0);
}

TEST_F(UserTest, PlaceholderDrawingOfAWidgetWithoutCallback) {
    // Without a callback the widget may only be drawn, never handled: keep it
    // in a lower dialog.
    Tavix_user("ph", "MINE", 120, 40);
    Tavix_pushdialog(250, 200, 60, 30, 0);
    Tavix_show(0);
    // Black at the top grading into white; the lower dialog is dimmed by half.
    EXPECT_LT(headless::pixel(100, 3) & 0xFF, 8u);
    const uint32_t bottom = headless::pixel(100, 42);
    EXPECT_NEAR(static_cast<int>(bottom & 0xFF), 0x7F, 2);
    bool text = false;  // "user: id=ph" in the top rows
    for (int x = 3; x < 60; ++x)
        for (int y = 3; y < 12; ++y) text = text || headless::pixel(x, y) != 0u;
    EXPECT_TRUE(text);
}

TEST_F(UserTest, WidgetWithoutCallbackStopsTheProgramWithAFailure) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Tavix_user("lonely", "MINE", 40, 20);
    EXPECT_EXIT(
        {
            // The stop screen waits for a whole click: the button toggles at
            // every poll, and a small frame limit turns a wait that never
            // ends into exit code 3, which the check below refuses.
            int polls = 0;
            headless::set_frame_limit(50);
            headless::set_frame_hook([&polls](int) { headless::set_buttons(++polls % 2 == 1); });
            Tavix_show(0);
        },
        [](int status) {
#ifdef _WIN32
            const int code = status;   // Windows gives the exit code itself
#else
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
#endif
            return code != 0 && code != 3;
        },
        "");
}

TEST_F(UserTest, StopScreenShowsTheThreeLines) {
    // Runs the stop screen up to the frame it presents, then ends the child in
    // the click wait with a code that tells what that frame showed: orange
    // everywhere but for text in the three line bands at y 0, 20 and 40.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Tavix_user("lonely", "MINE", 40, 20);
    EXPECT_EXIT(
        {
            headless::set_frame_hook([](int) {
                auto band_has_text = [](int y0) {
                    for (int y = y0; y < y0 + 12; ++y)
                        for (int x = 0; x < 100; ++x)
                            if (headless::presented_pixel(x, y) != 0x4080FF) return true;
                    return false;
                };
                const bool ok = headless::presented_pixel(319, 239) == 0x4080FF && band_has_text(0) &&
                                band_has_text(20) && band_has_text(40) && !band_has_text(60);
                std::_Exit(ok ? 42 : 43);
            });
            Tavix_show(0);
        },
        ::testing::ExitedWithCode(42), "");
}

TEST(UserNames, SectionMarkersCallableByTheirExactNames) {
    ASSERT_EQ(tavix_named_op_count(), 3);
    EXPECT_EQ(tavix_named_op_name(0), "__Tavix_Callbacks__");
    EXPECT_EQ(tavix_named_op_name(1), "__Tavix_Helpers___");
    EXPECT_EQ(tavix_named_op_name(2), "__Tavix_Widgets___");
    for (int i = 0; i < 3; ++i) {
        TAVIX_NAMED_FN op = tavix_find_named_op(tavix_named_op_name(i));
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op(), 0);
    }
    EXPECT_EQ(tavix_find_named_op("__tavix_callbacks__"), nullptr);
    EXPECT_EQ(tavix_find_named_op("__Tavix_Widgets__"), nullptr);
    EXPECT_EQ(tavix_find_named_op(""), nullptr);
}

// A callback that runs a modal dialog of its own while the outer show walks:
// pushes it, creates widgets in it, loops show and frame until its button is
// clicked, pops it, and then creates a widget in its own dialog.
int modal_turns = 0;
double modal_callback(std::string id, std::string verb, std::string& info) {
    callback_log().push_back(id + " " + verb + " " + info);
    if (verb != "CLICKED") return 0;
    Tavix_pushdialog(100, 100, 120, 60, 0);
    Tavix_widget("ok", "OK", 0, 0);
    for (int i = 0; i < 20; ++i) Tavix_widget("filler" + std::to_string(i), "", 0, 0);
    modal_turns = 0;
    while (Tavix_get("ok", "CLICKED") == 0 && modal_turns < 200) {
        Tavix_show(0);
        show_frame();
        ++modal_turns;
    }
    Tavix_popdialog();
    Tavix_widget("added_after", "late", 0, 0);  // inserts before "zz" in id order
    return 0;
}

TEST_F(UserTest, CallbackRunsAModalDialogDuringTheWalk) {
    Tavix_widget("a_first", "first", 0, 0);
    Tavix_userfkt("m", "MINE", modal_callback, 60, 30);
    Tavix_widget("zz_last", "last", 0, 0);
    frames(2);
    const int mx = xpos_of("m") + 5, my = ypos_of("m") + 5;
    // Script the modal's click: a few frames after it opened, press and
    // release over its OK button at (103, 103).
    int opened_at = -1;
    headless::set_frame_hook([&](int f) {
        if (tavix_stack.size() < 2) return;
        if (opened_at < 0) opened_at = f;
        headless::mouse(110, 108, f - opened_at == 2);
    });
    click(mx, my);
    headless::set_frame_hook(nullptr);
    EXPECT_EQ(tavix_stack.size(), 1);
    EXPECT_GT(modal_turns, 2);
    EXPECT_LT(modal_turns, 200);
    EXPECT_EQ(Tavix_get_Str("added_after", "TEXT"), "late");
    frames(2);
    // The outer dialog goes on: every widget laid out, in creation order.
    EXPECT_EQ(ypos_of("zz_last"), ypos_of("a_first"));
    EXPECT_GT(xpos_of("zz_last"), xpos_of("m"));
    EXPECT_GT(xpos_of("added_after"), xpos_of("zz_last"));
}

}  // namespace
