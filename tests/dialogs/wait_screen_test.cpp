// The busy screen on the virtual clock: one frame per call at most every
// 16.7 ms, a veiled snapshot taken once per busy period, five pulsing bars.
#include <string>

#include "support/tavix_test.h"
#include "tavix/dialogs/dialogs.h"

namespace {

class WaitScreen : public TavixTest {
protected:
    // The busy screen keeps its state for the whole program: every test starts
    // and ends idle.
    void SetUp() override {
        TavixTest::SetUp();
        Tavix_waitscreen(0, 0);
    }
    void TearDown() override {
        Tavix_waitscreen(0, 0);
        TavixTest::TearDown();
    }
    static int grey(int level) { return level + 256 * level + 65536 * level; }
    static int slot_width(int slot) {
        int w = 0, h = 0;
        sprite_size(slot, w, h);
        return w;
    }
    // The presented grey levels of the five bars, at the middle of each.
    static std::string bars() {
        std::string out;
        for (int x : {112, 136, 160, 184, 208}) out += std::to_string(headless::presented_pixel(x, 120) & 0xFF) + " ";
        return out;
    }
};

TEST_F(WaitScreen, PulsesOverTheSnapshotTakenWhenItBegan) {
    set_alpha_mode(0);
    draw_rect(0, 0, 50, 50, 0x0000FF);  // what the screen showed: a red corner
    headless::advance_clock(1800);
    const int frames0 = headless::frames_shown();

    Tavix_waitscreen(1, -1);
    EXPECT_EQ(headless::frames_shown(), frames0 + 1);
    EXPECT_EQ(bars(), "30 99 162 212 243 ");
    // The snapshot under a black veil at half alpha.
    const int veiled = static_cast<int>(headless::presented_pixel(10, 10));
    EXPECT_NEAR(veiled & 0xFF, 0x80, 1);
    EXPECT_EQ(veiled & 0xFFFF00, 0);
    // Bars 16 x 32 from x 104 to 215 and y 104 to 135, the rest veiled.
    EXPECT_EQ(static_cast<int>(headless::presented_pixel(104, 104)), grey(30));
    EXPECT_EQ(static_cast<int>(headless::presented_pixel(215, 135)), grey(243));
    EXPECT_EQ(headless::presented_pixel(103, 120), 0u);
    EXPECT_EQ(headless::presented_pixel(216, 120), 0u);
    EXPECT_EQ(headless::presented_pixel(112, 136), 0u);
    EXPECT_EQ(slot_width(1023), 320);  // the highest free slot holds it

    // Within 16.7 ms of the last frame nothing happens.
    Tavix_waitscreen(1, -1);
    EXPECT_EQ(headless::frames_shown(), frames0 + 1);

    // A quarter period later the wave has moved on; what the caller drew in
    // between stays under the snapshot.
    draw_rect(0, 0, 50, 50, 0x00FF00);
    headless::advance_clock(2250 - timer_ms());
    Tavix_waitscreen(1, -1);
    EXPECT_EQ(headless::frames_shown(), frames0 + 2);
    EXPECT_EQ(bars(), "189 230 252 252 230 ");
    EXPECT_EQ(static_cast<int>(headless::presented_pixel(10, 10)), veiled);

    Tavix_waitscreen(0, 0);
    EXPECT_EQ(slot_width(1023), 0);
    // A new busy period draws at once.
    Tavix_waitscreen(1, -1);
    EXPECT_EQ(headless::frames_shown(), frames0 + 3);
}

TEST_F(WaitScreen, AGivenSlotHoldsTheSnapshotUntilTheEnd) {
    headless::advance_clock(100);
    Tavix_waitscreen(1, 7);
    EXPECT_EQ(slot_width(7), 320);
    EXPECT_EQ(slot_width(1023), 0);
    Tavix_waitscreen(0, 0);
    EXPECT_EQ(slot_width(7), 0);
}

TEST_F(WaitScreen, WithoutAFreeSlotNoSlotIsOverwritten) {
    for (int i = 0; i < PLATFORM_SPRITE_SLOTS; ++i) grab_sprite(i, 0, 0, 1, 1);
    headless::advance_clock(1800);
    const int frames0 = headless::frames_shown();

    Tavix_waitscreen(1, -1);
    EXPECT_EQ(headless::frames_shown(), frames0 + 1);  // the bars still show
    EXPECT_EQ(bars(), "30 99 162 212 243 ");
    int untouched = 0;
    for (int i = 0; i < PLATFORM_SPRITE_SLOTS; ++i) untouched += slot_width(i) == 1;
    EXPECT_EQ(untouched, PLATFORM_SPRITE_SLOTS);

    // Once a slot is free the next frame takes it, and the end frees only it.
    grab_sprite(500, 0, 0, 0, 0);
    headless::advance_clock(20);
    Tavix_waitscreen(1, -1);
    EXPECT_EQ(slot_width(500), 320);
    Tavix_waitscreen(0, 0);
    EXPECT_EQ(slot_width(500), 0);
    EXPECT_EQ(slot_width(499), 1);
    EXPECT_EQ(slot_width(1023), 1);
}

}  // namespace
