// Serving the requests that widget handlers post during the walk: the modal
// dialog runs nested inside the show, and its result goes back into the asking
// widget by id.
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/frame/show_internal.h"

namespace {

// The asking widget is looked up again in the top dialog once the modal dialog
// has popped its own; when it is gone, writing would create a stray widget of
// no kind, which ends the program the first time it is handled.
bool asking_widget_exists(const std::string& id_Str) {
    return tavix_stack.size() > 0 && tavix_index(tavix_stack[-1], id_Str, 0) >= 0;
}

}  // namespace

void tavix_serve_request(TAVIX_DIALOG& tavix_vals) {
    // Taken out before any modal dialog starts, so the shows of its loop do
    // not serve it again.
    const int kind = tavix_vals.kick;
    tavix_vals.kick = kTavixRequestNone;
    const std::string id_Str = tavix_vals.kickid_Str;
    // tavix_vals is not touched from here on: the modal dialog re-enters the show.

    const TAVIX_REQUEST_SERVICES& svc = tavix_request_services;
    switch (kind) {
    case kTavixRequestColour: {
        if (svc.pickcolor == nullptr) return;
        constexpr int kPrefix = static_cast<int>(std::char_traits<char>::length(kTavixColourCaption));
        const int old = string_to_int(string_substring(Tavix_get_Str(id_Str, "TEXT"), kPrefix, 64));
        const int c = svc.pickcolor(old);
        if (!asking_widget_exists(id_Str)) return;
        Tavix_set(id_Str, "TEXT", tavix_colour_caption_Str(c));
        Tavix_set(id_Str, "CLICKED", "1");
        return;
    }
    case kTavixRequestTextInput: {
        if (svc.inputdlg == nullptr) return;
        const std::string type_Str = Tavix_get_Str(id_Str, "TYPE");
        const int bSingleText = tavix_is_one_line_text_kind(type_Str) ? 1 : 0;
        const int bIsNumber = type_Str == "NUMBERTEXT" ? 1 : 0;
        const std::string text_Str = svc.inputdlg(Tavix_get_Str(id_Str, "TEXT"), 0, 0, bSingleText, bIsNumber);
        if (!asking_widget_exists(id_Str)) return;
        Tavix_set(id_Str, "TEXT", text_Str);
        return;
    }
    case kTavixRequestPopupList: {
        if (svc.combo_popup == nullptr) return;
        int sw = 0;
        int sh = 0;
        screen_size(sw, sh);
        const int sel = int_from_double(Tavix_get(id_Str, "SELECT"));
        const std::string items_Str = Tavix_get_Str(id_Str, "TEXT");
        const int yh = int_from_double(Tavix_get(id_Str, "YPOS"));
        const int w = int_from_double(Tavix_get(id_Str, "WIDTH"));
        const int ypos = int_from_double(Tavix_get(id_Str, "YPOS"));
        const int xpos = int_from_double(Tavix_get(id_Str, "XPOS"));
        // Opens over the combo box's corner, at least 16 pixels from the
        // right screen edge, as high as the room down to the bottom.
        const int i = svc.combo_popup(min_int(sw - 16, xpos), ypos, w,
                                      max_int(16, int_from_wide(static_cast<long long>(sh) - yh)), items_Str, sel);
        if (i < 0 || !asking_widget_exists(id_Str)) return;
        Tavix_set(id_Str, "SELECT", string_from_int(i));
        Tavix_set(id_Str, "CLICKED", "1");
        return;
    }
    case kTavixRequestFile: {
        if (svc.pickfile == nullptr) return;
        // The field's own pattern; its handler made an empty one "*.*".
        std::string filter_Str = Tavix_get_Str(id_Str, "FILTER");
        if (filter_Str.empty()) filter_Str = "*.*";
        const std::string path_Str = svc.pickfile(1, filter_Str, 0);
        // The chooser answers "" for Cancel and for a file that does not
        // exist: the field keeps the path it had.
        if (path_Str.empty() || !asking_widget_exists(id_Str)) return;
        Tavix_set(id_Str, "TEXT", path_Str);
        return;
    }
    default: return;  // unknown kinds are dropped
    }
}
