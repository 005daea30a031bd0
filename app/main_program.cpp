#include "platform/platform.h"
#include "platform/program.h"

// Until the converter exists the program is a plain frame loop; the window
// backend ends it on ESC, Alt+F4 or closing the window.
void mainProgram() {
    for (;;) show_frame();
}
