// Frame pacing for the window backends, on the backend's clock.
#include "platform/pacing.h"

#include "platform/program.h"

namespace pacing {

namespace {

double next_frame_ms = 0;  // when the next frame is due, on the backend's clock

int fps() { return platform_settings.fps > 0 ? platform_settings.fps : 60; }

}  // namespace

void wait_for_next_frame(const backend::Backend& b) {
    const double period = 1000.0 / fps();
    double t = b.timer_ms();
    if (t < next_frame_ms) {
        b.sleep_ms(next_frame_ms - t);
        while ((t = b.timer_ms()) < next_frame_ms) b.sleep_ms(1);
    }
    next_frame_ms = t - next_frame_ms > period ? t + period : next_frame_ms + period;
}

int idle_wait_ms() { return 1000 / fps() + 1; }

void reset() { next_frame_ms = 0; }

}  // namespace pacing
