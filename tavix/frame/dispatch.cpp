// Input and drawing of one widget by its kind. The static text, spacer and the
// frame kinds live here; the other built-in kinds are reached through the kind
// table they registered in; any kind nobody registered is user-defined.
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/frame/show_internal.h"
#include "tavix/model/runtime.h"

namespace {

bool is_layout_only(const std::string& t) { return t == "SPACER" || t == "FRAME" || t == "UNFRAME"; }

}  // namespace

void tavix_handle_widget(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2) {
    // Left and top edges inside, right and bottom outside. A press or release
    // outside the box reaches no handler.
    if (mx >= 0 && my >= 0 && mx < wdg.width && my < wdg.height) {
        wdg.hover = 1;
    } else {
        wdg.hover = 0;
        b1 = 0;
        b2 = 0;
    }

    const std::string& type = wdg.type_Str;
    if (is_layout_only(type)) return;
    if (type == "WIDGET") {
        wdg.clicked = b1 == 1 ? 1 : 0;
        return;
    }
    if (tavix_kind_registered(type)) {
        if (TAVIX_HANDLE_FN handle = tavix_kind_handle(type)) handle(tavix_vals, wdg, mx, my, b1, b2);
        return;
    }

    // User-defined widget.
    if (wdg.callback == nullptr) tavix_handle_user(wdg.id_Str, mx, my, b1, b2);
    wdg.clicked = b1 == 1 ? 1 : 0;
    if (wdg.clicked == 1) {
        // Emptied at every use, so a local text behaves the same and stays
        // private to this call when a callback runs a nested show.
        std::string info_Str = format_fixed(4, 0, mx) + "," + format_fixed(4, 0, my) + "," + format_fixed(2, 0, b1);
        TAVIX_USER_CALLBACK callback = wdg.callback;
        callback(wdg.id_Str, "CLICKED", info_Str);
    }
}

void tavix_draw_widget(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop) {
    const std::string& type = wdg.type_Str;
    if (is_layout_only(type)) return;
    if (type == "WIDGET") {
        set_alpha_mode(-0.7);
        int h = 0;
        if (string_find_literal(wdg.text_Str, "\n", 0) < 0) {
            // Without line breaks the text is centred vertically in the box, by
            // the height it lays out to: a text that wraps into several lines
            // would otherwise be pushed down by half its height and lose its
            // last lines below the box.
            const int text_h = tavix_render_text(tavix_vals, wdg, 0, 0, wdg.width, 0, 0);
            h = tavix_render_text(tavix_vals, wdg, 0,
                                  int_from_wide(ytop + (static_cast<long long>(wdg.height) - text_h) / 2), wdg.width, 1,
                                  0);
        } else {
            h = tavix_render_text(tavix_vals, wdg, 0, ytop, wdg.width, 1, 0);
        }
        // Takes effect in the next frame's layout.
        wdg.height = max_int(gTavixMinControlDimension, h);
        set_alpha_mode(0);
        return;
    }
    if (tavix_kind_registered(type)) {
        if (TAVIX_DRAW_FN draw = tavix_kind_draw(type)) draw(tavix_vals, wdg, ytop);
        return;
    }

    if (wdg.callback != nullptr) {
        TAVIX_USER_CALLBACK callback = wdg.callback;
        callback(wdg.id_Str, "DRAW", tavix_runtime.draw_info_Str);
    } else {
        tavix_draw_user(wdg.id_Str, wdg.width, wdg.height, ytop);
    }
}
