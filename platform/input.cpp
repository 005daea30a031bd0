// Input, time and the frame loop's entry points, dispatched to the active
// backend (the window once it has started, headless otherwise).
#include <algorithm>

#include "platform/canvas.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace input {

State state;

namespace {

struct Latch {
    bool down_seen = false;   // pressed during the current poll
    bool pending_up = false;  // released after such a press
};
Latch g_left, g_right, g_keys[256];

void press(bool& held, Latch& l) {
    held = true;
    l.down_seen = true;
    l.pending_up = false;
}

void release(bool& held, Latch& l) {
    if (l.down_seen)
        l.pending_up = true;
    else
        held = false;
}

void settle(bool& held, Latch& l) {
    if (l.pending_up) held = false;
    l = Latch{};
}

bool valid_key(int scancode) { return scancode > 0 && scancode < 256; }

}  // namespace

void reset() {
    state = State{};
    g_left = g_right = Latch{};
    for (Latch& l : g_keys) l = Latch{};
}

void press_left() { press(state.left, g_left); }
void release_left() { release(state.left, g_left); }
void press_right() { press(state.right, g_right); }
void release_right() { release(state.right, g_right); }

void press_key(int scancode) {
    if (valid_key(scancode)) press(state.keys[scancode], g_keys[scancode]);
}

void release_key(int scancode) {
    if (valid_key(scancode)) release(state.keys[scancode], g_keys[scancode]);
}

void settle() {
    settle(state.left, g_left);
    settle(state.right, g_right);
    for (int i = 0; i < 256; ++i) settle(state.keys[i], g_keys[i]);
}

void set_mouse_in_window(int wx, int wy, int ww, int wh) {
    state.mouse_x = ww > 0 ? static_cast<int>(static_cast<long long>(wx) * canvas::screen.w / ww) : wx;
    state.mouse_y = wh > 0 ? static_cast<int>(static_cast<long long>(wy) * canvas::screen.h / wh) : wy;
}

void queue_typed(unsigned char byte) {
    if (state.typed.size() < 16) state.typed.push_back(byte);
}

void queue_utf8(const char* utf8) {
    for (const char ch : latin1_from_utf8(utf8)) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) queue_typed(c);
    }
}

void check_quit_keys() {
    if (state.keys[1] || (state.keys[56] && state.keys[62])) end_program_normally();
}

}  // namespace input

// Every frame runs whole and the loop wakes at the frame rate for input and the
// clock; only the presenting is skipped while the picture stays the same.
void show_frame() {
    if (backend::window_active()) {
        if (present::due(backend::window_repaint_needed())) backend::window_present();
        canvas::begin_frame();
        backend::window_end_frame();
    } else {
        present::due(false);
        canvas::begin_frame();
        backend::headless_end_frame();
    }
}

void idle_until_input() {
    if (backend::window_active()) backend::window_idle_until_input();
    // Headless input is scripted per frame: nothing to wait for.
}

void wait_mouse_click() {
    auto poll = [] {
        if (backend::window_active())
            backend::window_poll();
        else
            backend::headless_poll();
    };
    auto any = [] { return input::state.left || input::state.right; };
    while (any()) poll();
    while (!any()) poll();
    while (any()) poll();
}

void read_mouse_state(int& x, int& y, int& left, int& right) {
    int w = 0, h = 0;
    screen_size(w, h);
    x = std::clamp(input::state.mouse_x, 0, w);
    y = std::clamp(input::state.mouse_y, 0, h);
    left = input::state.left ? 1 : 0;
    right = input::state.right ? 1 : 0;
}

int read_mouse_axis(int axis) {
    if (axis == 3) return input::state.left ? 1 : 0;
    return 0;
}

void show_system_pointer(int show) {
    input::state.pointer_shown = show != 0;
    if (backend::window_active()) backend::window_show_pointer(show != 0);
}

int key_down(int scancode) {
    if (scancode < 0 || scancode > 255) return 0;
    return input::state.keys[scancode] ? 1 : 0;
}

std::string read_typed_char() {
    if (input::state.typed.empty()) return "";
    const unsigned char c = input::state.typed.front();
    input::state.typed.pop_front();
    return std::string(1, static_cast<char>(c));
}

double timer_ms() {
    return backend::window_active() ? backend::window_timer_ms() : backend::headless_timer_ms();
}
