// The base creator every widget creator calls first (alone it makes a static
// text), the invisible spacer and the two ends of a frame group: the kinds the
// frame loop lays out and draws itself.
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
    if (height <= gTavixMinControlDimension) height = max_int(gTavixMinControlDimension, max_int(height, fy + 6));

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

namespace {

// "frm" + (widgets of the top dialog + 1): while no id was created twice, the
// new widget's place in creation order, counted from 1.
std::string next_frame_id_Str() { return "frm" + string_from_int(tavix_top().widgets.size() + 1); }

}  // namespace

void Tavix_frame(std::string& id_Str, const std::string& caption_Str, int width) {
    if (id_Str.empty()) id_Str = next_frame_id_Str();
    // Height 100 stands until the first layout measures the members.
    Tavix_widget(id_Str, caption_Str, width, 100);
    Tavix_set(id_Str, "TYPE", "FRAME");
    // The whole-row width asks the layout for the width of the content.
    if (width == 0) Tavix_set(id_Str, "WIDTH", string_from_int(kTavixWholeRow));
}

void Tavix_frame(const std::string& id_Str, const std::string& caption_Str, int width) {
    std::string id = id_Str;
    Tavix_frame(id, caption_Str, width);
}

void Tavix_unframe() {
    const std::string id = next_frame_id_Str();
    Tavix_widget(id, "", 1, 1);
    Tavix_set(id, "TYPE", "UNFRAME");
    // The closing widget takes no room: replace the minimum size the base creator gave.
    Tavix_set(id, "WIDTH", "0");
    Tavix_set(id, "HEIGHT", "0");
}
