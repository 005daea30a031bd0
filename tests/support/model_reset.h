// The toolkit's model as a program starts it, on the headless backend: fresh
// canvas w x h (black, clock 0, no input, no frame hook, built-in font), empty
// dialog stack, global settings at their start values. Needs tavix_model only;
// tavix_reset.h adds the show's state for suites that link the frame layer.
#pragma once

#include "platform/headless.h"
#include "tavix/model/model.h"
#include "tavix/model/records.h"

inline void reset_tavix_model(int canvas_w = 320, int canvas_h = 240) {
    headless::reset(canvas_w, canvas_h);
    tavix_stack.reset_size(0);
    gTavixCaretColour = 0;
    gTavixMinControlDimension = 0;
    gTavixScrollbarWidth = 0;
    TAVIX_AUTO_INPUT_DLG = 0;
    TAVIX_IN_INPUT_DLG = 0;
    tavix_font_kerning.kerning = 1;
}
