// The colour picker: red, green and blue sliders and a brightness slider, each
// with a read-only number field, and a swatch of the result. It waits for input
// between frames instead of drawing at the full frame rate.
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/dialogs/dialogs.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

// One slider row: the letter, the slider, its read-only number field.
void slider_row(const char* letter, const std::string& slider_id, const std::string& field_id, double value,
                const std::string& field_Str, int fieldw) {
    Tavix_widget("", letter, 0, 0);
    Tavix_slider(slider_id, value, 0, 0);
    Tavix_numbertext(field_id, field_Str, fieldw);
    Tavix_set(field_id, "READONLY", "1");
}

// The brightness factor in hundredths, as its field shows it.
int hundredths(double h) { return int_from_double(100.0001 * h); }

}  // namespace

int tavix_channel_byte(double c) {
    // The colour and the field use the same byte, so a channel read back from
    // its slider's ten-digit text keeps its value (100/255 gives 100 again).
    return max_int(0, min_int(255, int_from_double(255.01 * c)));
}

int Tavix_pickcolor(int color) {
    const int oldcolor = color;
    double r = (color & 0xFF) / 255.0;
    double g = (color & 0xFF00) / 65280.0;
    double b = (color & 0xFF0000) / 16711680.0;
    const double h = 0.5;

    int fx = 0, fy = 0;
    font_size(fx, fy);
    const int fieldw = 3 * fx;

    Tavix_pushdialog(0, 0, 240, 240, 0);
    Tavix_set("", "MOVEABLE", "1");
    Tavix_set("", "TEXT", "Color Picker");

    std::string rows_id;
    Tavix_frame(rows_id, "", 0);
    slider_row("R", "sl_R", "tx_R", r, string_from_int(tavix_channel_byte(r)), fieldw);
    Tavix_spacer(kTavixWholeRow, 0);
    slider_row("G", "sl_G", "tx_G", g, string_from_int(tavix_channel_byte(g)), fieldw);
    Tavix_spacer(kTavixWholeRow, 0);
    slider_row("B", "sl_B", "tx_B", b, string_from_int(tavix_channel_byte(b)), fieldw);
    Tavix_spacer(kTavixWholeRow, 0);
    slider_row("H", "sl_H", "tx_H", h, string_from_int(hundredths(h)), fieldw);
    Tavix_unframe();

    // Read-only, so clicking the swatch opens no second picker.
    Tavix_button("bt_col", tavix_colour_caption_Str(color), 32, 128);
    Tavix_set("bt_col", "READONLY", "1");
    Tavix_spacer(kTavixWholeRow, 0);
    Tavix_frame("fr_center", "", 0);
    Tavix_button("bt_ok", "OK", 64, 32);
    Tavix_button("bt_cancel", "Cancel", 128, 32);
    Tavix_unframe();
    Tavix_set("fr_center", "ALIGN", "0");

    for (;;) {
        Tavix_show(0);
        if (Tavix_get("sl_R", "CLICKED") != 0 || Tavix_get("sl_G", "CLICKED") != 0 ||
            Tavix_get("sl_B", "CLICKED") != 0 || Tavix_get("sl_H", "CLICKED") != 0) {
            r = Tavix_get("sl_R", "TEXT");
            g = Tavix_get("sl_G", "TEXT");
            b = Tavix_get("sl_B", "TEXT");
            double f = 2.0 * Tavix_get("sl_H", "TEXT");
            if (f > 1.0) {
                // Toward white by the fraction f - 1.
                f -= 1.0;
                r = min_double(1.0, max_double(0.0, r + (1.0 - r) * f));
                g = min_double(1.0, max_double(0.0, g + (1.0 - g) * f));
                b = min_double(1.0, max_double(0.0, b + (1.0 - b) * f));
            } else {
                r *= f;
                g *= f;
                b *= f;
            }
            const int rb = tavix_channel_byte(r);
            const int gb = tavix_channel_byte(g);
            const int bb = tavix_channel_byte(b);
            color = rb + 256 * gb + 65536 * bb;
            Tavix_set("tx_R", "TEXT", string_from_int(rb));
            Tavix_set("tx_G", "TEXT", string_from_int(gb));
            Tavix_set("tx_B", "TEXT", string_from_int(bb));
            Tavix_set("tx_H", "TEXT", string_from_int(hundredths(f)));
            Tavix_set("bt_col", "TEXT", tavix_colour_caption_Str(color));
        }
        show_frame();
        if (Tavix_get("bt_ok", "CLICKED") != 0) break;
        if (Tavix_get("bt_cancel", "CLICKED") != 0) {
            color = oldcolor;
            break;
        }
        idle_until_input();
    }

    Tavix_popdialog();
    return color;
}

namespace {
const bool registered = tavix_register_service(Tavix_pickcolor);
}  // namespace
