// Comparing what a dialog showed with a golden image, pixel for pixel.
//
// After an intended change of the look, regenerate the images with
//   CORVANE_UPDATE_GOLDEN=1 ./dialogs_tests --gtest_filter='*Golden*'
// and look at them before committing them.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace dialog_golden {

inline std::string path_of(const std::string& name) {
    return std::string(CORVANE_SOURCE_DIR) + "/tests/dialogs/golden/" + name + ".png";
}

inline bool read_png(const std::string& path, int& w, int& h, std::vector<uint32_t>& px) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    px.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = rgb[3 * i] | (rgb[3 * i + 1] << 8) | (static_cast<uint32_t>(rgb[3 * i + 2]) << 16);
    return true;
}

// The last presented frame against the golden image `name`; with
// CORVANE_UPDATE_GOLDEN set, writes it instead. Returns a failure message or "".
inline std::string compare_presented(const std::string& name) {
    const std::string golden = path_of(name);
    if (std::getenv("CORVANE_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        return headless::save_png(golden, true) ? "" : "could not write " + golden;
    }
    int gw = 0, gh = 0;
    std::vector<uint32_t> px;
    if (!read_png(golden, gw, gh, px)) return "missing golden image " + golden + "; set CORVANE_UPDATE_GOLDEN=1";
    const int w = headless::canvas_width(), h = headless::canvas_height();
    if (gw != w || gh != h) return "golden image " + golden + " has another size";
    int differing = 0, fx = -1, fy = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (headless::presented_pixel(x, y) != px[static_cast<size_t>(y) * w + x] && differing++ == 0) fx = x, fy = y;
    if (differing == 0) return "";
    // Absolute: a file chooser under test has another current directory.
    const std::string actual = (std::filesystem::temp_directory_path() / (name + "_actual.png")).string();
    headless::save_png(actual, true);
    return std::to_string(differing) + " pixels differ, the first at (" + std::to_string(fx) + ", " +
           std::to_string(fy) + "); what was shown is in " + actual;
}

}  // namespace dialog_golden
