// Combo box: a field showing the selected item with an arrow button at its
// right end. A click asks the frame loop for the pop-up list (request 3),
// which opens modally over the box and returns the chosen item.
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/coord.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/model/runtime.h"
#include "tavix/widgets/widgets.h"

namespace {

// The shown item is looked up by walking the text up to it, every frame; for
// a box of many items that walk costs more than the whole rest of its frame.
// The last result per box is kept (TAVIX_SHOWN_ITEM), checked against a copy
// of the text.
const std::string& shown_item_Str(const TAVIX_WIDGET& wdg) {
    bool fresh = false;
    TAVIX_SHOWN_ITEM& s = tavix_cache_slot(tavix_runtime.shown_items, tavix_runtime.next_shown_item, wdg, fresh);
    if (!fresh && s.select == wdg.select && s.text_Str == wdg.text_Str) return s.item_Str;
    s.text_Str = wdg.text_Str;
    s.select = wdg.select;
    s.item_Str = tavix_listitem_Str(wdg.text_Str, wdg.select);
    return s.item_Str;
}

}  // namespace

double Tavix_combo(const std::string& id_Str, const std::string& texts_Str, int width, int height) {
    const std::string id = tavix_creator_id_Str(id_Str);
    int fx = 0, fy = 0;
    font_size(fx, fy);
    // One cell high; the list creator then makes whole rows plus its margin.
    if (height == 0) height = fy;
    Tavix_list(id, texts_Str, width, height);
    Tavix_set(id, "TYPE", "COMBO");
    return 0;
}

void tavix_draw_combo(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop) {
    const int W = wdg.width;
    const int H = wdg.height;
    int fx = 0, fy = 0;
    font_size(fx, fy);

    const bool hot = wdg.hover >= 1 && wdg.readonly == 0;
    const int c1 = hot ? tavix_vals.col_hover_bright : tavix_vals.col_bright;
    const int c2 = hot ? tavix_vals.col_hover_norm : tavix_vals.col_norm;

    tavix_gradient_rect(c1, c2, 1, ytop + 1, W - 2, H - 2);
    tavix_gradient_rect(tavix_vals.col_hover_bright, tavix_vals.col_hover_norm, W - 2 * fx, ytop + 1, 2 * fx, H - 2);
    poly_begin(-1, 0);
    poly_vertex(W - 1.7 * fx, ytop + 0.2 * H, 0, 0, c1);
    poly_vertex(W - 1.0 * fx, ytop + 0.8 * H, 0, 0, c1);
    poly_vertex(W - 0.3 * fx, ytop + 0.2 * H, 0, 0, c1);
    poly_end();

    // The field left of the arrow button.
    const int x = 1;
    const int y = ytop + 1;
    const int w = W - 2 * fx - 2;
    const int h = H - 2;
    if (wdg.select >= 0) {
        const std::string a_Str = shown_item_Str(wdg);
        if (tavix_caption_is_sprite(a_Str)) {
            set_alpha_mode(wdg.hover == 0 ? -1.0 : -0.8);
            tavix_draw_sprite_fitted(tavix_caption_number(a_Str), x + 1, y + 1, w - 2, h - 2);
        } else if (tavix_caption_is_colour(a_Str)) {
            set_alpha_mode(wdg.hover == 0 ? -1.0 : -0.8);
            draw_rect(x, y, w, h, tavix_caption_number(a_Str));
        } else {
            // Under the mouse the text keeps the blending the drawing before left.
            if (wdg.hover == 0) set_alpha_mode(-0.8);
            tavix_print(a_Str, (w - tavix_text_width(a_Str)) / 2, ytop + (H - fy) / 2, 0);
        }
    }
    set_alpha_mode(0);
    tavix_outline_rect(0, ytop, W, H, c2);
}

void tavix_handle_combo(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int /*mx*/, int /*my*/, int b1, int /*b2*/) {
    wdg.clicked = 0;
    // Read-only boxes open their list too; a later post in the same walk wins.
    if (b1 == 1) {
        tavix_vals.kick = kTavixRequestPopupList;
        tavix_vals.kickid_Str = wdg.id_Str;
    }
}

int tavix_combo_popup(int x, int y, int w, int h, std::string texts_Str, int cursel) {
    int tx = 0, ty = 0;
    font_size(tx, ty);
    const int rh = max_int(ty, gTavixMinControlDimension);

    const int numitems = tavix_itemcount(texts_Str);
    if (numitems == 0) return -1;

    int screenx = 0, screeny = 0;
    screen_size(screenx, screeny);
    // No taller than the items need, and ending above the screen's last row.
    using COORD = TAVIX_COORD;
    const COORD needed = COORD(numitems) * rh + 8;
    if (needed < h) h = needed;
    if (COORD(y) + h >= screeny) h = COORD(screeny) - y - 1;

    // The box's place and width come from the application's numbers; the
    // pop-up's frame around them saturates instead of wrapping round.
    Tavix_pushdialog(COORD(x) - 1, COORD(y) - 1, COORD(w) + 2, COORD(h) + 2, 0);
    Tavix_list("lst", texts_Str, COORD(w) - 4, h);
    Tavix_set("lst", "SELECT", string_from_int(cursel));
    // A box without a selection opens its list at the first item.
    Tavix_set("lst", "SCROLL", string_from_int(max_int(0, cursel)));

    // down: the button has been seen held since the pop-up opened; (px, py)
    // is where it was last seen held.
    int down = 0;
    int px = 0, py = 0;
    for (;;) {
        Tavix_show(0);
        int mx = 0, my = 0, b1 = 0, b2 = 0;
        read_mouse_state(mx, my, b1, b2);
        if (b1 != 0) {
            down = 1;
            px = mx;
            py = my;
        }
        if (b1 == 0 && down == 1) {
            const int dx = int_from_double(Tavix_get("", "XPOS"));
            const int dy = int_from_double(Tavix_get("", "YPOS"));
            const int dw = int_from_double(Tavix_get("", "WIDTH"));
            const int dh = int_from_double(Tavix_get("", "HEIGHT"));
            if (!boxes_overlap(px, py, 1, 1, dx, dy, dw, dh)) {
                Tavix_popdialog();
                return -1;
            }
        }
        if (Tavix_get("lst", "CLICKED") != 0) {
            const int isel = int_from_double(Tavix_get("lst", "SELECT"));
            Tavix_popdialog();
            return isel;
        }
        show_frame();
    }
}

namespace {
void example(const std::string& id_Str) { Tavix_combo(id_Str, "red|green|SPR_C65280|blue", 80, 0); }
const bool registered = tavix_register_kind("COMBO", tavix_draw_combo, tavix_handle_combo, example) &&
                        tavix_register_service(tavix_combo_popup);
}  // namespace
