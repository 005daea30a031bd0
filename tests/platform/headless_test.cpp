// The headless backend: virtual clock, per-frame hook, scripted input, frame
// limit, the presented frame and how many went out, and the quit keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/platform_facts.h"
#include "support/temp_folder.h"

namespace {

class Headless : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }
};

TEST_F(Headless, ClockAdvancesOneSixtiethSecondPerFrame) {
    EXPECT_EQ(timer_ms(), 0.0);
    for (int i = 0; i < 60; ++i) show_frame();
    EXPECT_NEAR(timer_ms(), 1000.0, 1e-9);
    headless::advance_clock(5.5);
    EXPECT_NEAR(timer_ms(), 1005.5, 1e-9);
    EXPECT_EQ(headless::frames_shown(), 60);
    headless::reset();
    EXPECT_EQ(timer_ms(), 0.0);
    EXPECT_EQ(headless::frames_shown(), 0);
}

TEST_F(Headless, HookRunsAfterEachFrameAndScriptsTheNextOne) {
    std::vector<int> seen;
    std::vector<double> times;
    headless::set_frame_hook([&](int frame) {
        seen.push_back(frame);
        times.push_back(timer_ms());
        headless::mouse(10 * frame, 5, frame == 2);
    });
    int x = 0, y = 0, l = 0, r = 0;
    std::vector<int> lefts;
    for (int i = 0; i < 3; ++i) {
        show_frame();
        read_mouse_state(x, y, l, r);
        lefts.push_back(l);
        EXPECT_EQ(x, 10 * (i + 1));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_NEAR(times[0], 1000.0 / 60, 1e-9) << "the clock has advanced when the hook runs";
    EXPECT_EQ(lefts, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(read_mouse_axis(3), 0);
}

TEST_F(Headless, ShowFrameStartsTheNextFrameClearedAndKeepsThePresentedOne) {
    draw_rect(0, 0, 320, 240, 0x00FF00);
    set_alpha_mode(-0.5);
    set_viewport(100, 100, 10, 10);
    show_frame();
    EXPECT_EQ(headless::presented_pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(headless::pixel(0, 0), 0u);
    draw_rect(0, 0, 1, 1, 0xFFFFFF);
    EXPECT_EQ(headless::pixel(0, 0), 0xFFFFFFu) << "blending off, whole-screen viewport";
    EXPECT_EQ(headless::pixel(-1, 0), 0u) << "outside reads black";
}

TEST_F(Headless, OnlyAFrameThatDiffersFromTheOneOnScreenIsPresented) {
    show_frame();
    EXPECT_EQ(headless::frames_presented(), 1) << "the first frame goes out even when it is black";
    show_frame();
    EXPECT_EQ(headless::frames_presented(), 1);
    draw_rect(319, 239, 1, 1, 0x010000);   // one pixel, in the last place compared
    show_frame();
    EXPECT_EQ(headless::frames_presented(), 2);
    EXPECT_EQ(headless::presented_pixel(319, 239), 0x010000u);
    draw_rect(319, 239, 1, 1, 0x010000);
    show_frame();
    EXPECT_EQ(headless::frames_presented(), 2);
    show_frame();
    EXPECT_EQ(headless::frames_presented(), 3) << "back to black";
    EXPECT_EQ(headless::presented_pixel(319, 239), 0u);
    EXPECT_EQ(headless::frames_shown(), 5);
    headless::reset();
    EXPECT_EQ(headless::frames_presented(), 0);
}

TEST_F(Headless, MouseIsClampedToTheClientArea) {
    int x = 0, y = 0, l = 0, r = 0;
    headless::set_mouse(-20, 900);
    headless::set_buttons(true, true);
    read_mouse_state(x, y, l, r);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 240);
    EXPECT_EQ(l + r, 2);
    EXPECT_EQ(read_mouse_axis(3), 1);
    EXPECT_EQ(read_mouse_axis(0), 0);
}

TEST_F(Headless, TypedQueueHoldsSixteenBytesOneAtATime) {
    EXPECT_EQ(read_typed_char(), "");
    headless::type_text("0123456789abcdefXYZ\xE4");
    std::string got;
    for (std::string c = read_typed_char(); !c.empty(); c = read_typed_char()) {
        EXPECT_EQ(c.size(), 1u);
        got += c;
    }
    EXPECT_EQ(got, "0123456789abcdef");
    headless::type_text("\xE4\n");
    EXPECT_EQ(read_typed_char(), "\xE4");
    EXPECT_EQ(read_typed_char(), "\n");
}

TEST_F(Headless, TypedUtf8BecomesLatin1Bytes) {
    // As the window backend converts text input: a-umlaut and the sharp s stay,
    // the euro sign, controls (DEL and C1 too) and malformed bytes are dropped.
    input::queue_utf8("a\xC3\xA4\xE2\x82\xAC\xC3\x9F\x01\x80\xC3 z\xC0\xAF!\x7F\xC2\x85\xC2\x9F\xC2\xA0");
    std::string got;
    for (std::string c = read_typed_char(); !c.empty(); c = read_typed_char()) got += c;
    EXPECT_EQ(got, "a\xE4\xDF z!\xA0");
}

// Key presses as a window backend reports them keep their place among the
// typed characters; only editing keys are queued, each press once (the window
// system's auto-repeat of a held key adds none), C and V only with left Ctrl.
TEST_F(Headless, KeyPressesKeepTheirPlaceAmongTypedCharacters) {
    int shift = -1, ctrl = -1;
    input::queue_typed('a');
    input::press_key(kKeyLeftShift);  // no editing key, held only
    input::press_key(kKeyLeft);       // with Shift
    input::press_key(kKeyLeft);       // auto-repeat
    input::release_key(kKeyLeft);
    input::release_key(kKeyLeftShift);
    input::press_key(kKeyC);          // without Ctrl: a letter key only
    input::press_key(kKeyLeftCtrl);
    input::press_key(kKeyV);          // Ctrl+V
    input::queue_typed('b');
    EXPECT_EQ(key_press_waiting(), 1);
    EXPECT_EQ(read_key_press(shift, ctrl), 0);   // a character is in front
    EXPECT_EQ(read_typed_char(), "a");
    EXPECT_EQ(read_typed_char(), "");            // a key press is in front
    EXPECT_EQ(read_key_press(shift, ctrl), kKeyLeft);
    EXPECT_EQ(shift, 1);
    EXPECT_EQ(ctrl, 0);
    EXPECT_EQ(read_key_press(shift, ctrl), kKeyV);
    EXPECT_EQ(shift, 0);
    EXPECT_EQ(ctrl, 1);
    EXPECT_EQ(key_press_waiting(), 0);
    EXPECT_EQ(read_typed_char(), "b");

    // At most 16 presses wait besides 16 characters; drop_input empties it all.
    for (int i = 0; i < 20; ++i) {
        input::press_key(kKeyBackspace);
        input::release_key(kKeyBackspace);
        input::queue_typed('x');
    }
    int presses = 0, chars = 0;
    for (;;) {
        if (read_key_press(shift, ctrl) != 0) ++presses;
        else if (!read_typed_char().empty()) ++chars;
        else break;
    }
    EXPECT_EQ(presses, 16);
    EXPECT_EQ(chars, 16);
    input::press_key(kKeyDelete);
    headless::type_text("z");
    drop_input();
    EXPECT_EQ(key_press_waiting(), 0);
    EXPECT_EQ(read_typed_char(), "");
}

// Which presses wait in the input stream: each editing key, C and V only with
// left Ctrl held, and no other key, with Ctrl held or without.
TEST_F(Headless, OnlyEditingKeyPressesAreQueued) {
    const std::vector<int> editing = {kKeyBackspace, kKeyTab, kKeyHome, kKeyUp,    kKeyLeft,
                                      kKeyRight,     kKeyEnd, kKeyDown, kKeyDelete};
    const std::vector<int> with_ctrl = {kKeyC, kKeyV};
    auto in = [](const std::vector<int>& keys, int k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); };
    for (const bool ctrl : {false, true}) {
        for (int scancode = 1; scancode < 256; ++scancode) {
            if (ctrl) input::press_key(kKeyLeftCtrl);
            input::press_key(scancode);
            int shift = -1, held_ctrl = -1;
            const bool want = in(editing, scancode) || (ctrl && in(with_ctrl, scancode));
            EXPECT_EQ(read_key_press(shift, held_ctrl), want ? scancode : 0)
                << "scan code " << scancode << (ctrl ? " with Ctrl" : "");
            if (want) {
                EXPECT_EQ(held_ctrl, ctrl ? 1 : 0) << "scan code " << scancode;
            }
            EXPECT_EQ(key_press_waiting(), 0) << "scan code " << scancode;
            input::release_key(scancode);
            input::release_key(kKeyLeftCtrl);
        }
    }
}

TEST_F(Headless, KeysReadByScanCode) {
    headless::set_key(kKeyLeft, true);
    EXPECT_EQ(key_down(kKeyLeft), 1);
    EXPECT_EQ(key_down(kKeyRight), 0);
    EXPECT_EQ(key_down(-1) + key_down(256), 0);
    headless::set_key(kKeyF4, true);   // F4 without Alt does not end the program
    show_frame();
    headless::set_key(kKeyLeft, false);
    EXPECT_EQ(key_down(kKeyLeft), 0);
}

TEST_F(Headless, WaitMouseClickReturnsAfterAWholeClick) {
    headless::set_buttons(true);   // held at the start: first all up
    std::vector<bool> script = {true, false, false, true, true, false};
    size_t step = 0;
    headless::set_frame_hook([&](int) {
        if (step < script.size()) headless::set_buttons(script[step++]);
    });
    wait_mouse_click();
    EXPECT_EQ(step, script.size());
    EXPECT_EQ(headless::frames_shown(), 0) << "waiting presents nothing";
}

TEST_F(Headless, GradedPolygonsAreOffered) { EXPECT_EQ(query_platform("GLEXT:glDrawRangeElements"), "1"); }

TEST_F(Headless, ResetRestoresFontsSpritesAndPointer) {
    grab_sprite(4, 0, 0, 2, 2);
    load_font("no such file", 1);
    set_font(1);
    show_system_pointer(0);
    EXPECT_FALSE(headless::system_pointer_shown());
    headless::reset(100, 50);
    int w = 0, h = 0;
    sprite_size(4, w, h);
    EXPECT_EQ(w, 0);
    screen_size(w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    font_size(w, h);
    EXPECT_EQ(h, 13);
    EXPECT_TRUE(headless::system_pointer_shown());
}

// Tests must not depend on the machine's clock or language (a German desktop
// would otherwise change every dialog caption a test compares).
TEST_F(Headless, ResetFixesTimeAndLocaleWhateverTheEnvironment) {
    const char* old = std::getenv("LANG");
    const std::string saved = old ? old : "";
    platform_facts::set_env("LANG", "de_DE.UTF-8");
    headless::set_locale("it");
    headless::set_time("1999-12-31 23:59:59");
    headless::reset();
    EXPECT_EQ(query_platform("LOCALE"), "en");
    EXPECT_EQ(query_platform("TIME"), "2000-01-01 12:00:00");
    platform_facts::set_env("LANG", old ? saved.c_str() : nullptr);
}

TEST_F(Headless, SavedPngReadsBackAsTheCanvas) {
    draw_rect(3, 2, 1, 1, 0x123456);
    const std::string path = temp_folder::path("headless_canvas.png");
    ASSERT_TRUE(headless::save_png(path));
    show_frame();
    ASSERT_TRUE(headless::save_png(path + "2.png", true));
    for (const std::string& p : {path, path + "2.png"}) {
        headless::reset();
        ASSERT_TRUE(load_sprite(0, p));
        draw_sprite(0, 0, 0);
        EXPECT_EQ(headless::pixel(3, 2), 0x123456u) << p;
        EXPECT_EQ(headless::pixel(4, 2), 0u) << p;
    }
}

using HeadlessDeathTest = Headless;

TEST_F(HeadlessDeathTest, FrameLimitEndsTheProgramWithCodeThree) {
    EXPECT_EXIT(
        {
            headless::set_frame_limit(5);
            for (;;) show_frame();
        },
        ::testing::ExitedWithCode(3), "");
}

TEST_F(HeadlessDeathTest, EscapeAndLeftAltF4EndTheProgramWithCodeZero) {
    EXPECT_EXIT(
        {
            headless::set_key(kKeyEscape, true);
            show_frame();
            std::exit(5);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            headless::set_key(kKeyLeftAlt, true);
            headless::set_key(kKeyF4, true);
            show_frame();
            std::exit(5);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            headless::set_key(kKeyRightAlt, true);  // does not count
            headless::set_key(kKeyF4, true);
            show_frame();
            std::exit(5);
        },
        ::testing::ExitedWithCode(5), "");
}

}  // namespace
