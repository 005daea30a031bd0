// The input state every backend feeds: pointer, buttons and keys as a window
// system reports them, latched so that no click or tap between two polls is
// lost, and the stream of typed characters and editing-key presses. Internal to
// the platform: the toolkit and the program read input through platform.h.
#pragma once

#include <deque>

namespace input {

// One keystroke of the input stream: a typed character, or the press of an
// editing key with the modifiers held at that moment.
struct Stroke {
    int key = 0;             // scan code of a key press; 0 for a typed character
    unsigned char byte = 0;  // the typed character
    bool shift = false, ctrl = false;
};

struct State {
    int mouse_x = 0, mouse_y = 0;
    bool left = false, right = false;  // held at the last poll (or pressed since)
    bool keys[256] = {};
    // Typed characters and editing-key presses in the order they happened; at
    // most kMaxWaiting of each kind wait.
    std::deque<Stroke> stream;
    bool pointer_shown = true;
};

constexpr int kMaxWaiting = 16;

extern State state;

void reset();

// Presses and releases as a window system reports them. They are latched: a
// press and its release between two polls still read as held until the next
// poll, so no click or tap is lost; a release of a press from an earlier poll
// applies at once. settle() starts each poll.
void press_left();
void release_left();
void press_right();
void release_right();
// A press of a key that isn't held yet also queues it in the input stream when
// it is an editing press (editing_key_press in platform/keys.h: Backspace and
// Tab among them). So a backend reports Backspace and Tab as keys only,
// never as typed bytes; a held key's auto-repeat presses queue nothing, the
// toolkit repeats held keys itself.
void press_key(int scancode);  // 1..255; anything else is ignored
void release_key(int scancode);
void settle();
// Queues a key press in the stream, with Shift and left Ctrl as `keys` holds
// them (a headless script's held keys).
void queue_key_press(int scancode);

// The pointer at (wx, wy) of a window ww x wh: the canvas is stretched over
// the window should the window system have given it another size.
void set_mouse_in_window(int wx, int wy, int ww, int wh);

void queue_typed(unsigned char byte);  // drops the byte when 16 already wait (0x0A for Return)
// Queues typed UTF-8 text as Latin-1 bytes; characters outside Latin-1, control
// characters and malformed sequences are dropped.
void queue_utf8(const char* utf8);

// Ends the program with code 0 when ESC or the left Alt key with F4 is down.
void check_quit_keys();

}  // namespace input
