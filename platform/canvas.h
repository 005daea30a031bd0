// The software canvas and the input/clock state that both backends share.
// Internal to the platform: the toolkit and the program use platform.h only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace canvas {

// Pixels are 0x00BBGGRR, row-major, top row first.
struct Surface {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> px;
};

enum class Blend { Off, Translucent, Additive };

struct DrawState {
    Blend blend = Blend::Off;
    int alpha = 255;                    // 0..255, for Translucent and Additive
    int clip_x0 = 0, clip_y0 = 0;       // clip box in screen pixels, half-open
    int clip_x1 = 0, clip_y1 = 0;
    int origin_x = 0, origin_y = 0;
};

extern Surface screen;
extern DrawState state;

// Makes the canvas w x h (at least 1 x 1), black, with the frame state reset.
void resize(int w, int h);
// The start of every frame: black, blending off, alpha 1, whole-screen viewport.
void begin_frame();

// One source pixel over one canvas pixel. `a` is the source's coverage 0..255,
// already combined with the blend alpha.
inline uint32_t blend_over(uint32_t dst, uint32_t src, int a) {
    if (a >= 255) return src & 0xFFFFFFu;
    if (a <= 0) return dst;
    uint32_t out = 0;
    for (int sh = 0; sh < 24; sh += 8) {
        int s = static_cast<int>((src >> sh) & 0xFF);
        int d = static_cast<int>((dst >> sh) & 0xFF);
        int c = (s * a + d * (255 - a) + 127) / 255;
        out |= static_cast<uint32_t>(c) << sh;
    }
    return out;
}

inline uint32_t blend_add(uint32_t dst, uint32_t src, int a) {
    if (a <= 0) return dst;
    uint32_t out = 0;
    for (int sh = 0; sh < 24; sh += 8) {
        int s = static_cast<int>((src >> sh) & 0xFF);
        int d = static_cast<int>((dst >> sh) & 0xFF);
        int c = d + (s * a + 127) / 255;
        out |= static_cast<uint32_t>(c > 255 ? 255 : c) << sh;
    }
    return out;
}

// Writes one pixel of an image (sprite or glyph) whose own alpha is `pa`
// (0..255), in the current blend mode. The caller has clipped (x, y).
inline void put_image_pixel(int x, int y, uint32_t rgb, int pa) {
    uint32_t& d = screen.px[static_cast<size_t>(y) * static_cast<size_t>(screen.w) + static_cast<size_t>(x)];
    switch (state.blend) {
    case Blend::Off: d = blend_over(d, rgb, pa); break;
    case Blend::Translucent: d = blend_over(d, rgb, (pa * state.alpha + 127) / 255); break;
    case Blend::Additive: d = blend_add(d, rgb, (pa * state.alpha + 127) / 255); break;
    }
}

// Decodes PNG bytes into 0xAABBGGRR pixels; false for anything else.
bool decode_png(const unsigned char* data, size_t size, int& w, int& h, std::vector<uint32_t>& rgba);
// Decodes a PNG file into 0xAABBGGRR pixels; false when it cannot be read.
bool read_png(const std::string& path, int& w, int& h, std::vector<uint32_t>& rgba);
// Writes 0x00BBGGRR pixels as an opaque RGB PNG.
bool write_png(const std::string& path, int w, int h, const std::vector<uint32_t>& px);

// Fonts: the built-in font into a slot (used at start-up and by headless::reset).
void load_builtin_font(int slot);
void reset_fonts();
void reset_sprites();

}  // namespace canvas

// ---- Input and time, shared by the two backends --------------------------------
namespace input {

// One keystroke of the input stream: a typed character, or the press of an
// editing key with the modifiers held at that moment.
struct Stroke {
    int key = 0;              // scan code of a key press; 0 for a typed character
    unsigned char byte = 0;   // the typed character
    bool shift = false, ctrl = false;
};

struct State {
    int mouse_x = 0, mouse_y = 0;
    bool left = false, right = false;   // held at the last poll (or pressed since)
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
// it is an editing key (the arrows, Home, End, Delete, Backspace, Tab, and C or V
// with the left Ctrl key). So a backend reports Backspace and Tab as keys only,
// never as typed bytes; a held key's auto-repeat presses queue nothing, the
// toolkit repeats held keys itself.
void press_key(int scancode);          // 1..255; anything else is ignored
void release_key(int scancode);
void settle();
// Queues a key press in the stream, with Shift and left Ctrl as `keys` holds
// them (a headless script's held keys).
void queue_key_press(int scancode);

// The pointer at (wx, wy) of a window ww x wh: the canvas is stretched over
// the window should the window system have given it another size.
void set_mouse_in_window(int wx, int wy, int ww, int wh);

void queue_typed(unsigned char byte);   // drops the byte when 16 already wait (0x0A for Return)
// Queues typed UTF-8 text as Latin-1 bytes; characters outside Latin-1, control
// characters and malformed sequences are dropped.
void queue_utf8(const char* utf8);

// Ends the program with code 0 when ESC or the left Alt key with F4 is down.
void check_quit_keys();

}  // namespace input

// ---- What the window backends share ------------------------------------------------
namespace pacing {

// Ends a window frame: sleeps until the next frame is due at the configured
// rate, then handles the window's events. Behind by more than a frame (a slow
// frame or a pause) it starts afresh instead of rushing to catch up.
void end_frame();
// Waits for the window's next event, a little over a frame at most.
void idle_until_input();
// The window just opened: its first frame is due at once.
void reset();

}  // namespace pacing

namespace glext {

// Whether an OpenGL driver offers a function or an extension ("GL_..."). Some
// drivers hand out an address for any "gl..." name, so a function is judged by
// the OpenGL version or extension that brings it where we know them, and by
// has_function otherwise.
bool offers(const std::string& name, const char* gl_version, bool (*has_extension)(const char*),
            bool (*has_function)(const char*));

}  // namespace glext

// ---- Presenting, shared by the backends ------------------------------------------
namespace present {

// Whether this frame goes to the screen: the canvas differs from the last frame
// presented, or the window system asks for a repaint (`repaint`). When it does,
// the canvas is recorded as the frame on screen and counted.
bool due(bool repaint);
// The frame on screen: black, of the canvas's size, until the first one went out.
const canvas::Surface& last();
// Frames presented since the last reset.
long long count();
// Nothing on screen yet: the next frame goes out whatever it holds.
void reset();

}  // namespace present

// ---- Backend dispatch -------------------------------------------------------------
namespace backend {

// True once the window backend has started; headless otherwise.
bool window_active();

// Window backend (platform/sdl/ or platform/win32/).
bool window_start();                    // false: no window could be made
// Whether the window system lost or damaged the frame on screen (exposed,
// restored, resized, the renderer's context lost) since the last present.
bool window_repaint_needed();
void window_present();                  // uploads the canvas and swaps
// Handles the window's events, waiting up to `wait_ms` for the first one.
void window_pump(int wait_ms);
void window_sleep_ms(double ms);
double window_timer_ms();
void window_show_pointer(bool show);
std::string window_clipboard_text();      // Latin-1, converted from the system's text
void window_set_clipboard_text(const std::string& text);

// Headless backend (platform/headless.cpp).
void headless_end_frame();              // advances the clock, runs the frame hook
void headless_poll();
double headless_timer_ms();
std::string headless_clipboard_text();
void headless_set_clipboard_text(const std::string& text);

}  // namespace backend
