// Frame pacing for the window backends.
#include "platform/backend.h"
#include "platform/pacing.h"
#include "platform/program.h"

namespace pacing {

namespace {

double next_frame_ms = 0;  // when the next frame is due, on the window's clock

int fps() { return platform_settings.fps > 0 ? platform_settings.fps : 60; }

}  // namespace

void end_frame() {
    const double period = 1000.0 / fps();
    double t = backend::window_timer_ms();
    if (t < next_frame_ms) {
        backend::window_sleep_ms(next_frame_ms - t);
        while ((t = backend::window_timer_ms()) < next_frame_ms) backend::window_sleep_ms(1);
    }
    next_frame_ms = t - next_frame_ms > period ? t + period : next_frame_ms + period;
    backend::window_pump(0);
}

void idle_until_input() { backend::window_pump(1000 / fps() + 1); }

void reset() { next_frame_ms = 0; }

}  // namespace pacing
