// The whole toolkit as a program starts it, on the headless backend: the
// model's reset (model_reset.h) plus the show's shared mouse and tooltip state
// forgotten. Used by the test fixtures and the fuzz harnesses alike.
#pragma once

#include "model_reset.h"
#include "tavix/frame/frame.h"

inline void reset_tavix(int canvas_w = 320, int canvas_h = 240) {
    reset_tavix_model(canvas_w, canvas_h);
    tavix_show_reset_state();
}
