// The headless backend: no window; scripted input, a virtual clock, a per-frame
// hook, captured debug lines and the canvas readable by tests. Current unless
// the window backend started.
#include "platform/headless.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/pacing.h"
#include "platform/platform.h"
#include "platform/present.h"

namespace {

constexpr int kDefaultFrameLimit = 100000;

struct HeadlessState {
    long long ticks = 0;  // frames and idle polls, each one frame of time
    double extra_ms = 0;  // advance_clock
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

void fail_past_limit() {
    debug_output("headless: frame limit reached\n");
    set_error_code(3);
    end_program();
}

uint32_t read(const canvas::Surface& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) return 0;
    return s.px[static_cast<size_t>(y) * static_cast<size_t>(s.w) + static_cast<size_t>(x)];
}

// One frame of virtual time: the clock advances a frame, the frame limit is
// checked and the test's hook scripts the input for what comes next.
void tick(int& counter) {
    HeadlessState& s = hs();
    ++s.ticks;
    ++counter;
    if (counter > s.frame_limit) fail_past_limit();
    if (s.hook) {
        auto hook = s.hook;  // the hook may replace itself
        hook(s.frames);
    }
}

// A frame ends at once: its time has passed when it ends.
void end_frame() {
    tick(hs().frames);
    input::check_quit_keys();
}

// A poll that presents nothing (wait_mouse_click) is a frame's time as well.
void pump_events(int) { tick(hs().polls); }

// Input is scripted per frame: there is nothing to wait for.
void idle() {}

double clock_ms() {
    const HeadlessState& s = hs();
    return std::max(0.0, static_cast<double>(s.ticks) * 1000.0 / 60.0 + s.extra_ms);
}

void sleep_ms(double ms) { headless::advance_clock(ms); }

bool repaint_needed() { return false; }

// The frame on screen is present::last(), which tests read.
void present_frame(const canvas::Surface&) {}

void show_pointer(bool) {}

std::string read_clipboard() { return latin1_from_utf8(hs().clipboard); }

void write_clipboard(const std::string& text) { hs().clipboard = utf8_from_latin1(text); }

// The canvas draws graded polygons itself, so the headless "driver" offers
// every function, like any OpenGL driver of this century does.
bool gl_offers(const std::string&) { return true; }

// The capture keeps the most recent lines: when it reaches twice this many it
// drops the older half, so a long run can't grow it without bound.
constexpr size_t kKeptLines = 10000;

std::vector<std::string>& captured() {
    static std::vector<std::string> lines;
    return lines;
}

void keep_debug_line(const std::string& text) {
    auto& lines = captured();
    if (lines.size() >= 2 * kKeptLines)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kKeptLines));
    lines.push_back(text);
}

}  // namespace

namespace backend {

constinit const Backend kHeadless = {
    .open = nullptr,
    .close = nullptr,
    .pump_events = &pump_events,
    .timer_ms = &clock_ms,
    .sleep_ms = &sleep_ms,
    .repaint_needed = &repaint_needed,
    .present = &present_frame,
    .show_pointer = &show_pointer,
    .clipboard_text = &read_clipboard,
    .set_clipboard_text = &write_clipboard,
    .gl_offers = &gl_offers,
    .end_frame = &end_frame,
    .idle = &idle,
    .keep_debug_line = &keep_debug_line,
};

}  // namespace backend

namespace headless {

void reset(int w, int h) {
    HeadlessState& s = hs();
    s = HeadlessState{};
    backend::use(backend::kHeadless);
    canvas::resize(w, h);
    present::reset();
    pacing::reset();
    input::reset();
    canvas::reset_sprites();
    canvas::reset_fonts();
    clear_debug_lines();
    // Fixed answers, so no test depends on the machine's clock or language.
    headless_clear_query_overrides();
    set_time("2000-01-01 12:00:00");
    set_locale("en");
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

const std::vector<std::string>& debug_lines() { return captured(); }

void clear_debug_lines() { captured().clear(); }

std::string debug_text() {
    std::string all;
    for (const auto& l : captured()) all += l;
    return all;
}

}  // namespace headless
