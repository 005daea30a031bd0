// Frame pacing through the backend contract, on a window backend whose clock is
// the test's: a sleep moves it by what was asked (less when it wakes early), and
// so does the drawing a test says a frame takes. show_frame runs as the real
// program's does; each pump of events starts the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/program.h"

namespace {

struct Frame {
    double start_ms = 0;          // the clock when the frame's events were pumped
    std::vector<double> sleeps;   // asked for while the frame waited to be due
    int clock_reads = 0;
    int wait_ms = 0;              // how long the pump waited for an event
};

struct FakeWindow {
    double now = 0;
    double early_wake_ms = 0;     // a sleep returns this much sooner than asked
    std::vector<double> sleeps;
    int clock_reads = 0;
    int presents = 0;
    std::vector<Frame> frames;
};

FakeWindow fake;

const backend::Backend kFakeWindow = {
    .open = nullptr,
    .close = nullptr,
    .pump_events =
        [](int wait_ms) {
            fake.frames.push_back({fake.now, fake.sleeps, fake.clock_reads, wait_ms});
            fake.sleeps.clear();
            fake.clock_reads = 0;
        },
    .timer_ms =
        [] {
            // A wait spinning on the clock ends here instead of hanging the
            // test; the count of reads shows it.
            if (++fake.clock_reads > 100) fake.now += 1000;
            return fake.now;
        },
    .sleep_ms =
        [](double ms) {
            fake.sleeps.push_back(ms);
            fake.now += std::max(0.0, ms - fake.early_wake_ms);
        },
    .repaint_needed = [] { return false; },
    .present = [](const canvas::Surface&) { ++fake.presents; },
    .show_pointer = [](bool) {},
    .clipboard_text = [] { return std::string(); },
    .set_clipboard_text = [](const std::string&) {},
    .gl_offers = nullptr,
};

constexpr double kPeriod = 1000.0 / 60;

class Pacing : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset();
        saved_fps_ = platform_settings.fps;
        platform_settings.fps = 60;
        fake = FakeWindow{};
        backend::use(kFakeWindow);
    }
    void TearDown() override {
        platform_settings.fps = saved_fps_;
        headless::reset();
    }
    // Frames whose drawing takes `work_ms` each.
    static void frames(int n, double work_ms) {
        for (int i = 0; i < n; ++i) {
            fake.now += work_ms;
            show_frame();
        }
    }
    int saved_fps_ = 60;
};

TEST_F(Pacing, SixtyFramesASecondEachWithOneSleep) {
    frames(61, 5);
    ASSERT_EQ(fake.frames.size(), 61u);
    EXPECT_TRUE(fake.frames[0].sleeps.empty()) << "the first frame is due at once";
    for (size_t k = 1; k < fake.frames.size(); ++k) {
        const Frame& f = fake.frames[k];
        EXPECT_NEAR(f.start_ms, k * kPeriod, 1e-6) << "frame " << k;
        ASSERT_EQ(f.sleeps.size(), 1u) << "frame " << k;
        EXPECT_NEAR(f.sleeps[0], f.start_ms - (fake.frames[k - 1].start_ms + 5), 1e-6) << "frame " << k;
        EXPECT_EQ(f.clock_reads, 2) << "frame " << k;
        EXPECT_EQ(f.wait_ms, 0) << "a frame's pump does not wait for events";
    }
    EXPECT_NEAR(fake.now, 1000.0, 1e-6);
    EXPECT_EQ(fake.presents, 1) << "an unchanged canvas goes to the screen once";
}

