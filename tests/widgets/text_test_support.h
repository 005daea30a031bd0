// Helpers for the text field, focus and tab bar tests: a fixture with one
// dialog, key taps and typing on the virtual clock, and golden images.
#pragma once

#include <png.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/tavix_test.h"
#include "tavix/widgets/widgets.h"

class TextWidgetTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        tavix_reset_key_repeat();
        Tavix_pushdialog(0, 0, 320, 240, 0);
    }

    static int at(const std::string& id, const char* what) { return int_from_double(Tavix_get(id, what)); }
    static std::string text(const std::string& id) { return Tavix_get_Str(id, "TEXT"); }
    static std::string focus() { return Tavix_get_Str("", "FOCUS"); }
    static int cell_w() {
        int w = 0, h = 0;
        font_size(w, h);
        return w;
    }
    static int cell_h() {
        int w = 0, h = 0;
        font_size(w, h);
        return h;
    }

    // Keys held down together for one frame, then all released for one frame.
    static void tap(std::initializer_list<int> keys) {
        for (int k : keys) headless::set_key(k, true);
        frame();
        for (int k : keys) headless::set_key(k, false);
        frame();
    }
    // Typed characters arrive one per frame.
    static void type(const std::string& bytes) {
        headless::type_text(bytes);
        frames(static_cast<int>(bytes.size()) + 1);
    }
    // Gives the field the focus the way a caller does and puts the selection.
    static void focus_with_selection(const std::string& id, int selstart, int selend) {
        Tavix_setfocus(id);
        Tavix_set(id, "SELSTART", std::to_string(selstart));
        Tavix_set(id, "SELEND", std::to_string(selend));
        frame();  // drawn once, so the caret position is known
    }
};

// Scan codes the tests press.
enum Key : int {
    kBackspace = 14, kTab = 15, kCtrl = 29, kShift = 42, kC = 46, kV = 47, kHome = 199, kUp = 200,
    kLeft = 203, kRight = 205, kEnd = 207, kDown = 208, kDelete = 211
};

// Compares the canvas with tests/widgets/golden/<name>.png pixel by pixel. With
// CORVANE_UPDATE_GOLDEN set the canvas becomes the new golden image instead.
// The canvas is also saved as <name>.png in the working directory to look at.
inline ::testing::AssertionResult matches_golden(const std::string& name) {
    const std::string golden = std::string(CORVANE_SOURCE_DIR) + "/tests/widgets/golden/" + name + ".png";
    const std::string actual = name + ".png";
    if (!headless::save_png(actual)) return ::testing::AssertionFailure() << "cannot write " << actual;
    if (std::getenv("CORVANE_UPDATE_GOLDEN") != nullptr) {
        if (!headless::save_png(golden)) return ::testing::AssertionFailure() << "cannot write " << golden;
        return ::testing::AssertionSuccess();
    }
    auto load = [](const std::string& path, png_image& img, std::vector<png_byte>& px) {
        img = {};
        img.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
        img.format = PNG_FORMAT_RGB;
        px.resize(PNG_IMAGE_SIZE(img));
        return png_image_finish_read(&img, nullptr, px.data(), 0, nullptr) != 0;
    };
    png_image gi, ai;
    std::vector<png_byte> gpx, apx;
    if (!load(golden, gi, gpx))
        return ::testing::AssertionFailure() << "no golden image " << golden << " (set CORVANE_UPDATE_GOLDEN=1)";
    if (!load(actual, ai, apx)) return ::testing::AssertionFailure() << "cannot read " << actual;
    if (gi.width != ai.width || gi.height != ai.height)
        return ::testing::AssertionFailure() << "size " << ai.width << "x" << ai.height << " instead of " << gi.width
                                             << "x" << gi.height;
    int differing = 0, first = -1;
    for (size_t i = 0; i < gpx.size(); i += 3) {
        if (gpx[i] != apx[i] || gpx[i + 1] != apx[i + 1] || gpx[i + 2] != apx[i + 2]) {
            if (first < 0) first = static_cast<int>(i / 3);
            ++differing;
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ from " << golden << ", first at ("
                                         << first % static_cast<int>(gi.width) << ", "
                                         << first / static_cast<int>(gi.width) << "); see " << actual;
}
