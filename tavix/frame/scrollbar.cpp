// The vertical scrollbar shared by the dialog, lists and text fields. It keeps
// no state: a thumb drag lives in the dialog's FOCUS as "SB" followed by the id
// of the widget that owns the bar (the dialog's own bar has the empty id, "SB").
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/coord.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/show_internal.h"
#include "tavix/model/records.h"

namespace {

int strip_width() {
    int cell_w = 0, cell_h = 0;
    font_size(cell_w, cell_h);
    return max_int(cell_w, gTavixScrollbarWidth);
}

std::string drag_focus(const TAVIX_WIDGET& wdg) { return tavix_scrollbar_focus(wdg.id_Str); }

int clamped(TAVIX_COORD v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : static_cast<int>(v)); }

}  // namespace

int tavix_handle_scrollbar(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2, int height) {
    // The button's held state is read here, not taken from the click edges, so a
    // drag goes on while the mouse leaves the strip.
    (void)b1;
    (void)b2;
    const int bw = strip_width();
    if (wdg.scrollmax <= 0) {
        wdg.scrollmax = 0;
        wdg.scroll = 0;
        return 0;
    }
    if (wdg.scroll > wdg.scrollmax) wdg.scroll = wdg.scrollmax;

    int px = 0, py = 0, left = 0, right = 0;
    read_mouse_state(px, py, left, right);

    const std::string sb_Str = drag_focus(wdg);
    const bool dragging = string_eq(tavix_vals.focus_Str, sb_Str);
    const bool over_strip = boxes_overlap(mx, my, 1, 1, TAVIX_COORD(wdg.width) - bw, 0, bw, height);
    if ((left && over_strip) || dragging) {
        tavix_vals.focus_Str = sb_Str;
        // No paging: the position follows the mouse's y along the strip.
        int t = max_int(2, height / wdg.scrollmax);
        // A range of 1 would give a thumb as tall as the strip, with no room
        // to move: such a list, one item longer than it shows, could never
        // scroll. Its thumb is the strip's height shared by both positions.
        if (t >= height) t = max_int(2, height / (wdg.scrollmax + 1));
        const TAVIX_COORD d = TAVIX_COORD(height) - t;
        if (d > 0) {
            const TAVIX_COORD pos = TAVIX_COORD(my) * wdg.scrollmax / d;
            wdg.scroll = clamped(pos, 0, wdg.scrollmax);
        } else {
            wdg.scroll = 0;
        }
    }
    if (dragging && !left) tavix_vals.focus_Str = "";
    return 1;
}

void tavix_draw_scrollbar(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int width, int height, int page_height,
                          int ytop) {
    // The box and the strip width may be anything an application set, and
    // their sums must not overflow.
    const TAVIX_COORD bw(strip_width());
    const TAVIX_COORD x = TAVIX_COORD(width) - bw - 1;
    if (wdg.scrollmax <= 0) return;
    // The thumb's size divides by the page; a box shorter than one row or pixel
    // still counts as one page.
    if (page_height < 1) page_height = 1;

    const bool dragging = string_eq(tavix_vals.focus_Str, drag_focus(wdg));
    const int fill = dragging ? tavix_vals.col_hover_bright : tavix_vals.col_bright;
    const int outline = dragging ? tavix_vals.col_hover_norm : tavix_vals.col_norm;
    const TAVIX_COORD smax(wdg.scrollmax);
    const TAVIX_COORD p(clamped(TAVIX_COORD(wdg.scroll), 0, wdg.scrollmax));

    draw_rect(x, ytop, bw, height, fill);
    tavix_outline_rect(x, ytop, bw, height, outline);

    const TAVIX_COORD inner = TAVIX_COORD(height) - 2;
    // scrollmax >= 1 and page >= 1 keep the divisor at 128 or more, so the thumb
    // is never taller than the inner box.
    const TAVIX_COORD per_page = (128 * (smax + page_height) - 128) / page_height;
    TAVIX_COORD h = 128 * inner / per_page;
    if (h < 2) h = TAVIX_COORD(2);
    if (h > inner - 20) h = inner - 20;
    TAVIX_COORD o = (inner - h) * p / smax;
    if (o < 0) o = TAVIX_COORD(0);

    const TAVIX_COORD top = TAVIX_COORD(ytop) + o;
    tavix_gradient_rect(tavix_vals.col_bright, tavix_vals.col_norm, x + 4, top + 1, bw - 8, h);
    tavix_outline_rect(x + 3, top, bw - 6, h + 2, outline);
}