// Late by less than a frame: the late frame goes at once and the next one is
// due on the old beat, so over a second no frame is lost.
TEST_F(Pacing, AFrameLateByLessThanAFrameIsMadeUp) {
    frames(10, 5);          // frame 9 starts at 9 periods
    frames(1, 25);          // due at 10 periods, done 8.3 ms later
    frames(50, 5);
    ASSERT_EQ(fake.frames.size(), 61u);
    const Frame& late = fake.frames[10];
    EXPECT_TRUE(late.sleeps.empty());
    EXPECT_NEAR(late.start_ms, 9 * kPeriod + 25, 1e-6);
    ASSERT_EQ(fake.frames[11].sleeps.size(), 1u);
    EXPECT_NEAR(fake.frames[11].sleeps[0], 2 * kPeriod - 30, 1e-6) << "a short wait catches up";
    for (size_t k = 11; k < fake.frames.size(); ++k)
        EXPECT_NEAR(fake.frames[k].start_ms, k * kPeriod, 1e-6) << "frame " << k << " back on the beat";
    EXPECT_NEAR(fake.now, 1000.0, 1e-6);
}

// Behind by more than a frame (a slow frame, the machine suspended): the beat
// starts afresh from the late frame instead of rushing out the missed ones.
TEST_F(Pacing, AFrameLateByMoreThanAFrameStartsTheBeatAfresh) {
    frames(10, 5);
    frames(1, 100);
    frames(10, 5);
    ASSERT_EQ(fake.frames.size(), 21u);
    const double late_start = 9 * kPeriod + 100;
    EXPECT_NEAR(fake.frames[10].start_ms, late_start, 1e-6);
    for (size_t k = 11; k < fake.frames.size(); ++k) {
        const Frame& f = fake.frames[k];
        EXPECT_EQ(f.sleeps.size(), 1u) << "frame " << k << " waits its whole beat";
        EXPECT_NEAR(f.start_ms, late_start + (k - 10) * kPeriod, 1e-6) << "frame " << k;
    }
}

// A sleep may return early: the frame then sleeps a millisecond at a time
// until it is due, never spinning on the clock.
TEST_F(Pacing, ASleepThatWakesEarlyIsFollowedBySleepsNotSpinning) {
    fake.early_wake_ms = 0.4;
    frames(61, 5);
    ASSERT_EQ(fake.frames.size(), 61u);
    for (size_t k = 1; k < fake.frames.size(); ++k) {
        const Frame& f = fake.frames[k];
        ASSERT_EQ(f.sleeps.size(), 2u) << "frame " << k << ": the whole wait, woken 0.4 ms short, then 1 ms";
        EXPECT_NEAR(f.sleeps[0], k * kPeriod - (fake.frames[k - 1].start_ms + 5), 1e-6) << "frame " << k;
        EXPECT_EQ(f.sleeps[1], 1.0) << "frame " << k;
        EXPECT_EQ(f.clock_reads, 3) << "frame " << k << ": one read per sleep and one to begin";
        EXPECT_GE(f.start_ms, k * kPeriod - 1e-6) << "frame " << k << " never early";
        EXPECT_LT(f.start_ms, k * kPeriod + 1) << "frame " << k << " on the beat";
    }
}

TEST_F(Pacing, IdlingWaitsForEventsALittleOverAFrame) {
    idle_until_input();
    ASSERT_EQ(fake.frames.size(), 1u);
    EXPECT_EQ(fake.frames[0].wait_ms, 17);
    EXPECT_TRUE(fake.frames[0].sleeps.empty());
    EXPECT_EQ(fake.frames[0].clock_reads, 0);
}

TEST_F(Pacing, TheRateFollowsTheSettingsAndZeroMeansSixty) {
    platform_settings.fps = 25;
    frames(3, 5);
    ASSERT_EQ(fake.frames.size(), 3u);
    EXPECT_NEAR(fake.frames[2].start_ms, 80.0, 1e-6);
    EXPECT_EQ(fake.frames[2].sleeps, std::vector<double>{35.0});

    headless::reset();
    fake = FakeWindow{};
    backend::use(kFakeWindow);
    platform_settings.fps = 0;
    frames(3, 5);
    ASSERT_EQ(fake.frames.size(), 3u);
    EXPECT_NEAR(fake.frames[2].start_ms, 2 * kPeriod, 1e-6);
}

}  // namespace
