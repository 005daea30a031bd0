// Slider: a horizontal track with a six-cornered knob. The value lives as text
// in TEXT; pressing anywhere on the slider starts a drag that owns the dialog's
// FOCUS until the button comes up, and the value follows the mouse, snapped to
// multiples of STEP.
#include <cmath>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

// Where along the track (0 at the left end, 1 at the right) the value stands.
// An empty range has no inside: the knob stays at the left end.
double knob_fraction(const TAVIX_WIDGET& wdg) {
    const double range = wdg.maxval - wdg.minval;
    if (range == 0.0 || !std::isfinite(range)) return 0.0;
    const double f = (string_to_double(wdg.text_Str) - wdg.minval) / range;
    return std::isfinite(f) ? f : 0.0;
}

}  // namespace

double Tavix_slider(const std::string& id_Str, double value, int width, int height) {
    const std::string id = tavix_creator_id_Str(id_Str);
    if (width == 0) width = 100;
    if (height == 0) height = 16;
    Tavix_widget(id, "0", width, height);
    Tavix_set(id, "TYPE", "SLIDER");
    Tavix_set(id, "TEXT", string_from_double(value));
    return 0;
}

void tavix_draw_slider(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop) {
    const int W = wdg.width;
    const int H = wdg.height;
    const int c2 = wdg.hover >= 1 ? tavix_vals.col_hover_norm : tavix_vals.col_norm;

    // Track.
    draw_rect(0, ytop + H / 2, W, 3, c2);

    // A value outside the range puts the knob beyond the track's ends, where
    // the viewport cuts it off.
    const double x = (static_cast<double>(W) - 12.0) * knob_fraction(wdg) + 6.0;
    const int k1 = tavix_vals.col_hover_bright;
    const int k2 = tavix_vals.col_hover_norm;
    const int h = min_int(H - 2, 24);
    const int sltop = ytop + (H - h) / 2 + 1;
    // Convex hexagon, pointed at top and bottom: a fan from its top corner.
    poly_begin(-1, 3);
    poly_vertex(x, sltop, 0, 0, k1);
    poly_vertex(x - 5, sltop + 2, 0, 0, k2);
    poly_vertex(x - 5, sltop + h - 2, 0, 0, k2);
    poly_vertex(x, sltop + h, 0, 0, k1);
    poly_vertex(x + 5, sltop + h - 2, 0, 0, k2);
    poly_vertex(x + 5, sltop + 2, 0, 0, k2);
    poly_end();

    tavix_outline_rect(0, ytop, W, H, wdg.hover == 0 ? tavix_vals.col_norm : tavix_vals.col_hover_norm);
}

void tavix_handle_slider(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int /*b2*/) {
    // Read-only: a drag in progress keeps FOCUS, CLICKED keeps its value.
    if (wdg.readonly != 0) return;

    if (b1 == -1 && mx >= 0 && mx <= wdg.width && my >= 0 && my <= wdg.height) tavix_vals.focus_Str = wdg.id_Str;
    wdg.clicked = 0;
    if (!string_eq(tavix_vals.focus_Str, wdg.id_Str)) return;

    // The drag follows the button's held state, not its edges, so it goes on
    // while the mouse is outside the slider.
    if (read_mouse_axis(3) == 0) {
        tavix_vals.focus_Str = "";
        return;
    }

    const std::string old_Str = wdg.text_Str;
    const double span = static_cast<double>(wdg.width) - 9.0;
    const double along = static_cast<double>(mx) - 5.0;
    // A slider 9 pixels wide or less has no room to slide: either end.
    double pos = span > 0 ? min_double(1, max_double(0, along / span)) : (along > 0 ? 1.0 : 0.0);
    pos = wdg.minval + (wdg.maxval - wdg.minval) * pos;

    if (wdg.step > 0) {
        // Whole steps counted from 0; only a fraction of 0.6 or more reaches
        // the next one. Kept as a number: a fine step over a wide range has
        // more steps than an int holds.
        pos = std::trunc(pos / wdg.step + 0.4) * wdg.step;
        // Snapping rounds to multiples of STEP, which need not lie inside the
        // range (MINVAL 0.5 with STEP 1); the value never leaves it.
        const double lo = min_double(wdg.minval, wdg.maxval);
        const double hi = max_double(wdg.minval, wdg.maxval);
        pos = min_double(hi, max_double(lo, pos));
        wdg.text_Str = string_from_double(pos);
    } else {
        wdg.text_Str = format_fixed(0, 2, pos);
    }
    if (!string_eq(wdg.text_Str, old_Str)) wdg.clicked = 1;
}

namespace {
void example(const std::string& id_Str) { Tavix_slider(id_Str, 0.25, 120, 0); }
const bool registered = tavix_register_kind("SLIDER", tavix_draw_slider, tavix_handle_slider, example);
}  // namespace
