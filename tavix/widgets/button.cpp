// Buttons: a gradient face in the dialog's colours with a text, sprite or colour
// caption; a release of the left button over it is a click. A colour button
// asks the frame loop for the colour picker when clicked.
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/coord.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

// Creates, sizes, draws and handles BUTTON widgets. The creator derives only the dimensions passed
// as zero, from the caption's sprite, colour swatch or font. Each frame the draw routine paints
// the face, the caption and the outline. The handler sets CLICKED and, for an editable colour
// button, posts the colour request with the widget's id. Sprite buttons made together share the
// largest sprite size, and oversized sprites are shrunk to fit while keeping their proportions.
void Tavix_button(const std::string& id_Str, const std::string& caption_Str, int width, int height) {
    const std::string id = tavix_creator_id_Str(id_Str);
    Tavix_widget(id, caption_Str, width, height);

    if (width == 0 || height == 0) {
        if (tavix_caption_is_sprite(caption_Str)) {
            int sx = 0, sy = 0;
            sprite_size(tavix_caption_number(caption_Str), sx, sy);
            if (width == 0) Tavix_set(id, "WIDTH", string_from_int(TAVIX_COORD(sx) + 4));
            if (height == 0) Tavix_set(id, "HEIGHT", string_from_int(TAVIX_COORD(sy) + 4));
        } else if (tavix_caption_is_colour(caption_Str)) {
            if (width == 0) Tavix_set(id, "WIDTH", "32");
            if (height == 0) Tavix_set(id, "HEIGHT", "32");
        } else if (height == 0) {
            int fx = 0, fy = 0;
            font_size(fx, fy);
            Tavix_set(id, "HEIGHT", string_from_int(max_int(gTavixMinControlDimension, fy + 4)));
        }
    }
    Tavix_set(id, "TYPE", "BUTTON");
}

void tavix_draw_button(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop) {
    const int W = wdg.width;
    const int H = wdg.height;
    const std::string& caption = wdg.text_Str;

    set_alpha_mode(0);
    // The hover colours apply only to an editable button.
    const bool hot = wdg.hover > 0 && wdg.readonly == 0;
    const int c1 = hot ? tavix_vals.col_hover_bright : tavix_vals.col_bright;
    const int c2 = hot ? tavix_vals.col_hover_norm : tavix_vals.col_norm;
    // The face sits one pixel inside the outline drawn last, so the outline is not painted over.
    tavix_gradient_rect(c1, c2, 1, ytop + 1, W - 2, H - 2);

    // A pressed button moves its sprite or swatch one pixel in; the text stays.
    int x = 1, y = ytop + 1, w = W - 2, h = H - 2;
    if (wdg.select != 0) {
        x = 2;
        y = ytop + 2;
        w = W - 4;
        h = H - 4;
    }

    if (tavix_caption_is_sprite(caption)) {
        if (wdg.readonly != 0)
            set_alpha_mode(-0.8);
        else
            set_alpha_mode(wdg.hover == 0 ? -1.0 : -0.8);
        tavix_draw_sprite_fitted(tavix_caption_number(caption), x + 1, y + 1, w - 2, h - 2);
    } else if (tavix_caption_is_colour(caption)) {
        // Unlike a sprite, the swatch ignores read-only and dims only on hover.
        set_alpha_mode(wdg.hover == 0 ? -1.0 : -0.8);
        draw_rect(x, y, w, h, tavix_caption_number(caption));
    } else {
        set_alpha_mode(wdg.readonly != 0 ? -0.5 : 0);
        int fx = 0, fy = 0;
        font_size(fx, fy);
        // The text is centred on the whole widget, not the pressed rectangle, e.g. W 80 and text
        // width 30 give x 25.
        tavix_print(caption, (W - tavix_text_width(caption)) / 2, ytop + (H - fy) / 2, 0);
    }
    set_alpha_mode(0);

    tavix_outline_rect(0, ytop, W, H, wdg.select != 0 ? tavix_vals.col_hover_norm : c2);
}

void tavix_handle_button(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int /*mx*/, int /*my*/, int b1, int /*b2*/) {
    const bool colour = tavix_caption_is_colour(wdg.text_Str);
    // A read-only colour button still reports its clicks; it only opens nothing.
    if (wdg.readonly != 0 && !colour) return;
    // Any other b1 clears CLICKED, so it is set only while b1 is 1.
    wdg.clicked = b1 == 1 ? 1 : 0;
    // Read-only colour buttons got past the early return, so read-only is checked again here.
    if (b1 == 1 && colour && wdg.readonly == 0) {
        tavix_vals.kick = kTavixRequestColour;
        tavix_vals.kickid_Str = wdg.id_Str;
    }
}

void Tavix_spritebuttons(const List<std::string>& id_buttons_Str, const List<double>& id_sprites) {
    // Extra entries in the longer list are ignored.
    const int n = min_int(list_size(id_sprites), list_size(id_buttons_Str));
    int sx = 0, sy = 0;
    // Width and height maxima are taken separately, e.g. sprites 16x8 and 8x16 give 16x16 buttons.
    for (int i = 0; i < n; ++i) {
        int szx = 0, szy = 0;
        sprite_size(int_from_double(id_sprites[i]), szx, szy);
        sx = max_int(sx, szx);
        sy = max_int(sy, szy);
    }
    for (int i = 0; i < n; ++i) {
        // If every sprite measures 0, the sizes stay 0 and Tavix_button sizes each button from its
        // own sprite.
        Tavix_button(id_buttons_Str[i], kTavixSpriteCaption + string_from_double(id_sprites[i]), sx, sy);
    }
    Tavix_spacer(kTavixWholeRow, 0);
}

void tavix_draw_sprite_fitted(int id, int x, int y, int w, int h) {
    // A zero-sized target or sprite draws nothing.
    if (w <= 0 || h <= 0) return;
    int spx = 0, spy = 0;
    sprite_size(id, spx, spy);
    if (spx == 0 || spy == 0) return;

    // A sprite that fits is drawn unscaled and centred, e.g. 10x10 in 20x16 lands at x+5, y+3.
    if (spx <= w && spy <= h) {
        draw_sprite(id, x + (w - spx) / 2, y + (h - spy) / 2);
        return;
    }
    const double facx = static_cast<double>(w) / spx;
    const double facy = static_cast<double>(h) / spy;
    // The smaller factor keeps the proportions, e.g. 40x20 into 20x20 scales by 0.5 to 20x10 at
    // y+5.
    const double scale = facy > facx ? facx : facy;
    const double dw = spx * scale;
    const double dh = spy * scale;
    stretch_sprite(id, int_from_double(x + (w - dw) * 0.5), int_from_double(y + (h - dh) * 0.5), int_from_double(dw),
                   int_from_double(dh));
}

namespace {
void example(const std::string& id_Str) { Tavix_button(id_Str, "Button", 0, 0); }
// Registration runs during static initialisation and ties the kind name to these routines.
const bool registered = tavix_register_kind("BUTTON", tavix_draw_button, tavix_handle_button, example);
}  // namespace
