// The whole toolkit linked as the program links it: every built-in widget kind
// has its routines in the kind table, every request has its modal service and
// the model reaches the frame loop. A unit the link dropped would otherwise
// turn its kind into a user-defined widget that ends the program on first use,
// or leave a request unserved without a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tavix_test.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/frame/show_internal.h"
#include "tavix/model/hooks.h"

namespace {

TEST(Registration, EveryBuiltInKindHasItsRoutines) {
    for (const char* kind : {"BUTTON", "CHECKBOX", "RADIO", "SLIDER", "LIST", "COMBO", "FILE", "TAB", "TEXT",
                             "SINGLETEXT", "NUMBERTEXT"}) {
        EXPECT_TRUE(tavix_kind_registered(kind)) << kind;
        EXPECT_NE(tavix_kind_draw(kind), nullptr) << kind;
        EXPECT_NE(tavix_kind_handle(kind), nullptr) << kind;
        EXPECT_NE(tavix_kind_example(kind), nullptr) << kind;
    }
}

class RegisteredKinds : public TavixTest {};

// The props fuzz harness builds every registered kind through its example: each
// makes one widget of its own kind, which is shown without a callback.
TEST_F(RegisteredKinds, EachExampleMakesOneWidgetOfItsKind) {
    Tavix_pushdialog(0, 0, 320, 240, 0);
    const std::vector<std::string> kinds = tavix_registered_kinds();
    ASSERT_FALSE(kinds.empty());
    for (const std::string& kind : kinds) {
        const TAVIX_EXAMPLE_FN example = tavix_kind_example(kind);
        ASSERT_NE(example, nullptr) << kind;
        const int before = tavix_top().widgets.size();
        example("ex_" + kind);
        EXPECT_EQ(Tavix_get_Str("ex_" + kind, "TYPE"), kind);
        EXPECT_EQ(tavix_top().widgets.size(), before + 1) << kind;
    }
    frames(2);
}

TEST(Registration, EveryRequestHasItsServiceAndTheModelItsHooks) {
    const TAVIX_REQUEST_SERVICES& svc = tavix_request_services;
    EXPECT_NE(svc.pickcolor, nullptr);
    EXPECT_NE(svc.inputdlg, nullptr);
    EXPECT_NE(svc.combo_popup, nullptr);
    EXPECT_NE(svc.pickfile, nullptr);
    EXPECT_EQ(tavix_model_hooks.handle_widget, &tavix_handle_widget);
    EXPECT_EQ(tavix_model_hooks.call_user, &tavix_call_user);
}

}  // namespace
