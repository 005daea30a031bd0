// The backend contract: the few things a window system does for the platform,
// as one table of functions per backend. There are three: SDL (platform/sdl/,
// the Linux build's window), Win32 (platform/win32/, the Windows build's) and
// headless (platform/headless.cpp: no window, for tests and tools). Everything
// above the backends reaches them through the current table only; the steps all
// of them share (starting a window, the frame's end, pumping events) are
// written once in backend.cpp around it. Internal to the platform.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace backend {

// A window backend fills in every entry from open to gl_offers (the compiler
// names one left out) and leaves out the last three. Each entry runs on the
// program's one thread.
struct Backend {
    // Opens a window whose client area is w x h pixels (the canvas already has
    // that size), readies presenting into it and starts the clock. False, with
    // the reason on stderr, when no window can be had.
    bool (*open)(int w, int h);
    // Releases the window; called once, as the program ends.
    void (*close)();

    // Handles the events that came since the last call, waiting up to wait_ms
    // for the first one when wait_ms > 0: hands the pointer, buttons, keys and
    // typed text to the input state (input.h) and ends the program when the
    // window is closed. pump() settles the input before and checks the quit
    // keys after.
    void (*pump_events)(int wait_ms);
    // Milliseconds on a steady clock, 0 when the window opened.
    double (*timer_ms)();
    void (*sleep_ms)(double ms);

    // Whether the window system lost or damaged the frame on screen (exposed,
    // restored, resized, the renderer's context lost) since the last present.
    bool (*repaint_needed)();
    // Uploads the frame (the canvas's size) and shows it in the window.
    void (*present)(const canvas::Surface& frame);
    // Shows or hides the system's mouse pointer over the window.
    void (*show_pointer)(bool show);

    // The system clipboard as Latin-1 text, converted from and to the system's
    // own encoding.
    std::string (*clipboard_text)();
    void (*set_clipboard_text)(const std::string& latin1);

    // Whether the graphics driver offers an OpenGL function or extension
    // (query_platform("GLEXT:<name>"); glext.h judges it).
    bool (*gl_offers)(const std::string& name);

    // Only for a backend whose clock and input are not real ones (headless):
    // Ends a presented frame. Null: pacing.h waits on timer_ms and sleep_ms
    // until the next frame is due, then pump() handles the events.
    void (*end_frame)() = nullptr;
    // Waits for the user's next move. Null: pump() waits a little over a frame.
    void (*idle)() = nullptr;
    // Keeps a debug line for tests to read. Null: only a debugger sees it.
    void (*keep_debug_line)(const std::string& text) = nullptr;
};

// The window backend this build has: SDL on Linux, Win32 on Windows.
extern const Backend kWindow;
extern const Backend kHeadless;

// The backend everything talks to: headless until a window started.
const Backend& current();
// Makes `b` current as it is (headless::reset; a test's own backend).
void use(const Backend& b);

// Starts `b` with the program's client size: sizes the canvas, opens the
// window, makes `b` current, resets input, pacing and the frame on screen and
// presents the black canvas at once. False when no window opened.
bool start(const Backend& b);
// One poll of `b`'s events: input::settle(), pump_events(wait_ms), then the
// quit keys (ESC, left Alt with F4) end the program.
void pump(const Backend& b, int wait_ms);
// Closes the current backend's window as the program ends; headless is current
// afterwards, so nothing reaches the window once it is gone.
void close();

}  // namespace backend
