// Frame pacing: a window frame ends by waiting, on the backend's own clock,
// until the next one is due at the configured rate (platform_settings.fps, 60
// when unset). Internal to the platform.
#pragma once

#include "platform/backend.h"

namespace pacing {

// Sleeps until the next frame is due: one sleep for the time left, then a
// millisecond at a time should the sleep have woken early. A frame late by
// less than a frame keeps the beat (the next one is due sooner); behind by more
// (a slow frame, a pause) the beat starts afresh instead of rushing through
// the frames it missed.
void wait_for_next_frame(const backend::Backend& b);
// How long idling waits for the window's next event at most: a little over a
// frame.
int idle_wait_ms();
// The window just opened: its first frame is due at once.
void reset();

}  // namespace pacing
