// Golden images: what a test drew, compared pixel for pixel with
// tests/<dir>/golden/<name>.png.
//
// After an intended change of the look, regenerate the images with
//   CORVANE_UPDATE_GOLDEN=1 ./<layer>_tests --gtest_filter='*Golden*'
// and look at them before committing them. On a mismatch what was drawn is
// saved as <name>_actual.png in the test process's temp folder.
//
//   EXPECT_TRUE(golden::matches("widgets", "tab_two_pages"));
//   failure = golden::mismatch("dialogs", "keypad_abc", golden::Source::presented);
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless.h"
#include "support/source_files.h"
#include "support/temp_folder.h"

namespace golden {

// The canvas as it stands (after draw()), or the last frame show_frame presented
// (what a modal dialog's loop showed).
enum class Source { canvas, presented };

inline std::string relative_path_of(const std::string& dir, const std::string& name) {
    return "tests/" + dir + "/golden/" + name + ".png";
}
inline std::string path_of(const std::string& dir, const std::string& name) {
    return source_files::path(relative_path_of(dir, name));
}

// The image as 0xBBGGRR pixels; false when it cannot be read.
inline bool read_png(const std::string& path, int& w, int& h, std::vector<uint32_t>& px) {
    if (!canvas::read_png(path, w, h, px)) return false;
    for (uint32_t& p : px) p &= 0xFFFFFF;
    return true;
}

inline bool update_requested() {
    const char* v = std::getenv("CORVANE_UPDATE_GOLDEN");
    return v != nullptr && *v != '\0' && std::string(v) != "0";
}

// Compares the source with the golden image `name` of tests/<dir>/golden; with
// CORVANE_UPDATE_GOLDEN=1 writes it instead. Returns a failure message, or ""
// when the image matches (or was written). Usable inside a frame hook.
inline std::string mismatch(const std::string& dir, const std::string& name, Source source = Source::canvas) {
    const bool presented = source == Source::presented;
    const std::string golden = path_of(dir, name);
    if (update_requested()) {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        if (!headless::save_png(golden, presented) || !source_files::store(relative_path_of(dir, name)))
            return "could not write " + golden;
        std::printf("golden image written: %s\n", golden.c_str());
        return "";
    }
    int gw = 0, gh = 0;
    std::vector<uint32_t> px;
    if (!read_png(golden, gw, gh, px)) return "missing golden image " + golden + "; set CORVANE_UPDATE_GOLDEN=1";
    const int w = headless::canvas_width(), h = headless::canvas_height();
    if (gw != w || gh != h)
        return "golden image " + golden + " is " + std::to_string(gw) + "x" + std::to_string(gh) + ", the canvas " +
               std::to_string(w) + "x" + std::to_string(h);
    int differing = 0, fx = -1, fy = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The file holds red, green and blue only.
            const uint32_t got = (presented ? headless::presented_pixel(x, y) : headless::pixel(x, y)) & 0xFFFFFF;
            if (got != px[static_cast<size_t>(y) * w + x] && differing++ == 0) fx = x, fy = y;
        }
    if (differing == 0) return "";
    // Absolute: a file chooser under test has another current directory.
    const std::string actual = temp_folder::path(name + "_actual.png");
    headless::save_png(actual, presented);
    return std::to_string(differing) + " pixels differ from " + golden + ", the first at (" + std::to_string(fx) +
           ", " + std::to_string(fy) + "); what was drawn is in " + actual;
}

// Saves the canvas as <name>.png in the temp folder when its scope ends, only
// if the test has failed by then: a picture to look at, and no file left
// behind by a passing test.
//   const golden::SaveIfFailed picture("bold_print");
struct SaveIfFailed {
    explicit SaveIfFailed(std::string name) : name_(std::move(name)) {}
    SaveIfFailed(const SaveIfFailed&) = delete;
    SaveIfFailed& operator=(const SaveIfFailed&) = delete;
    ~SaveIfFailed() {
        if (!::testing::Test::HasFailure()) return;
        const std::string path = temp_folder::path(name_ + ".png");
        if (headless::save_png(path)) std::printf("what was drawn is in %s\n", path.c_str());
    }
    std::string name_;
};

inline ::testing::AssertionResult matches(const std::string& dir, const std::string& name,
                                          Source source = Source::canvas) {
    const std::string failure = mismatch(dir, name, source);
    if (failure.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failure;
}

}  // namespace golden
