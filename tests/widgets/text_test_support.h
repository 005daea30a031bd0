// Helpers for the text field, focus and tab bar tests: a fixture with one
// dialog, key taps and typing on the virtual clock, and golden images.
#pragma once

#include <string>

#include "platform/keys.h"
#include "support/golden.h"
#include "support/tavix_test.h"
#include "tavix/widgets/widgets.h"

class TextWidgetTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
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

// Compares the canvas with tests/widgets/golden/<name>.png (see support/golden.h).
inline ::testing::AssertionResult matches_golden(const std::string& name) { return golden::matches("widgets", name); }
