// The headless backend: no window; scripted input, a virtual clock, a per-frame
// hook and the canvas readable by tests. Active unless the window backend started.
#include "platform/headless.h"

#include <algorithm>
#include <functional>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/present.h"

namespace {

constexpr int kDefaultFrameLimit = 100000;

struct HeadlessState {
    long long ticks = 0;          // frames and idle polls, each one frame of time
    double extra_ms = 0;          // advance_clock
    int frames = 0;
    int polls = 0;
    int frame_limit = kDefaultFrameLimit;
    std::function<void(int)> hook;
    std::string clipboard;  // UTF-8, as a system clipboard holds it
};

HeadlessState& hs() {
    static HeadlessState s;
    return s;
}

// The canvas draws graded polygons itself, so the headless "driver" offers
// every function, like any OpenGL driver of this century does.
bool headless_glext(const std::string&) { return true; }

struct InstallDefaults {
    InstallDefaults() { platform_set_glext_hook(&headless_glext); }
} g_install_defaults;

void fail_past_limit() {
    debug_output("headless: frame limit reached\n");
    set_error_code(3);
    end_program();
}

uint32_t read(const canvas::Surface& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) return 0;
    return s.px[static_cast<size_t>(y) * static_cast<size_t>(s.w) + static_cast<size_t>(x)];
}

}  // namespace

namespace backend {

void headless_end_frame() {
    HeadlessState& s = hs();
    ++s.ticks;
    ++s.frames;
    if (s.frames > s.frame_limit) fail_past_limit();
    if (s.hook) {
        auto hook = s.hook;   // the hook may replace itself
        hook(s.frames);
    }
    input::check_quit_keys();
}

void headless_poll() {
    HeadlessState& s = hs();
    ++s.ticks;
    ++s.polls;
    if (s.polls > s.frame_limit) fail_past_limit();
    if (s.hook) {
        auto hook = s.hook;
        hook(s.frames);
    }
    input::check_quit_keys();
}

double headless_timer_ms() {
    const HeadlessState& s = hs();
    return std::max(0.0, static_cast<double>(s.ticks) * 1000.0 / 60.0 + s.extra_ms);
}

std::string headless_clipboard_text() { return latin1_from_utf8(hs().clipboard); }

void headless_set_clipboard_text(const std::string& text) { hs().clipboard = utf8_from_latin1(text); }

}  // namespace backend

namespace headless {

void reset(int w, int h) {
    HeadlessState& s = hs();
    s = HeadlessState{};
    canvas::resize(w, h);
    present::reset();
    input::reset();
    canvas::reset_sprites();
    canvas::reset_fonts();
    clear_debug_lines();
    // Fixed answers, so no test depends on the machine's clock or language.
    headless_clear_query_overrides();
    set_time("2000-01-01 12:00:00");
    set_locale("en");
    platform_set_glext_hook(&headless_glext);
    set_error_code(0);
}

void set_mouse(int x, int y) {
    input::state.mouse_x = x;
    input::state.mouse_y = y;
}

void set_buttons(bool left, bool right) {
    input::state.left = left;
    input::state.right = right;
}

void mouse(int x, int y, bool left) {
    set_mouse(x, y);
    input::state.left = left;
}

void set_key(int scancode, bool down) {
    if (scancode >= 0 && scancode < 256) input::state.keys[scancode] = down;
}

void type_text(const std::string& bytes) {
    for (unsigned char c : bytes) input::queue_typed(c);
}

void set_clipboard(const std::string& utf8) { hs().clipboard = utf8; }
std::string clipboard() { return hs().clipboard; }

void press_key(int scancode) { input::queue_key_press(scancode); }

void set_frame_hook(std::function<void(int frame)> hook) { hs().hook = std::move(hook); }
void set_frame_limit(int frames) { hs().frame_limit = frames; }
int frames_shown() { return hs().frames; }
long long frames_presented() { return present::count(); }

void advance_clock(double ms) {
    if (ms > 0) hs().extra_ms += ms;
}

uint32_t pixel(int x, int y) { return read(canvas::screen, x, y); }
int canvas_width() { return canvas::screen.w; }
int canvas_height() { return canvas::screen.h; }
uint32_t presented_pixel(int x, int y) { return read(present::last(), x, y); }

bool save_png(const std::string& path, bool presented) {
    const canvas::Surface& s = presented ? present::last() : canvas::screen;
    return canvas::write_png(path, s.w, s.h, s.px);
}

bool system_pointer_shown() { return input::state.pointer_shown; }

}  // namespace headless
