// Frame pacing: how long a window frame waits for the next one to be due.
// Internal to the platform.
#pragma once

namespace pacing {

// Ends a window frame: sleeps until the next frame is due at the configured
// rate, then handles the window's events. Behind by more than a frame (a slow
// frame or a pause) it starts afresh instead of rushing to catch up.
void end_frame();
// Waits for the window's next event, a little over a frame at most.
void idle_until_input();
// The window just opened: its first frame is due at once.
void reset();

}  // namespace pacing
