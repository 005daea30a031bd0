// The input state the backends feed, and the platform's calls that read it.
#include "platform/input.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/internal.h"
#include "platform/keys.h"
#include "platform/platform.h"

namespace input {

State state;

namespace {

// Kept per button and per key between two settle() calls.
struct Latch {
    bool down_seen = false;   // pressed during the current poll
    bool pending_up = false;  // released after such a press
};
Latch g_left, g_right, g_keys[256];
// Keys as they are now, without the latch: a press of a key that is already
// down is the window system's auto-repeat.
bool g_physical[256];

// Scan code 0 is refused because, in a Stroke, key 0 marks a typed character.
bool valid_key(int scancode) { return scancode > 0 && scancode < 256; }

// Counts the strokes of one kind only (key presses when keys is true, typed characters otherwise),
// so each kind has its own limit of kMaxWaiting.
int waiting(bool keys) {
    int n = 0;
    for (const Stroke& s : state.stream) n += (s.key != 0) == keys ? 1 : 0;
    return n;
}

void queue_press(int scancode, bool shift, bool ctrl) {
    if (!valid_key(scancode) || waiting(true) >= kMaxWaiting) return;
    Stroke s;
    s.key = scancode;
    s.shift = shift;
    s.ctrl = ctrl;
    state.stream.push_back(s);
}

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

// For example, a press followed by its release in the same poll leaves held true with pending_up
// set, and held clears only here. A release with no press this poll clears held at once in
// release().
void settle(bool& held, Latch& l) {
    if (l.pending_up) held = false;
    l = Latch{};
}

}  // namespace

void reset() {
    state = State{};
    g_left = g_right = Latch{};
    for (Latch& l : g_keys) l = Latch{};
    for (bool& k : g_physical) k = false;
}

void press_left() { press(state.left, g_left); }
void release_left() { release(state.left, g_left); }
void press_right() { press(state.right, g_right); }
void release_right() { release(state.right, g_right); }

void press_key(int scancode) {
    if (!valid_key(scancode)) return;
    press(state.keys[scancode], g_keys[scancode]);
    // The modifiers as they are at this press, not as latched for the poll.
    // Editing presses keep their place among the typed characters.
    if (!g_physical[scancode] && editing_key_press(scancode, g_physical[kKeyLeftCtrl]))
        queue_press(scancode, g_physical[kKeyLeftShift] || g_physical[kKeyRightShift], g_physical[kKeyLeftCtrl]);
    // This is set only after the test above, so the first press queues and the auto-repeat presses
    // that follow while the key is still down do not.
    g_physical[scancode] = true;
}

void release_key(int scancode) {
    if (!valid_key(scancode)) return;
    release(state.keys[scancode], g_keys[scancode]);
    // Unlike the latched state, this drops at once, so the next press counts as a new one.
    g_physical[scancode] = false;
}

void queue_key_press(int scancode) {
    // Reads the latched keys array, which headless scripts set directly through set_key.
    queue_press(scancode, state.keys[kKeyLeftShift] || state.keys[kKeyRightShift], state.keys[kKeyLeftCtrl]);
}

void settle() {
    settle(state.left, g_left);
    settle(state.right, g_right);
    for (int i = 0; i < 256; ++i) settle(state.keys[i], g_keys[i]);
}

void set_mouse_in_window(int wx, int wy, int ww, int wh) {
    // Scales window coordinates to the canvas. For example, a 320-wide canvas in a 640-wide window
    // maps wx 100 to 50. The long long product keeps the multiplication from overflowing, and a
    // window of size 0 passes the coordinates through unchanged.
    state.mouse_x = ww > 0 ? static_cast<int>(static_cast<long long>(wx) * canvas::screen.w / ww) : wx;
    state.mouse_y = wh > 0 ? static_cast<int>(static_cast<long long>(wy) * canvas::screen.h / wh) : wy;
}

void queue_typed(unsigned char byte) {
    if (waiting(false) >= kMaxWaiting) return;
    Stroke s;
    s.byte = byte;
    state.stream.push_back(s);
}

void queue_utf8(const char* utf8) {
    for (const char ch : latin1_from_utf8(utf8)) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (latin1_printable(c)) queue_typed(c);
    }
}

void check_quit_keys() {
    if (state.keys[kKeyEscape] || (state.keys[kKeyLeftAlt] && state.keys[kKeyF4])) end_program_normally();
}

}  // namespace input

void read_mouse_state(int& x, int& y, int& left, int& right) {
    int w = 0, h = 0;
    screen_size(w, h);
    // The range is 0..w inclusive, so x may equal the width.
    x = std::clamp(input::state.mouse_x, 0, w);
    y = std::clamp(input::state.mouse_y, 0, h);
    left = input::state.left ? 1 : 0;
    right = input::state.right ? 1 : 0;
}

// Only axis 3 gets an answer (the left button); every other axis reads 0.
int read_mouse_axis(int axis) {
    if (axis == 3) return input::state.left ? 1 : 0;
    return 0;
}

int key_down(int scancode) {
    if (scancode < 0 || scancode > 255) return 0;
    return input::state.keys[scancode] ? 1 : 0;
}

std::string read_typed_char() {
    auto& stream = input::state.stream;
    // Only the front stroke is taken. A key press at the front holds back the characters behind it
    // until read_key_press removes it, so the order of the stream is kept.
    if (stream.empty() || stream.front().key != 0) return "";
    const unsigned char c = stream.front().byte;
    stream.pop_front();
    return std::string(1, static_cast<char>(c));
}

int read_key_press(int& shift, int& ctrl) {
    auto& stream = input::state.stream;
    if (stream.empty() || stream.front().key == 0) return 0;
    const input::Stroke s = stream.front();
    stream.pop_front();
    shift = s.shift ? 1 : 0;
    ctrl = s.ctrl ? 1 : 0;
    return s.key;
}

// Looks through the whole stream, so a key press counts even when typed characters wait ahead of
// it.
int key_press_waiting() {
    for (const input::Stroke& s : input::state.stream)
        if (s.key != 0) return 1;
    return 0;
}

void drop_input() { input::state.stream.clear(); }
