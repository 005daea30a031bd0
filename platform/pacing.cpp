// Frame pacing for the window backends.
#include "platform/canvas.h"

namespace pacing {

void wait_for_frame(double& next_ms, int fps, double (*now)(), void (*sleep_ms)(double)) {
    const double period = 1000.0 / (fps > 0 ? fps : 60);
    double t = now();
    if (t < next_ms) {
        sleep_ms(next_ms - t);
        while ((t = now()) < next_ms) sleep_ms(1);
    }
    next_ms = t - next_ms > period ? t + period : next_ms + period;
}

int idle_wait_ms(int fps) { return 1000 / (fps > 0 ? fps : 60) + 1; }

}  // namespace pacing
