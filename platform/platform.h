// The platform layer: window and frame loop, software drawing, sprites, bitmap
// fonts, input, time, files, system queries and debug output. Positions are
// client-area pixels, origin top-left, y down; colours are 0xBBGGRR.
//
// Every drawing operation writes one software canvas of 32-bit pixels (the client
// area). The window backend presents that canvas; the headless backend
// (platform/headless.h) lets tests read it, so tests see the pixels a user sees.
#pragma once

#include <cstdint>
#include <string>

#include "platform/list.h"
#include "platform/text.h"

// ---- Window and frame loop -------------------------------------------------
// Polls keyboard and mouse, handles window messages, presents the frame, holds
// at most the configured frame rate and starts the next frame cleared (black),
// blending off, viewport reset. ESC, the left Alt key with F4 and closing the
// window end the program here with exit code 0.
void show_frame();
// Returns when any key, mouse button or mouse movement changes, or after a short
// wait (about a frame); ESC ends the program inside it. Does not present.
void idle_until_input();
// Returns after a whole click: all buttons up, one pressed, all released.
void wait_mouse_click();
// Records why the program ends: 9 index out of range, 7 out of memory.
void set_error_code(int code);
// Never return. end_program exits with the recorded error code (0 when none);
// end_program_normally records 0 first.
[[noreturn]] void end_program();
[[noreturn]] void end_program_normally();
// A fatal check's end: the line (with its line feed) goes to the debug output
// and to the error stream, then the program ends with the code.
[[noreturn]] void platform_fatal(const std::string& line, int code);

// ---- 2-D drawing ------------------------------------------------------------
// The colour 0x8000FF is drawn with alpha 0 by draw_rect and draw_line: invisible
// while blending is on, an ordinary colour while it is off.
void draw_rect(int x, int y, int w, int h, int colour);      // negative w/h extend left/up
void draw_line(int x1, int y1, int x2, int y2, int colour);  // both end points included
// Untextured triangle strip (poly_begin(-1, 2)), colours interpolated.
void poly_begin(int texture, int mode);
void poly_vertex(double x, double y, double u, double v, int colour);
void poly_end();
// a < 0: translucent with alpha |a|; a > 0: additive with alpha a; 0: off. |a| > 1 counts as 1.
void set_alpha_mode(double a);
// Clips later drawing to the box and moves the origin to (x, y); w or h <= 0:
// the whole screen, origin top-left.
void set_viewport(int x, int y, int w, int h);
void screen_size(int& w, int& h);
// The boxes share a pixel. A box spans x .. x+w-1 (x alone for w = 0, x+w+1 .. x
// for w < 0), likewise in y.
bool boxes_overlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

// ---- Sprites: numbered slots 0 .. PLATFORM_SPRITE_SLOTS-1 ---------------------
constexpr int PLATFORM_SPRITE_SLOTS = 1024;
bool load_sprite(int slot, const std::string& png_path);    // false: slot left empty
void draw_sprite(int slot, int x, int y);                   // own size, alpha-blended
void stretch_sprite(int slot, int x, int y, int w, int h);  // scaled to w x h
void sprite_size(int slot, int& w, int& h);                 // 0 x 0 for an empty slot
// Copies the screen area into the slot; w and h 0 release the slot.
void grab_sprite(int slot, int x, int y, int w, int h);
int free_sprite_slot();  // highest free slot, -1 none

// ---- Bitmap fonts: 32 slots, images of 16 columns of character cells ----------
// Loads a PNG into the slot; when it cannot be read, the built-in font takes the
// slot and the result is false.
bool load_font(const std::string& png_path, int slot);
void set_font(int slot);
// Prints with the top-left of the first cell at (x, y); kerning != 0 advances by
// each glyph's own width, 0 by the cell width. Every byte is a glyph.
void print_text(const std::string& t, double x, double y, int kerning);
int text_width(const std::string& t, int kerning);
void font_size(int& w, int& h);
void font_size_double(double& w, double& h);

