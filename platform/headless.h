// Headless backend control, for tests: no window; the same canvas as the window
// backend; scripted pointer, buttons, keys and typed text; a virtual clock that
// show_frame advances by 1000/60 ms; a per-frame hook through which a test drives
// the nested loops of modal dialogs; captured debug lines; a count of the frames
// that were presented.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace headless {

// Fresh state: canvas w x h cleared to black, clock 0, no input, no debug lines,
// the build's platform name ("LINUX" or "WIN32"), TIME "2000-01-01 12:00:00",
// LOCALE "en", sprites freed, font slot 0 = built-in font and selected, frame
// hook removed, error code 0, clipboard empty.
void reset(int w = 320, int h = 240);

void set_mouse(int x, int y);
void set_buttons(bool left, bool right = false);
// Convenience: moves and sets the left button in one call.
void mouse(int x, int y, bool left);
void set_key(int scancode, bool down);
// Queues Latin-1 bytes as typed characters (the queue keeps at most 16).
void type_text(const std::string& bytes);
// Queues a press of the key in the input stream, after what was typed before,
// with Shift and left Ctrl as set_key holds them now. The key's held state is
// left as it is (set_key holds or releases it).
void press_key(int scancode);

// The clipboard, as the system holds it for every program: UTF-8 text. Empty
// after reset. clipboard_text() and set_clipboard_text() convert from and to it
// as the window backend does.
void set_clipboard(const std::string& utf8);
std::string clipboard();

// Called at the end of every show_frame (after the clock advanced), with the
// number of frames shown since reset. Scripts input for the next frame.
void set_frame_hook(std::function<void(int frame)> hook);
// show_frame past this many frames since reset ends the program with code 3, so
// a test that never leaves a modal loop fails instead of hanging (default 100000).
void set_frame_limit(int frames);
int frames_shown();
// Of those frames, how many went to the screen: show_frame presents a frame
// only when it differs from the one presented before it (the first always).
long long frames_presented();

void set_platform_name(const std::string& name);
void set_time(const std::string& time);  // "" makes query_platform("TIME") return ""
void set_locale(const std::string& code);
void advance_clock(double ms);

const std::vector<std::string>& debug_lines();
void clear_debug_lines();
// The texts written through debug_output since the last clear, concatenated.
std::string debug_text();

// The canvas as it stands now (before show_frame clears it): 0xBBGGRR.
uint32_t pixel(int x, int y);
int canvas_width();
int canvas_height();
// The last frame presented by show_frame (what the user saw).
uint32_t presented_pixel(int x, int y);
bool save_png(const std::string& path, bool presented = false);

// Whether the program last asked for the system mouse pointer to be shown.
bool system_pointer_shown();

}  // namespace headless
