// The per-frame show of the dialog stack.
#include "tavix/frame/frame.h"

#include "platform/platform.h"

namespace {

// Shared by every dialog and every nesting level of modal loops: the click edge
// machine, the origin of caption and sizer drags, and the tooltip rest timer.
int mouse_down = 0;
int movemousex = 0;
int movemousey = 0;
int ToolTipDelay = 0;
int ToolTipMx = 0;
int ToolTipMy = 0;

}  // namespace

void tavix_show_reset_state() {
    mouse_down = 0;
    movemousex = 0;
    movemousey = 0;
    ToolTipDelay = 0;
    ToolTipMx = 0;
    ToolTipMy = 0;
}
