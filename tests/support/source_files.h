// The source tree's files that tests read (the font, the golden images), by a
// path the platform's Latin-1 texts can spell.
//
// On Linux that is the file in the source folder: a path is bytes there. On
// Windows the folder's name comes as UTF-8 and the platform spells a path one
// UTF-16 unit a byte, so a clone under a folder named beyond Latin-1 ("Łódź")
// has no such path; the file is then reached through its wide path and copied
// into the test process's temp folder, and that copy is what the tests read.
//
//   load_font(source_files::path("Media/smalfont.png"), 0);
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "support/temp_folder.h"

#ifndef CORVANE_SOURCE_DIR
#define CORVANE_SOURCE_DIR "."
#endif

namespace source_files {

#ifdef _WIN32
namespace detail {
inline std::wstring wide_source_dir() {
    const std::string utf8 = CORVANE_SOURCE_DIR;
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

// The source folder in the platform's spelling; "" when it has none.
inline const std::string& latin1_source_dir() {
    static const std::string dir = [] {
        std::string s;
        for (wchar_t c : wide_source_dir()) {
            if (c > 0xFF) return std::string();
            s.push_back(static_cast<char>(c));
        }
        return s;
    }();
    return dir;
}

inline std::filesystem::path source_file(const std::string& relative) {
    return std::filesystem::path(wide_source_dir()) / std::filesystem::path(relative);
}
}  // namespace detail
#endif

// The file `relative` (with "/" separators) of the source tree.
inline std::string path(const std::string& relative) {
#ifdef _WIN32
    if (detail::latin1_source_dir().empty()) {
        const std::string copy = temp_folder::path("source/" + relative);
        std::error_code ec;
        if (!std::filesystem::exists(copy, ec)) {
            std::filesystem::create_directories(std::filesystem::path(copy).parent_path(), ec);
            // A file that isn't there is missing from the copy too, as the caller expects.
            std::filesystem::copy_file(detail::source_file(relative), copy, ec);
        }
        return copy;
    }
    return detail::latin1_source_dir() + "/" + relative;
#else
    return std::string(CORVANE_SOURCE_DIR) + "/" + relative;
#endif
}

// After `path(relative)` was written (a golden image made anew): the source
// tree's file becomes what was written, where the tests wrote a copy.
inline bool store(const std::string& relative) {
#ifdef _WIN32
    if (detail::latin1_source_dir().empty()) {
        std::error_code ec;
        std::filesystem::create_directories(detail::source_file(relative).parent_path(), ec);
        return std::filesystem::copy_file(path(relative), detail::source_file(relative),
                                          std::filesystem::copy_options::overwrite_existing, ec);
    }
#endif
    (void)relative;
    return true;
}

}  // namespace source_files
