// The keyboard focus of the top dialog: giving one widget the focus, and moving
// it to the next or previous text field (Tab and Shift+Tab) in id order.
#include "platform/text.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

void Tavix_setfocus(const std::string& id_Str) {
    Tavix_set("", "FOCUS", id_Str);
    if (string_eq(Tavix_get_Str(id_Str, "TYPE"), "TEXT")) {
        Tavix_set(id_Str, "SELSTART", "0");
        Tavix_set(id_Str, "SELEND", "0");
    }
    // A one-line field is usually retyped whole, so it takes the focus with its
    // whole text selected.
    // The kind is read once per test: each read of a missing widget's kind
    // writes its own debug line.
    if (string_eq(Tavix_get_Str(id_Str, "TYPE"), "SINGLETEXT") ||
        string_eq(Tavix_get_Str(id_Str, "TYPE"), "NUMBERTEXT")) {
        Tavix_set(id_Str, "SELSTART", "0");
        Tavix_set(id_Str, "SELEND", string_from_int(static_cast<long long>(Tavix_get_Str(id_Str, "TEXT").size())));
    }
}

void Tavix_movefocus(int iDirection) {
    const std::string focus_Str = Tavix_get_Str("", "FOCUS");
    TAVIX_DIALOG& dlg = tavix_top();
    const int n = list_size(dlg.widgets);
    int ifocus = -1, iFirst = -1, iBefore = -1, iAfter = -1, iLast = -1;
    for (int i = 0; i < n; ++i) {
        const TAVIX_WIDGET& w = dlg.widgets[i];
        if (ifocus == -1 && string_eq(w.id_Str, focus_Str)) ifocus = i;
        // A hidden field (another tab page) cannot be seen or typed into.
        if (!tavix_is_text_kind(w.type_Str) || w.hide != 0) continue;
        if (iFirst == -1) iFirst = i;
        if (ifocus == -1) iBefore = i;
        if (ifocus >= 0 && iAfter == -1 && i != ifocus) iAfter = i;
        iLast = i;
    }
    if (iDirection < 0) {
        if (iBefore >= 0)
            ifocus = iBefore;
        else if (iLast >= 0)
            ifocus = iLast;
    } else {
        if (iAfter >= 0)
            ifocus = iAfter;
        else if (iFirst >= 0)
            ifocus = iFirst;
    }
    if (ifocus >= 0 && ifocus < n) {
        const std::string id_Str = dlg.widgets[ifocus].id_Str;
        Tavix_setfocus(id_Str);
    }
}