// ---- Mouse and keyboard --------------------------------------------------------
// Pointer and buttons now; the pointer clamped to 0..width, 0..height.
void read_mouse_state(int& x, int& y, int& left, int& right);
// Axis 3: whether the left button is held now (1/0). Other axes read 0.
int read_mouse_axis(int axis);
void show_system_pointer(int show);
// Keys by keyboard scan code, named in platform/keys.h: whether the key was
// down at the last poll.
int key_down(int scancode);
// The input stream: typed characters and presses of the editing keys
// (editing_key_press in platform/keys.h) wait in one queue in the order the
// user made them, however many arrive between two frames; at most 16
// characters and 16 key presses wait. Every backend feeds it (the window
// backends and the headless one). A reader takes strokes from the front only,
// so a key pressed after a character acts after it. key_down still tells which
// keys are held, for repeating them.
//
// The typed character at the front as a one-byte Latin-1 text; "" when nothing
// waits or a key press is at the front. Return arrives as 0x0A; Backspace and
// Tab arrive as key presses (a script may still type the bytes 0x08 and 0x09).
std::string read_typed_char();
// Takes the key press at the front: its scan code, and in `shift` and `ctrl`
// whether a Shift key and the left Ctrl key were held with it. 0 (nothing
// taken) when the front is a typed character or nothing waits.
int read_key_press(int& shift, int& ctrl);
// 1 when a key press waits anywhere in the stream.
int key_press_waiting();
// Empties the stream: what was typed is not meant for whoever listens next.
void drop_input();

// ---- Clipboard -----------------------------------------------------------------
// The system clipboard's text as Latin-1; characters beyond Latin-1 are dropped.
// "" when it holds no text.
std::string clipboard_text();
// Puts the Latin-1 text on the system clipboard, where other programs read it
// in their own encoding.
void set_clipboard_text(const std::string& text);

// ---- Time ----------------------------------------------------------------------
double timer_ms();  // since start, never negative

// ---- Files and directories ("/" separators) ------------------------------------
std::string current_dir();                     // with a trailing "/"
int set_current_dir(const std::string& path);  // 1 done, 0 failed
// When no text of ours names the current directory (a name beyond Latin-1, a
// folder removed while current), makes the nearest directory above it that
// has one current, at worst the root. Returns current_dir() then.
std::string enter_named_dir();
// The current directory as the system itself holds it: enter() makes it
// current again even when no text of ours names it. Held until destroyed.
// Where no hold could be made or it can't be entered, enter() takes the
// directory's path instead, when it had one.
class HeldDir {
public:
    HeldDir();
    ~HeldDir();
    HeldDir(const HeldDir&) = delete;
    HeldDir& operator=(const HeldDir&) = delete;
    int enter() const;  // 1 done, 0 failed

private:
    std::intptr_t hold_;
    std::string path_;
};
// Lists the current directory: every sub-directory ("." and ".." included) first,
// then every file matching the pattern (";"-separated "*"/"?" patterns), each
// group sorted by name without regard to case. Returns the total count.
int read_directory(const std::string& pattern, List<std::string>& names, int& num_dirs, int& num_files);
bool file_exists(const std::string& path);  // an existing non-directory
// Channels 0..15, all of them the application's: the platform and the toolkit
// open none. Mode 0: write (create or truncate), 1: read, 2: create a new file
// exclusively (fails when anything exists at path).
bool file_open(int channel, const std::string& path, int mode);
void file_close(int channel);
bool file_remove(const std::string& path);
// Creates an empty file where nothing exists at path (mode 2 of file_open),
// through a handle of its own that it closes again: no channel is touched.
// False when the file cannot be created.
bool file_create_new(const std::string& path);

// ---- System queries and debug ----------------------------------------------------
// Key without case: "" the platform name ("LINUX" here, "WIN32" on Windows);
// "GLEXT:<name>" "1"/"0"; "TIME" local time "YYYY-MM-DD hh:mm:ss"; "LOCALE" the
// user's two-letter language code; any other key "NO_DATA".
std::string query_platform(const std::string& key);
// One line to an attached debugger (nothing without one; tests capture it).
void debug_output(const std::string& t);
