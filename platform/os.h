// The operating system beneath the platform's shared units: folders, files,
// local time, the user's language, the debugger, the error stream and the
// process's end. One implementation per
// system (platform/posix/, platform/win32/). Paths are Latin-1 byte texts with
// "/" separators both ways. Not for the toolkit or the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace os {

// Makes the running executable's folder the current one. The folder is
// entered by the system's own form of its path, so a name that no text of ours
// can hold is no obstacle (current_dir() then reads "").
enum class ProgramFolder { entered, unknown, refused };
ProgramFolder enter_program_folder();

// The current folder with a trailing "/"; "" when it cannot be read or has no
// path in our texts.
std::string current_dir();
bool set_current_dir(const std::string& path);

// When the current folder has no path in our texts (a name beyond Latin-1, a
// folder removed while current), makes the nearest folder above it that has
// one current, at worst the root. Returns current_dir() then; "" only when no
// such folder could be entered.
std::string enter_named_dir();

// The current folder as the system itself holds it, so that it can be made
// current again even when no text of ours names it: -1 when it can't be held.
// Each hold is released once.
using DirHold = std::intptr_t;
DirHold hold_current_dir();
bool enter_held_dir(DirHold hold);
void release_dir_hold(DirHold hold);

struct DirEntry {
    std::string name;
    bool is_dir = false;
};
// Every entry of the current folder, "." and ".." included, in no particular
// order; a link counts as what it leads to, one leading nowhere is left out.
std::vector<DirEntry> list_current_dir();

// An existing non-directory; a link counts as what it leads to, so one leading
// nowhere is no file.
bool is_file(const std::string& path);

// Open files as handles; -1 when the file cannot be opened. Mode 0: write
// (create or truncate), 1: read, 2: create a new file exclusively.
using FileHandle = std::intptr_t;
FileHandle open_file(const std::string& path, int mode);
void close_file(FileHandle f);
bool remove_file(const std::string& path);
// A whole file's bytes; false when it cannot be read or holds more than max_bytes.
bool read_file(const std::string& path, std::vector<unsigned char>& bytes, size_t max_bytes);
bool write_file(const std::string& path, const void* data, size_t size);

// The local date and time as "YYYY-MM-DD hh:mm:ss"; "" when unknown.
std::string local_time_text();
// The user's locale as the system names it ("de_DE.UTF-8", "de-DE"); "" when none.
std::string user_locale_name();

bool debugger_attached();
// Hands the text to the attached debugger as it is.
void debugger_write(const std::string& text);

// Writes the bytes to the standard error stream at once, past every buffer, so
// they stand even when the process ends right after; what cannot be written is
// dropped.
void write_stderr(const std::string& text);
// Ends the process with the code at once: no exit handlers, no destructors, no
// flushing of streams.
[[noreturn]] void exit_now(int code);

}  // namespace os
