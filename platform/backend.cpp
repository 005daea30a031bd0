// What every backend shares, written once around the contract: starting a
// window, a poll of events, the end of a frame, and the platform's calls that
// go to whichever backend is current.
#include "platform/backend.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/pacing.h"
#include "platform/platform.h"
#include "platform/present.h"
#include "platform/program.h"

namespace backend {

namespace {

constinit const Backend* g_current = &kHeadless;

}  // namespace

const Backend& current() { return *g_current; }

void use(const Backend& b) { g_current = &b; }

bool start(const Backend& b) {
    const int w = std::max(1, platform_settings.client_width);
    const int h = std::max(1, platform_settings.client_height);
    canvas::resize(w, h);
    input::reset();
    // Known before the window shows: it may ask for the pointer at once.
    input::state.pointer_shown = platform_settings.hide_pointer == 0;
    if (!b.open || !b.open(w, h)) return false;
    g_current = &b;
    if (!input::state.pointer_shown) b.show_pointer(false);
    pacing::reset();
    // Black at once; the program's first frame goes out whatever it holds.
    present::reset();
    b.present(canvas::screen);
    return true;
}

void pump(const Backend& b, int wait_ms) {
    input::settle();
    b.pump_events(wait_ms);
    input::check_quit_keys();
}

void close() {
    const Backend& b = *g_current;
    g_current = &kHeadless;
    if (b.close) b.close();
}

}  // namespace backend

// Every frame runs whole and the loop wakes at the frame rate for input and the
// clock; only the presenting is skipped while the picture stays the same.
void show_frame() {
    const backend::Backend& b = backend::current();
    if (present::due(b.repaint_needed())) b.present(canvas::screen);
    canvas::begin_frame();
    if (b.end_frame) {
        b.end_frame();
        return;
    }
    pacing::wait_for_next_frame(b);
    backend::pump(b, 0);
}

void idle_until_input() {
    const backend::Backend& b = backend::current();
    if (b.idle)
        b.idle();
    else
        backend::pump(b, pacing::idle_wait_ms());
}

void wait_mouse_click() {
    auto poll = [] { backend::pump(backend::current(), 10); };
    auto any = [] { return input::state.left || input::state.right; };
    while (any()) poll();
    while (!any()) poll();
    while (any()) poll();
}

void show_system_pointer(int show) {
    input::state.pointer_shown = show != 0;
    backend::current().show_pointer(show != 0);
}

double timer_ms() { return backend::current().timer_ms(); }

std::string clipboard_text() { return backend::current().clipboard_text(); }

void set_clipboard_text(const std::string& text) { backend::current().set_clipboard_text(text); }
