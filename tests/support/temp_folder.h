// The folder of this test process for every file its tests make: made in the
// system's temporary folder at first use, under a name no other process has,
// so the same test executable run twice at once (two ctest entries, two test
// runs on one machine, two Wine processes sharing one prefix's temp folder)
// never reads a file the other is writing or has just removed. The test main
// removes it when the whole run passed and names it when a test failed, so
// what the failing tests left (pictures of what they drew) can be looked at.
//
//   const std::string png = temp_folder::path("font_cells_8.png");
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/platform_facts.h"

namespace temp_folder {

namespace detail {
inline std::string& made() {
    static std::string folder;
    return folder;
}
}  // namespace detail

// The folder, "/" separators, no trailing "/"; made at the first call.
inline const std::string& dir() {
    std::string& folder = detail::made();
    if (folder.empty()) {
        folder = platform_facts::make_temp_dir("corvane_test_");
        if (folder.empty()) {
            std::fprintf(stderr, "no folder could be made in the system's temporary folder\n");
            std::abort();
        }
    }
    return folder;
}

inline std::string path(const std::string& name) { return dir() + "/" + name; }

// At the end of the run: gone when every test passed, named otherwise.
inline void finish(bool passed) {
    std::string& folder = detail::made();
    if (folder.empty()) return;
    if (passed) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        folder.clear();
    } else {
        std::printf("The files the tests made are in %s\n", folder.c_str());
    }
}

}  // namespace temp_folder
