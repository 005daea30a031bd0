// Hiding a widget, and a frame with its members; a hidden widget gives up the
// focus.
#include "platform/text.h"
#include "tavix/model/conventions.h"
#include "tavix/model/model.h"

namespace {

bool names_hidden_widget(TAVIX_DIALOG& dlg, const std::string& id_Str) {
    const int iw = tavix_index(dlg, id_Str, 0);
    return iw >= 0 && dlg.widgets[iw].hide != 0;
}

// A hidden widget is not handled, so keys meant for it would wait in the typed
// queue and land in it, unseen, when it is shown again. Hiding the widget that
// holds the focus (or whose scrollbar is being dragged) gives the focus up.
void drop_hidden_focus() {
    // With no dialog open there is no focus to give up (Tavix_hide("", 1)
    // then only writes the lines of its property calls).
    if (tavix_stack.size() == 0) return;
    TAVIX_DIALOG& dlg = tavix_top();
    const std::string& focus = dlg.focus_Str;
    if (focus.empty()) return;
    std::string bar_owner_Str;
    if (names_hidden_widget(dlg, focus) ||
        (tavix_widget_scrollbar_focus(focus, bar_owner_Str) && names_hidden_widget(dlg, bar_owner_Str))) {
        dlg.focus_Str.clear();
    }
}

void hide_frame_members(const std::string& id_Str, int bHide) {
    // The frame's members are the entries after it in the draw order up to the
    // UNFRAME that closes it; nested frames raise the depth and their UNFRAMEs
    // lower it again. The closing UNFRAME itself is left as it is.
    TAVIX_DIALOG& dlg = tavix_top();
    int depth = 0;
    for (int i = 0; i < dlg.order.size(); ++i) {
        const TAVIX_ORDER& entry = dlg.order[i];
        if (depth == 0) {
            if (!string_eq(entry.id_Str, id_Str)) continue;
            depth = 1;
        }
        TAVIX_WIDGET& w = dlg.widgets[entry.index];
        if (string_eq(w.type_Str, "UNFRAME")) {
            --depth;
            if (depth < 2) break;
        }
        if (string_eq(w.type_Str, "FRAME")) ++depth;
        w.hide = bHide;
        if (bHide != 0) w.clicked = 0;
    }
}

}  // namespace

void Tavix_hide(const std::string& id_Str, int bHide) {
    Tavix_set(id_Str, "HIDE", string_from_int(bHide));
    if (string_eq(Tavix_get_Str(id_Str, "TYPE"), "FRAME")) hide_frame_members(id_Str, bHide);
    if (bHide != 0) drop_hidden_focus();
}
