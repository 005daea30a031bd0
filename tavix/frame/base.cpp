// The base creator every widget creator calls first (alone it makes a static
// text) and the invisible spacer.
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"

std::string tavix_auto_id_Str() { return "iwdg%" + string_from_int(tavix_top().widgets.size() + 1); }

void Tavix_widget(std::string id_Str, const std::string& caption_Str, int width, int height) {
    TAVIX_DIALOG& dlg = tavix_top();
    // The id is this call's own copy: an automatic one names the widget
    // without reaching the caller.
    if (id_Str.empty()) id_Str = tavix_auto_id_Str();

    int fx = 0;
    int fy = 0;
    font_size(fx, fy);
    if (width <= gTavixMinControlDimension)
        width = max_int(gTavixMinControlDimension, max_int(width, tavix_text_width(caption_Str) + fx));
    if (height <= gTavixMinControlDimension)
        height = max_int(gTavixMinControlDimension, max_int(height, fy + 6));

    const int iw = tavix_index(dlg, id_Str, 1);
    TAVIX_WIDGET& wdg = dlg.widgets[iw];
    // Everything else of an existing widget stays, its place in the draw order too.
    wdg.id_Str = id_Str;
    wdg.width = width;
    wdg.height = height;
    wdg.type_Str = "WIDGET";
    wdg.text_Str = caption_Str;
}

void Tavix_spacer(int width, int height) {
    const std::string id_Str = "ID_SPACER_" + string_from_int(tavix_top().widgets.size());
    Tavix_widget(id_Str, "", width, height);
    // The exact size replaces the minimum the base creator grew it to.
    Tavix_set(id_Str, "WIDTH", string_from_int(width));
    Tavix_set(id_Str, "HEIGHT", string_from_int(height));
    Tavix_set(id_Str, "TYPE", "SPACER");
}
