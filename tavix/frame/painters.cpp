// The small painters every toolkit drawing is made of: the corner-less outline,
// the two-colour box, text width and (bold) print, and the kerning switch.
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/coord.h"
#include "tavix/frame/frame.h"
#include "tavix/model/records.h"
#include "tavix/model/runtime.h"

void tavix_outline_rect(int x, int y, int dx, int dy, int col) {
    const TAVIX_COORD left(x), top(y);
    const TAVIX_COORD right = left + dx - 1;  // last column
    const TAVIX_COORD bottom = top + dy - 1;  // last row
    // Corners are left out so that rounded-looking boxes need no extra pixels.
    draw_line(left + 1, bottom, right - 1, bottom, col);
    draw_line(right, top + 1, right, bottom - 1, col);
    draw_line(left + 1, top, right - 1, top, col);
    draw_line(left, top + 1, left, bottom - 1, col);
}

void tavix_gradient_rect(int col1, int col2, int x, int y, int dx, int dy) {
    if (tavix_runtime.gradient_probe < 0) {
        tavix_runtime.gradient_probe = string_to_int(query_platform("GLEXT:glDrawRangeElements")) != 0 ? 1 : 0;
    }
    if (col1 == col2) {
        draw_rect(x, y, dx, dy, col1);
        return;
    }

    const double hpos = 0.35;  // col1's share of the box
    const double fx = x, fy = y, fdx = dx, fdy = dy;
    // Tall narrow boxes (sliders, scrollbar thumbs) shade across, the rest downwards.
    const bool horizontal = fdx < 0.65 * fdy;

    if (tavix_runtime.gradient_probe == 1) {
        poly_begin(-1, 2);
        if (horizontal) {
            poly_vertex(fx, fy, 0, 0, col1);
            poly_vertex(fx, fy + fdy, 0, 0, col1);
            poly_vertex(fx + hpos * fdx, fy, 0, 0, col2);
            poly_vertex(fx + hpos * fdx, fy + fdy, 0, 0, col2);
            poly_vertex(fx + fdx, fy, 0, 0, col2);
            poly_vertex(fx + fdx, fy + fdy, 0, 0, col2);
        } else {
            poly_vertex(fx + fdx, fy, 0, 0, col1);
            poly_vertex(fx, fy, 0, 0, col1);
            poly_vertex(fx + fdx, fy + hpos * fdy, 0, 0, col2);
            poly_vertex(fx, fy + hpos * fdy, 0, 0, col2);
            poly_vertex(fx + fdx, fy + fdy, 0, 0, col2);
            poly_vertex(fx, fy + fdy, 0, 0, col2);
        }
        poly_end();
        return;
    }

    // Without graded polygons: two flat bands; the second is rounded up so the
    // two together never leave a gap row.
    if (horizontal) {
        draw_rect(x, y, int_from_double(hpos * fdx), dy, col1);
        draw_rect(int_from_double(fx + hpos * fdx), y, int_from_double((1 - hpos) * fdx + 0.99), dy, col2);
    } else {
        draw_rect(x, y, dx, int_from_double(hpos * fdy), col1);
        draw_rect(x, int_from_double(fy + hpos * fdy), dx, int_from_double((1 - hpos) * fdy + 0.99), col2);
    }
}

int tavix_text_width(const std::string& t_Str) { return text_width(t_Str, tavix_font_kerning.kerning); }

void tavix_print(const std::string& t_Str, int x, int y, int bBold) {
    if (bBold) {
        // A half-transparent copy one pixel to the right thickens the strokes.
        // Blending is left off afterwards, not restored: callers set the mode
        // they need before they draw.
        set_alpha_mode(-0.5);
        tavix_print(t_Str, TAVIX_COORD(x) + 1, y, 0);
        set_alpha_mode(0);
    }
    print_text(t_Str, x, y, tavix_font_kerning.kerning);
}

void Tavix_setkerning(int kerning) { tavix_font_kerning.kerning = kerning; }
