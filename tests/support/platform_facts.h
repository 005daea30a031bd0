// What the file tests may take for granted on the system they run on, in one
// table per build, and the few file-system steps the tests take themselves.
// A test that needs something a system lacks skips with the reason given here.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <stdlib.h>
#endif

namespace platform_facts {

struct Facts {
    const char* name;             // query_platform("")
    const char* locale_from_env;  // nullptr: LC_ALL, LC_MESSAGES, LANG decide the language; else why not
    const char* root;             // the root folder as current_dir() spells it
    const char* folder_under_root;  // an existing folder right under the root
    const char* no_links;         // why links can't be made here; nullptr: they can
    const char* no_file_modes;    // why new files have no POSIX permission bits; nullptr: they have
    const char* illegal_name;     // a file name the system refuses; nullptr: any byte but "/" and 0 goes
    const char* cwd_pinned;       // why the current folder can't be removed; nullptr: it can
    const char* no_fd_listing;    // why a process can't list its open files; nullptr: /proc/self/fd
};

#ifdef _WIN32
inline constexpr Facts kFacts{"WIN32", "Windows takes the language from the user's settings",
                              "C:/", "C:/windows", "links need rights an ordinary Windows user lacks",
                              "Windows keeps access lists, not permission bits", "a|b.txt",
                              "Windows refuses to remove a process's current folder",
                              "Windows has no /proc/self/fd to see open files"};
#else
inline constexpr Facts kFacts{"LINUX", nullptr, "/", "/tmp", nullptr, nullptr, nullptr, nullptr, nullptr};
#endif

// A path as the platform's texts spell it: Latin-1 bytes, "/" separators; ""
// when a character lies beyond Latin-1. On Windows each UTF-16 unit up to 0xFF
// is the byte of the same number, as the platform maps names (generic_string()
// would give UTF-8 there, so a user's temp folder named "J\xF6rg" would lead
// nowhere).
inline std::string latin1_path(const std::filesystem::path& p) {
#ifdef _WIN32
    std::string s;
    for (const wchar_t c : p.generic_wstring()) {
        if (static_cast<unsigned>(c) > 0xFF) return std::string();
        s.push_back(static_cast<char>(c));
    }
    return s;
#else
    return p.generic_string();
#endif
}

// A new empty folder in the system's temporary folder, spelled as the
// platform spells it (latin1_path), no trailing "/"; "" when none could be
// made or the temporary folder has no such spelling.
inline std::string make_temp_dir(const std::string& prefix) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec || latin1_path(base).empty()) return std::string();
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path p = base / (prefix + std::to_string(rd()));
        if (std::filesystem::create_directory(p, ec) && !ec) return latin1_path(p);
    }
    return std::string();
}

inline bool make_dir(const std::string& path) {
    std::error_code ec;
    return std::filesystem::create_directory(path, ec) && !ec;
}

// A symbolic link; false where links can't be made (see kFacts.no_links).
inline bool make_link(const std::string& target, const std::string& link, bool to_dir = false) {
    std::error_code ec;
    if (to_dir)
        std::filesystem::create_directory_symlink(target, link, ec);
    else
        std::filesystem::create_symlink(target, link, ec);
    return !ec;
}

// A Latin-1 path as the system's file functions take it: on Windows each byte
// becomes the UTF-16 unit of the same number, as the platform maps names.
inline std::filesystem::path native_path(const std::string& latin1) {
#ifdef _WIN32
    std::wstring w;
    for (unsigned char c : latin1) w.push_back(static_cast<wchar_t>(c));
    return std::filesystem::path(w);
#else
    return std::filesystem::path(latin1);
#endif
}

// Sets (or, with nullptr, removes) an environment variable.
inline void set_env(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value ? value : "");
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

}  // namespace platform_facts
