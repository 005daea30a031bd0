// The converter sitting idle presents nothing new: show_frame still runs every
// frame, but a frame goes to the screen only when it differs from the one
// already there. Whatever changes the picture (a typed digit, the caret's
// blink) still goes out in the frame that drew it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/converter.h"
#include "support/tavix_test.h"

namespace {

class IdlePresentTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        headless::set_time("2026-03-05 07:04:09");
        headless::set_mouse(300, 232);   // over the dialog's background
        ASSERT_TRUE(startConverter());
    }

    static void turns(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
            handleConverterClicks();
        }
    }
    static long long presented() { return headless::frames_presented(); }

    // Frames presented over the next n turns.
    static long long presentedOver(int n) {
        const long long before = presented();
        turns(n);
        return presented() - before;
    }

    static void clickField(const std::string& id) {
        const int x = int_from_double(Tavix_get(id, "XPOS") + Tavix_get(id, "WIDTH") - 3);
        const int y = int_from_double(Tavix_get(id, "YPOS") + Tavix_get(id, "HEIGHT") / 2);
        headless::mouse(x, y, true);
        turns(1);
        headless::mouse(x, y, false);
        turns(1);
    }

    // Moves the clock to `ms` into the caret's 1024 ms blink, so the next frames
    // keep the caret as it is.
    static void clockToBlinkPhase(double ms) {
        const double into = std::fmod(std::trunc(timer_ms()), 1024.0);
        headless::advance_clock(ms >= into ? ms - into : 1024.0 - into + ms);
    }
};

TEST_F(IdlePresentTest, IdleConverterPresentsOnlyWhileItsLayoutSettles) {
    // Sizes written in a frame take effect in the next, so the form reaches its
    // final look in its third frame; from then on nothing changes.
    EXPECT_EQ(presentedOver(3), 3);
    EXPECT_EQ(presentedOver(120), 0);
    EXPECT_EQ(headless::frames_shown(), 123);
    // What was presented is the converter, not a stale or empty frame.
    draw();
    for (int y = 0; y < 240; y += 3)
        for (int x = 0; x < 320; x += 3)
            ASSERT_EQ(headless::presented_pixel(x, y), headless::pixel(x, y)) << x << "," << y;
}

TEST_F(IdlePresentTest, TypedDigitIsPresentedInTheFrameThatDrewIt) {
    turns(2);
    clickField("day1");
    clockToBlinkPhase(100);
    turns(2);
    ASSERT_EQ(presentedOver(10), 0) << "the caret keeps its phase for these frames";

    const std::string before = Tavix_get_Str("day1", "TEXT");
    headless::type_text("7");
    EXPECT_EQ(presentedOver(1), 1);
    EXPECT_NE(Tavix_get_Str("day1", "TEXT"), before);
    draw();
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(headless::presented_pixel(x, y), headless::pixel(x, y)) << x << "," << y;
    EXPECT_EQ(presentedOver(10), 0);
}

TEST_F(IdlePresentTest, FocusedFieldPresentsTwiceASecondForTheCaret) {
    turns(2);
    clickField("year1");
    turns(1);
    // Ten seconds of the blinking caret and nothing else.
    const long long n = presentedOver(600);
    EXPECT_GE(n, 19);
    EXPECT_LE(n, 21);
}

}  // namespace
