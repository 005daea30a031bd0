// Driving modal dialogs in tests. A modal dialog runs its own loop inside the
// call under test, so the test scripts its input ahead: a queue of steps, one
// tried at the end of every presented frame (the headless frame hook). A step
// that is not ready (its dialog not open yet, its widget not there) waits and
// is tried again after the next frame.
//
//   DialogScript s;
//   s.click("b7").click("btOK");            // in the dialog two deep on the stack
//   s.install();
//   std::string r = Tavix_inputdlg_Str("", 0, 0, 1, 1);
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"
#include "support/tavix_test.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"

class DialogScript {
public:
    using Step = std::function<bool()>;

    // depth: the stack size at which click steps act (the modal dialog's level).
    explicit DialogScript(int depth = 2) : depth_(depth) {}
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // Every frame the hook tries the first step; a step that returns true is done.
    void install() {
        headless::set_frame_limit(headless::frames_shown() + 4000);
        headless::set_frame_hook([this](int) {
            if (!steps_.empty() && steps_.front()()) steps_.pop_front();
        });
    }
    bool finished() const { return steps_.empty(); }

    DialogScript& at_depth(int depth) {
        steps_.push_back([this, depth] {
            depth_ = depth;
            return true;
        });
        return *this;
    }
    // Press in one frame, release in the next, at the middle of the widget (or
    // at dx, dy inside it) as the last show laid it out.
    DialogScript& click(const std::string& id, int dx = -1, int dy = -1) {
        steps_.push_back([this, id, dx, dy] {
            if (!ready(id)) return false;
            x_ = static_cast<int>(Tavix_get(id, "XPOS")) + (dx < 0 ? static_cast<int>(Tavix_get(id, "WIDTH")) / 2 : dx);
            y_ = static_cast<int>(Tavix_get(id, "YPOS")) + (dy < 0 ? static_cast<int>(Tavix_get(id, "HEIGHT")) / 2 : dy);
            headless::mouse(x_, y_, true);
            return true;
        });
        return release();
    }
    // Keypad keys: one click per byte on the key "b" + byte.
    DialogScript& keys(const std::string& bytes) {
        for (char c : bytes) click(std::string("b") + c);
        return *this;
    }
    // A row of a list (the pop-up list's rows included).
    DialogScript& click_row(const std::string& list_id, int row) {
        steps_.push_back([this, list_id, row] {
            if (!ready(list_id)) return false;
            press_row(list_id, row);
            return true;
        });
        return release();
    }
    // The row of the list that shows `item` (first match, split rule).
    DialogScript& click_item(const std::string& list_id, const std::string& item) {
        steps_.push_back([this, list_id, item] {
            if (!ready(list_id)) return false;
            List<std::string> items;
            const int n = string_split(Tavix_get_Str(list_id, "TEXT"), items, "|", 1);
            int row = -1;
            for (int i = 0; i < n && row < 0; ++i)
                if (items[i] == item) row = i;
            EXPECT_GE(row, 0) << "no item " << item << " in " << list_id;
            press_row(list_id, row - static_cast<int>(Tavix_get(list_id, "SCROLL")));
            return true;
        });
        return release();
    }
    // Holds the button on the widget at fraction f0 of its width and drags to f1.
    DialogScript& drag(const std::string& id, double f0, double f1, int steps = 3) {
        auto pos = [](const std::string& wid, double f) {
            return static_cast<int>(Tavix_get(wid, "XPOS") + f * Tavix_get(wid, "WIDTH"));
        };
        steps_.push_back([this, id, f0, pos] {
            if (!ready(id)) return false;
            x_ = pos(id, f0);
            y_ = static_cast<int>(Tavix_get(id, "YPOS") + Tavix_get(id, "HEIGHT") / 2);
            headless::mouse(x_, y_, true);
            return true;
        });
        for (int i = 1; i <= steps; ++i) {
            steps_.push_back([this, id, f0, f1, i, steps, pos] {
                x_ = pos(id, f0 + (f1 - f0) * i / steps);
                headless::mouse(x_, y_, true);
                return true;
            });
        }
        return release();
    }
    DialogScript& release() {
        steps_.push_back([this] {
            headless::mouse(x_, y_, false);
            return true;
        });
        return *this;
    }
    DialogScript& wait(int frames) {
        for (int i = 0; i < frames; ++i) steps_.push_back([] { return true; });
        return *this;
    }
    // Runs once, when the dialog of the script's depth is on top.
    DialogScript& then(std::function<void()> fn) {
        steps_.push_back([this, fn] {
            if (list_size(tavix_stack) != depth_) return false;
            fn();
            return true;
        });
        return *this;
    }
    DialogScript& until(std::function<bool()> pred) {
        steps_.push_back([this, pred] { return list_size(tavix_stack) == depth_ && pred(); });
        return *this;
    }

    static bool top_has(const std::string& id) {
        return list_size(tavix_stack) > 0 && tavix_index(tavix_top(), id, 0) >= 0;
    }

private:
    bool ready(const std::string& id) const { return list_size(tavix_stack) == depth_ && top_has(id); }
    // Presses on visible row `row` of a list (rows are one font cell high, at
    // least the minimum control size), 8 pixels in from its left edge.
    void press_row(const std::string& list_id, int row) {
        int fw = 0, fh = 0;
        font_size(fw, fh);
        const int rh = fh > gTavixMinControlDimension ? fh : gTavixMinControlDimension;
        x_ = static_cast<int>(Tavix_get(list_id, "XPOS")) + 8;
        y_ = static_cast<int>(Tavix_get(list_id, "YPOS")) + row * rh + rh / 2;
        headless::mouse(x_, y_, true);
    }

    int depth_;
    int x_ = 0;
    int y_ = 0;
    std::deque<Step> steps_;
};
