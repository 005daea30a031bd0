// The whole toolkit as a program starts it, on the headless backend: a fresh
// canvas w x h (black, clock 0, no input, no frame hook, built-in font), then
// the toolkit's one reset (empty dialog stack, global settings at their start
// values, runtime state fresh). Used by the test fixtures and the fuzz
// harnesses alike; it needs tavix_model only.
#pragma once

#include "platform/headless.h"
#include "tavix/model/runtime.h"

inline void reset_tavix(int canvas_w = 320, int canvas_h = 240) {
    headless::reset(canvas_w, canvas_h);
    tavix_reset();
}
