// What the toolkit harnesses share: a fresh toolkit per input and callbacks
// for widgets of no built-in kind.
#pragma once

#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/model/records.h"
#include "tests/support/tavix_reset.h"

namespace fuzz {

// The toolkit as a program starts it, with the headless backend: empty stack,
// global settings at their start values, show state forgotten, clock at 0
// (the same reset the tests' fixtures use).
inline void reset_toolkit() { reset_tavix(320, 240); }

inline double quiet_callback(std::string, std::string, std::string&) { return 0; }

// A widget of no built-in kind without a callback ends the program the first
// time it is handled, by design. Property writes create such widgets (an
// unknown id, or TYPE set to anything), so each gets a callback before any
// handler can run.
inline void give_callbacks() {
    for (int d = 0; d < tavix_stack.size(); ++d) {
        TAVIX_DIALOG& dlg = tavix_stack[d];
        for (int i = 0; i < dlg.widgets.size(); ++i) {
            TAVIX_WIDGET& w = dlg.widgets[i];
            if (w.callback == nullptr && !tavix_builtin_kind(w.type_Str)) w.callback = quiet_callback;
        }
    }
}

}  // namespace fuzz
