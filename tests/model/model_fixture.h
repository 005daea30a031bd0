// Fixture for the model's tests: headless platform (320 x 240 screen, captured
// debug lines), an empty dialog stack, the settings at their start values and
// the two up-calls into the frame loop replaced by recorders.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "support/tavix_reset.h"
#include "tavix/model/hooks.h"
#include "tavix/model/model.h"
#include "tavix/model/records.h"

struct ModelCall {
    std::string what;  // "handle" or the verb given to the user callback
    std::string id_Str;
};

class ModelTest : public ::testing::Test {
protected:
    static inline std::vector<ModelCall> calls;
    // Runs inside the recorded handler, after the call is recorded.
    static inline void (*on_handle)(TAVIX_DIALOG&, TAVIX_WIDGET&) = nullptr;
    static inline void (*on_user)(const std::string&) = nullptr;

    void SetUp() override {
        saved_hooks_ = tavix_model_hooks;
        reset_tavix();
        calls.clear();
        on_handle = nullptr;
        on_user = nullptr;
        tavix_model_hooks.handle_widget = [](TAVIX_DIALOG& dlg, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2) {
            EXPECT_EQ(mx, -1);
            EXPECT_EQ(my, -1);
            EXPECT_EQ(b1, 0);
            EXPECT_EQ(b2, 0);
            calls.push_back({"handle", wdg.id_Str});
            if (on_handle) on_handle(dlg, wdg);
        };
        tavix_model_hooks.call_user = [](const std::string& id_Str, const std::string& verb_Str, std::string& info_Str) {
            EXPECT_EQ(info_Str, "");
            calls.push_back({verb_Str, id_Str});
            if (on_user) on_user(id_Str);
        };
    }
    void TearDown() override {
        tavix_stack.reset_size(0);
        tavix_model_hooks = saved_hooks_;
    }

    // A user callback for widgets that must receive "DESTROY"; the recorder
    // above stands in for the frame loop that would call it.
    static double user_callback(std::string, std::string, std::string&) { return 0; }

    // Ids of the top dialog's widgets in list order, and of its draw order.
    static std::vector<std::string> widget_ids() {
        std::vector<std::string> ids;
        for (int i = 0; i < tavix_top().widgets.size(); ++i) ids.push_back(tavix_top().widgets[i].id_Str);
        return ids;
    }
    static std::vector<std::string> order_ids() {
        std::vector<std::string> ids;
        for (const TAVIX_ORDER& e : tavix_top().order) ids.push_back(e.id_Str);
        return ids;
    }
    static std::vector<std::string> debug() { return headless::debug_lines(); }

private:
    TAVIX_MODEL_HOOKS saved_hooks_;
};
