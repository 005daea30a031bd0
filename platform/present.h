// Which frames go to the screen, shared by the backends. Internal to the
// platform.
#pragma once

#include "platform/canvas.h"

namespace present {

// Whether this frame goes to the screen: the canvas differs from the last frame
// presented, or the window system asks for a repaint (`repaint`). When it does,
// the canvas is recorded as the frame on screen and counted.
bool due(bool repaint);
// The frame on screen: black, of the canvas's size, until the first one went out.
const canvas::Surface& last();
// Frames presented since the last reset.
long long count();
// Nothing on screen yet: the next frame goes out whatever it holds.
void reset();

}  // namespace present
