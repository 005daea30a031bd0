// File field: a one-line field with a small file icon and the last component
// of the path in TEXT. A click asks the frame loop for the file chooser
// (request 4), whose result becomes the field's TEXT.
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

void Tavix_file(const std::string& id_Str, const std::string& caption_Str, const std::string& filter_Str, int width,
                int height) {
    const std::string id = tavix_creator_id_Str(id_Str);
    int fx = 0, fy = 0;
    font_size(fx, fy);
    if (width == 0) width = int_from_double(12.0 * fx);
    Tavix_widget(id, caption_Str, width, height);
    Tavix_set(id, "TYPE", "FILE");
    Tavix_set(id, "FILTER", filter_Str);
}

void tavix_draw_file(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop) {
    const bool hot = wdg.hover > 0 && wdg.readonly == 0;
    const int c1 = hot ? tavix_vals.col_hover_bright : tavix_vals.col_bright;
    const int c2 = hot ? tavix_vals.col_hover_norm : tavix_vals.col_norm;
    tavix_gradient_rect(c1, c2, 0, ytop, wdg.width, wdg.height);

    int fx = 0, fy = 0;
    font_size(fx, fy);
    // The icon's size; its parts are placed in fractions of it.
    const int di = int_from_double(fy * 1.2);
    const double d = di;
    // A sheet of paper: a blue body with a white upper and a grey lower panel.
    draw_rect(1, ytop + 1, di, di, 0xFE6B47);
    draw_rect(int_from_double(1 + d * 0.2), ytop + 1, int_from_double(d * 0.8 - 2), int_from_double(d * 0.6 - 1),
              0xFFFFFF);
    draw_rect(int_from_double(1 + d * 0.2), int_from_double(ytop + 1 + d * 0.7), int_from_double(d * 0.8 - 2),
              int_from_double(d * 0.3 + 1), 0xCCCCCC);

    // Only "/" separates: the toolkit's paths use it everywhere.
    const std::string& path_Str = wdg.text_Str;
    const size_t slash = path_Str.rfind('/');
    const std::string name_Str = slash == std::string::npos ? path_Str : path_Str.substr(slash + 1);
    tavix_print(name_Str, di + 3, ytop + 3, 0);

    tavix_outline_rect(0, ytop, wdg.width, wdg.height, c2);
}

void tavix_handle_file(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int /*mx*/, int /*my*/, int b1, int /*b2*/) {
    if (wdg.readonly != 0) return;
    if (wdg.filter_Str.empty()) wdg.filter_Str = "*.*";
    wdg.clicked = 0;
    if (b1 == 1) {
        tavix_vals.kick = kTavixRequestFile;
        tavix_vals.kickid_Str = wdg.id_Str;
    }
}

namespace {
void example(const std::string& id_Str) { Tavix_file(id_Str, "File", "*.txt;*.png", 80, 0); }
const bool registered = tavix_register_kind("FILE", tavix_draw_file, tavix_handle_file, example);
}  // namespace
