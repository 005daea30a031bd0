// Text fields: the multi-line "TEXT", the one-line "SINGLETEXT" and the one-line
// "NUMBERTEXT". They share one draw routine; the renderer paints the text, the
// selection and, for the focused field, the caret. Editing is in text_input.cpp.
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/coord.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

void create_field(const std::string& id_Str, const std::string& text_Str, int width, int height,
                  const std::string& kind_Str) {
    const std::string id = tavix_creator_id_Str(id_Str);
    Tavix_widget(id, text_Str, width, height);
    Tavix_set(id, "TYPE", kind_Str);
}

void draw_singletext(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop) {
    tavix_draw_text(tavix_vals, wdg, ytop, 1);
}
void draw_multitext(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop) {
    tavix_draw_text(tavix_vals, wdg, ytop, 0);
}

void handle_singletext(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2) {
    tavix_handle_text(tavix_vals, wdg, mx, my, b1, b2, 1, 0);
}
void handle_numbertext(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2) {
    tavix_handle_text(tavix_vals, wdg, mx, my, b1, b2, 1, 1);
}
void handle_multitext(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2) {
    tavix_handle_text(tavix_vals, wdg, mx, my, b1, b2, 0, 0);
}

}  // namespace

void Tavix_text(const std::string& id_Str, const std::string& text_Str, int width, int height) {
    create_field(id_Str, text_Str, width, height, "TEXT");
}

void Tavix_singletext(const std::string& id_Str, const std::string& text_Str, int width) {
    create_field(id_Str, text_Str, width, 0, "SINGLETEXT");
}

void Tavix_numbertext(const std::string& id_Str, const std::string& text_Str, int width) {
    create_field(id_Str, text_Str, width, 0, "NUMBERTEXT");
}

int tavix_text_cell_height() {
    int tx = 0, ty = 0;
    font_size(tx, ty);
    return ty < 1 ? 1 : ty;
}

int tavix_text_wrap_width(const TAVIX_WIDGET& wdg, int bSingleText) {
    // A one-line field keeps its text on its one line, however long: a value
    // with leading blanks must not wrap into a second line the field cannot show.
    if (bSingleText) return kTavixNoWrap;
    int tx = 0, ty = 0;
    font_size(tx, ty);
    TAVIX_COORD w = TAVIX_COORD(wdg.width) - tx;
    if (wdg.scrollmax != 0) w -= max_int(tx, gTavixScrollbarWidth);
    return w;
}

void tavix_draw_text(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop, int bSingleText) {
    int tx = 0, ty = 0;
    font_size(tx, ty);
    const int lh = tavix_text_cell_height();
    const int twidth = tavix_text_wrap_width(wdg, bSingleText);
    const int W = wdg.width;
    const int H = wdg.height;

    if (wdg.readonly != 0) {
        tavix_gradient_rect(tavix_vals.col_norm, tavix_vals.col_norm, 1, ytop + 1, W - 2, H - 2);
    }

    int y = 0;
    if (bSingleText) {
        y = (H - ty) / 2 + ytop;
    } else {
        // SCROLL may have been set to anything by the application.
        y = TAVIX_COORD(ytop) - TAVIX_COORD(ty) * wdg.scroll;
    }
    tavix_render_text(tavix_vals, wdg, tx / 2, y, twidth, 1, 0);

    tavix_draw_scrollbar(tavix_vals, wdg, W, H, max_int(1, H / lh), ytop);
    tavix_outline_rect(0, ytop, W, H, tavix_vals.col_norm);
}

namespace {
void example_singletext(const std::string& id_Str) { Tavix_singletext(id_Str, "single", 80); }
void example_numbertext(const std::string& id_Str) { Tavix_numbertext(id_Str, "12.5", 60); }
void example_multitext(const std::string& id_Str) { Tavix_text(id_Str, "multi\nline text", 100, 30); }
const bool registered = tavix_register_kind("SINGLETEXT", draw_singletext, handle_singletext, example_singletext) &&
                        tavix_register_kind("NUMBERTEXT", draw_singletext, handle_numbertext, example_numbertext) &&
                        tavix_register_kind("TEXT", draw_multitext, handle_multitext, example_multitext);
}  // namespace
