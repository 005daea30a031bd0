// The backends: the window backend of the build (platform/sdl/ or
// platform/win32/) and the headless one (platform/headless.cpp). Internal to the
// platform.
#pragma once

#include <string>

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
