// Shared fixture for toolkit tests on the headless backend.
//
// Every test starts from a fresh canvas (320 x 240, black, clock 0, no input),
// the real font in slot 0 when Media/smalfont.png exists (else the built-in
// font takes the slot and the test goes on), an empty dialog stack, the global
// settings at their start values and the toolkit's runtime state fresh
// (tavix_reset). Derive from TavixTest and push a dialog of your own.
//
//   class MyTest : public TavixTest {};
//   TEST_F(MyTest, Clicks) {
//       Tavix_pushdialog(0, 0, 320, 240, 0);
//       Tavix_widget("lbl", "Hello", 0, 0);
//       frames(2);                 // sizes written in a frame count from the next
//       click_widget("lbl");       // press in one frame, release in the next
//       EXPECT_EQ(Tavix_get("lbl", "CLICKED"), 1);
//   }
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "support/rgba_png.h"
#include "support/source_files.h"
#include "support/tavix_reset.h"
#include "support/temp_folder.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"
#include "tavix/model/records.h"

class TavixTest : public ::testing::Test {
protected:
    void SetUp() override { tavix_test_reset(); }
    void TearDown() override {
        tavix_stack.reset_size(0);
        save_pictures_if_failed();
    }

    // Everything a test may rely on at its start; also usable mid-test, with
    // another canvas size when a test needs more room than 320 x 240.
    static void tavix_test_reset(int canvas_w = 320, int canvas_h = 240) {
        reset_tavix(canvas_w, canvas_h);
        load_font(font_path(), 0);  // falls back to the built-in font by itself
        set_font(0);
    }

    static std::string font_path() { return source_files::path("Media/smalfont.png"); }

    // One turn of a main loop: the whole stack shown, then the frame presented
    // (the clock advances by 1000/60 ms, the canvas starts the next frame black).
    static void frame() {
        Tavix_show(0);
        show_frame();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Shows the stack without presenting, so the canvas still holds what the
    // show drew (for pixel checks and PNGs).
    static void draw() { Tavix_show(0); }

    // A whole click at (x, y): pressed in one frame, released in the next. The
    // release frame is the one in which handlers see the click (b1 = 1).
    static void click(int x, int y) {
        headless::mouse(x, y, true);
        frame();
        headless::mouse(x, y, false);
        frame();
    }
    // Press and release without presenting the release frame: after this the
    // widgets' CLICKED of the release frame can be read before the next show.
    static void press(int x, int y) {
        headless::mouse(x, y, true);
        frame();
    }
    static void release(int x, int y) {
        headless::mouse(x, y, false);
        frame();
    }
    // Clicks the middle of a widget of the top dialog as laid out in the last
    // frame (its XPOS/YPOS/WIDTH/HEIGHT). Run frames(2) after creating widgets.
    static void click_widget(const std::string& id, int dx = -1, int dy = -1) {
        int x = static_cast<int>(Tavix_get(id, "XPOS"));
        int y = static_cast<int>(Tavix_get(id, "YPOS"));
        int w = static_cast<int>(Tavix_get(id, "WIDTH"));
        int h = static_cast<int>(Tavix_get(id, "HEIGHT"));
        click(x + (dx < 0 ? w / 2 : dx), y + (dy < 0 ? h / 2 : dy));
    }
    // Moves the pointer with the button held, one frame per step, from (x0, y0)
    // to (x1, y1), then releases it there: a drag.
    static void drag(int x0, int y0, int x1, int y1, int steps = 4) {
        headless::mouse(x0, y0, true);
        frame();
        for (int i = 1; i <= steps; ++i) {
            headless::mouse(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, true);
            frame();
        }
        headless::mouse(x1, y1, false);
        frame();
    }

    // The canvas pixel (0xBBGGRR) at (dx, dy) inside a widget of the top dialog
    // as laid out in the last frame; draw() first, so the canvas holds the show.
    static int widget_pixel(const std::string& id, int dx, int dy) {
        return static_cast<int>(headless::pixel(int_from_double(Tavix_get(id, "XPOS")) + dx,
                                                int_from_double(Tavix_get(id, "YPOS")) + dy));
    }

    // Keeps the canvas (or the last presented frame) as it is now; if the test
    // fails it is saved as `name` in the test process's temp folder, to look
    // at what the test drew. A passing test writes nothing.
    void save(const std::string& name, bool presented = false) {
        Picture p{name, headless::canvas_width(), headless::canvas_height(), {}};
        p.px.reserve(static_cast<size_t>(p.w) * static_cast<size_t>(p.h));
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                p.px.push_back(0xFF000000u |
                               ((presented ? headless::presented_pixel(x, y) : headless::pixel(x, y)) & 0xFFFFFFu));
        pictures_.push_back(std::move(p));
    }

private:
    struct Picture {
        std::string name;
        int w, h;
        std::vector<uint32_t> px;  // 0xAABBGGRR
    };
    std::vector<Picture> pictures_;

    void save_pictures_if_failed() {
        if (HasFailure())
            for (const Picture& p : pictures_) {
                const std::string path = temp_folder::path(p.name);
                if (test_png::write_rgba(path, p.w, p.h, p.px)) std::printf("what was drawn is in %s\n", path.c_str());
            }
        pictures_.clear();
    }
};
