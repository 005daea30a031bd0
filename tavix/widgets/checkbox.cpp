// Check box: a square box at the top left followed by the caption. A click
// anywhere on the widget toggles SELECT; a checked box is filled in the hover
// colours and its caption printed bold.
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

void Tavix_checkbox(const std::string& id_Str, const std::string& caption_Str, int width, int height) {
    const std::string id = tavix_creator_id_Str(id_Str);
    int fx = 0, fy = 0;
    font_size(fx, fy);
    if (width == 0) width = max_int(gTavixMinControlDimension, tavix_text_width(caption_Str) + 2 * fx);
    Tavix_widget(id, caption_Str, width, height);
    // SELECT is left alone: creating the box again keeps its state.
    Tavix_set(id, "TYPE", "CHECKBOX");
}

void tavix_draw_checkbox(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop) {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    const int check = wdg.select != 0 ? 1 : 0;
    const bool hover = wdg.hover != 0 && wdg.readonly == 0;

    if (hover) tavix_outline_rect(1, ytop + 1, wdg.width - 1, fy - 1, tavix_vals.col_hover_bright);
    tavix_print(wdg.text_Str, int_from_double(1.7 * fx + 1.0), ytop + 1, check);

    const int c1 = check ? tavix_vals.col_hover_bright : tavix_vals.col_bright;
    const int c2 = check ? tavix_vals.col_hover_norm : tavix_vals.col_norm;
    // The box is a square of the font's cell height, whatever the widget's height.
    tavix_gradient_rect(c1, c2, 3, ytop + 3, fy - 4, fy - 4);
    tavix_outline_rect(2, ytop + 2, fy - 2, fy - 2, c2);
}

void tavix_handle_checkbox(TAVIX_DIALOG& /*tavix_vals*/, TAVIX_WIDGET& wdg, int /*mx*/, int /*my*/, int b1,
                           int /*b2*/) {
    if (wdg.readonly != 0) return;
    wdg.clicked = 0;
    if (b1 == 1) {
        // Any non-zero SELECT counts as checked, so toggle the truth value.
        wdg.select = wdg.select != 0 ? 0 : 1;
        wdg.clicked = 1;
    }
}

namespace {
void example(const std::string& id_Str) { Tavix_checkbox(id_Str, "Check", 0, 0); }
const bool registered = tavix_register_kind("CHECKBOX", tavix_draw_checkbox, tavix_handle_checkbox, example);
}  // namespace
