/*
 * Runs the program: resets the widget runtime, builds the converter, and then loops forever,
 * showing the dialog, presenting the frame and handling that turn's clicks.
 */
#include "app/converter.h"
#include "platform/platform.h"
#include "platform/program.h"
#include "tavix/frame/frame.h"
#include "tavix/model/runtime.h"

void mainProgram() {
    tavix_reset();
    // A failed start has already shown its error and set the exit code.
    if (!startConverter()) return;
    for (;;) {
        Tavix_show(0);
        show_frame();
        handleConverterClicks();
    }
}
