// User-defined widgets: kinds of the application's own, drawn and told of
// clicks through a callback; the placeholder drawing and the stop screen of a
// widget that lacks its callback.
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"

namespace {

// Exit code of a program stopped by a user-defined widget without callback:
// a developer's mistake, so the run must not look like a success.
constexpr int kMissingCallbackExitCode = 1;

}  // namespace

void Tavix_user(const std::string& id_Str, const std::string& user_type_Str, int width, int height) {
    Tavix_widget(id_Str, "", width, height);
    Tavix_set(id_Str, "TYPE", user_type_Str);
}

void Tavix_userfkt(const std::string& id_Str, const std::string& user_type_Str, TAVIX_USER_CALLBACK fkt_ptr, int width,
                   int height) {
    Tavix_user(id_Str, user_type_Str, width, height);
    TAVIX_DIALOG& dlg = tavix_top();
    // An empty id named an automatic widget the caller does not know; no
    // widget has the empty id, so no callback is stored.
    const int iw = tavix_index(dlg, id_Str, 0);
    if (iw >= 0) dlg.widgets[iw].callback = fkt_ptr;
    if (fkt_ptr != nullptr) {
        std::string info_Str;
        tavix_call_user(id_Str, "INIT", info_Str);
    }
}

void tavix_call_user(const std::string& id_Str, const std::string& verb_Str, std::string& info_Str) {
    TAVIX_DIALOG& dlg = tavix_top();
    const int iw = tavix_index(dlg, id_Str, 0);
    if (iw < 0) return;
    TAVIX_USER_CALLBACK callback = dlg.widgets[iw].callback;
    if (callback == nullptr) return;
    callback(id_Str, verb_Str, info_Str);
}

void tavix_draw_user(const std::string& id_Str, int width, int height, int /*ytop*/) {
    // Starts at the top of the visible part even when the widget's top is clipped.
    tavix_gradient_rect(0, 0xFFFFFF, 0, 0, width, height);
    print_text("user: id=" + id_Str, 0, 0, 0);
}

void tavix_handle_user(const std::string& id_Str, int /*mx*/, int /*my*/, int /*b1*/, int /*b2*/) {
    set_viewport(0, 0, 0, 0);
    draw_rect(0, 0, 1024, 1024, 0x4080FF);
    print_text("Must overwrite: tavix_handle_user", 0, 0, 0);
    print_text("for item: " + id_Str, 0, 20, 0);
    print_text("type=" + Tavix_get_Str(id_Str, "TYPE"), 0, 40, 0);
    show_frame();
    wait_mouse_click();
    set_error_code(kMissingCallbackExitCode);
    end_program();
}
