// The whole toolkit linked as the program links it: every built-in widget kind
// has its routines in the kind table, every request has its modal service and
// the model reaches the frame loop. A unit the link dropped would otherwise
// turn its kind into a user-defined widget that ends the program on first use,
// or leave a request unserved without a word.
#include <gtest/gtest.h>

#include <string>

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
    }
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
