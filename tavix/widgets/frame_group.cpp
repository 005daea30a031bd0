// Frame groups: the widgets created between Tavix_frame and Tavix_unframe form
// one box of the row flow. The frame loop lays out and draws the group; this
// unit only creates the opening and closing widgets.
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

// "frm" + (widgets of the top dialog + 1): while no id was created twice, the
// new widget's place in creation order, counted from 1.
std::string next_frame_id_Str() { return "frm" + string_from_int(list_size(tavix_top().widgets) + 1); }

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
