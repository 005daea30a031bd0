// The per-frame show of the dialog stack: click edges, tooltip rest, moving and
// resizing by caption bar and sizer, the dialog's own scrollbar, the walk over
// the widgets, dimming of lower dialogs, requests and automation links.
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/coord.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/show_internal.h"
#include "tavix/model/runtime.h"

namespace {

using COORD = TAVIX_COORD;

constexpr int kSpacing = 2;

// One dialog's pass through the show. The working rectangle is held in 64
// bits: an application may give the dialog any position and size, and sums of
// them must not overflow; values are narrowed, saturated, where they reach a
// drawing call or a field.
struct DialogPass {
    DialogPass(TAVIX_DIALOG& dlg, int current) : d(dlg), is_current(current) {}
    TAVIX_DIALOG& d;
    const int is_current;
    int mx = 0;
    int my = 0;
    int realb1 = 0;
    int realb2 = 0;
    int tx = 0;
    int ty = 0;
    int b1 = 0;  // the click edge: -1 the frame the button goes down, 1 the frame it comes up
    int b2 = 0;
    bool captioned = false;
    bool dialog_took_press = false;  // by the sizer or the dialog's own scrollbar
    COORD cap_h;
    COORD x, y, width, height;  // the client area, then the widgets' area
    COORD ytop, yclip;
    COORD s;       // the sizer's and the scrollbar's size
    int xpos = 0;  // the row cursor
    int ypos = 0;
    int dy_line = 0;
};

// Tooltip rest: restarts when the pointer moved more than 4 pixels from where
// it last restarted.
void update_tooltip_rest(const DialogPass& p) {
    TAVIX_RUNTIME& rt = tavix_runtime;
    if (std::llabs(p.mx - COORD(rt.ToolTipMx)) > 4 || std::llabs(p.my - COORD(rt.ToolTipMy)) > 4) {
        rt.ToolTipDelay = int_from_double(timer_ms());
        rt.ToolTipMx = p.mx;
        rt.ToolTipMy = p.my;
    }
}

// Click edges, top dialog only.
void read_click_edges(DialogPass& p) {
    if (!p.is_current) return;
    TAVIX_RUNTIME& rt = tavix_runtime;
    if (p.realb1 != 0 && rt.mouse_down == 0) {
        p.b1 = -1;
        rt.mouse_down = 1;
        rt.movemousex = p.mx;
        rt.movemousey = p.my;
    }
    if (p.realb1 == 0 && rt.mouse_down > 0) {
        p.b1 = 1;
        rt.mouse_down = 0;
    }
}

// Moving by the caption bar; a press there while a widget holds the focus
// first takes the focus away, the drag starts a frame later.
void move_by_caption(DialogPass& p) {
    TAVIX_DIALOG& d = p.d;
    if (!p.is_current || d.moveable == 0) return;
    if (p.realb1 == 0) {
        d.moving = 0;
        return;
    }
    const bool hit = boxes_overlap(p.x, p.y, p.width, p.cap_h, p.mx, p.my, 1, 1);
    if ((hit || d.moving != 0) && d.focus_Str.empty()) {
        d.moving = 1;
        d.xpos = tavix_max(0, p.mx + p.x - tavix_runtime.movemousex);
        d.ypos = tavix_max(0, p.my + p.y - tavix_runtime.movemousey);
        p.x = COORD(d.xpos);
        p.y = COORD(d.ypos);
    } else if (hit) {
        d.focus_Str = "";
    }
}

// Caption bar, border and the flat background; the client area starts below
// the caption.
void draw_frame(DialogPass& p) {
    TAVIX_DIALOG& d = p.d;
    const int c1 = d.col_bright;
    const int c2 = d.col_norm;
    if (p.captioned) {
        const COORD outer = p.y;
        p.y = p.y + p.cap_h + 4;
        tavix_gradient_rect(c1, c2, p.x + 1, outer + 1, p.width - 2, p.cap_h + 4);
        // A dialog sized down to nothing has no room for its caption; an empty
        // viewport would print it over the whole screen.
        if (p.width - 2 > 0) {
            set_viewport(p.x + 1, outer + 1, p.width - 2, p.cap_h + 4);
            tavix_print(d.main.text_Str, 3, 1, 1);
            set_viewport(0, 0, 0, 0);
        }
        const COORD outer_h = p.cap_h + p.height + 4;
        tavix_outline_rect(p.x, outer, p.width, outer_h, c2);
        d.screen_x = p.x;
        d.screen_y = outer;
        d.screen_w = p.width;
        d.screen_h = outer_h;
    } else {
        tavix_outline_rect(p.x, p.y, p.width, p.height, c2);
        d.screen_x = p.x;
        d.screen_y = p.y;
        d.screen_w = p.width;
        d.screen_h = p.height;
    }
    tavix_gradient_rect(c1, c1, p.x + 1, p.y + 1, p.width - 2, p.height - 2);
    p.ytop = p.y;
    p.yclip = p.y;
}

bool over_sizer(const DialogPass& p) {
    return boxes_overlap(p.x + p.width - p.s - 4, p.y + p.height - p.s - 4, p.s + 4, p.s + 4, p.mx, p.my, 1, 1);
}

// Resizing by the sizer in the client area's bottom-right corner; it lies
// inside the client area, over widgets.
void size_by_sizer(DialogPass& p) {
    TAVIX_DIALOG& d = p.d;
    const bool sizer_was_dragged = d.scaleing != 0;
    if (p.is_current && (d.scaleable != 0 || d.scaleing != 0)) {
        if (p.realb1 != 0) {
            if (over_sizer(p) || d.scaleing != 0) {
                d.scaleing = 1;
                d.main.width = tavix_max(0, p.mx + p.width - tavix_runtime.movemousex);
                d.main.height = tavix_max(0, p.my + p.height - tavix_runtime.movemousey);
                p.width = COORD(d.main.width);
                p.height = COORD(d.main.height);
            }
        } else {
            d.scaleing = 0;
        }
    }
    p.dialog_took_press = sizer_was_dragged || d.scaleing != 0;
    if (d.scaleable != 0 || d.scaleing != 0) {
        const int col = over_sizer(p) ? d.col_hover_norm : d.col_norm;
        const COORD r = p.y + p.height - p.s - 3;
        const COORD right = p.x + p.width;
        draw_rect(right - p.s / 3 - 5, r, p.s / 3, 2, col);
        draw_rect(right - (2 * p.s) / 3 - 5, r + p.s / 3, (2 * p.s) / 3, 2, col);
        draw_rect(right - p.s - 5, r + 2 * (p.s / 3), p.s, 2, col);
    }
}

// Inner margin; the row cursor starts there.
void enter_margin(DialogPass& p) {
    p.x += 3;
    p.y += 3;
    p.ytop += 3;
    p.yclip += 3;
    p.width -= 6;
    p.height -= 6;
    p.xpos = p.x;
    p.ypos = p.y;
}

// The dialog's own scrollbar, from the content height of the last frame.
void own_scrollbar(DialogPass& p) {
    TAVIX_DIALOG& d = p.d;
    if (!p.is_current) return;
    int range = tavix_max(0, d.content_height - p.height - 12);
    if (range != 0) range = range + COORD(24);
    d.main.scrollmax = range;
    const COORD hgrp = d.scaleable != 0 ? tavix_max(32, p.s) : COORD(0);
    // The bar's input strip reaches a few columns into the widgets' area.
    const bool bar_was_dragged = string_eq(d.focus_Str, tavix_scrollbar_focus(""));
    const int shown = tavix_handle_scrollbar(d, d.main, p.mx - p.x + 10, p.my - p.y, p.b1, p.b2, p.height - hgrp);
    if (bar_was_dragged || string_eq(d.focus_Str, tavix_scrollbar_focus(""))) p.dialog_took_press = true;
    if (shown == 0) return;
    if (p.width > 0 && p.height > 0) {
        set_viewport(p.x, p.y, p.width, p.height);
        tavix_draw_scrollbar(d, d.main, p.width, p.height - hgrp, p.height, 0);
        set_viewport(0, 0, 0, 0);
    }
    p.width -= p.s;
    p.ypos = p.ypos - COORD(d.main.scroll);
    p.ytop -= d.main.scroll;
}

// The walk; the size is read again before each pass, so widgets created during
// the walk are shown in the same frame. False when a callback popped this very
// dialog: nothing is left to finish.
bool walk_widgets(DialogPass& p) {
    TAVIX_DIALOG& d = p.d;
    if (d.order.size() != d.widgets.size())
        debug_output("Draw order is messed up " + string_from_int(d.order.size()) + "/" +
                     string_from_int(d.widgets.size()) + "\n");

    const int show_tips = timer_ms() - tavix_runtime.ToolTipDelay > 500 ? 1 : 0;
    const int xclip = p.x + p.width;
    const int ybclip = p.yclip + p.height;
    // A press or release that the dialog's own sizer or scrollbar takes in this
    // frame is no click on the widget under the pointer; the handlers still
    // run, without edges.
    const int wb1 = p.dialog_took_press ? 0 : p.b1;
    const int wb2 = p.dialog_took_press ? 0 : p.b2;

    for (int od = 0; od <= d.order.size() - 1; ++od) {
        tavix_show_widget(d, od, p.xpos, p.ypos, p.dy_line, p.width, p.is_current, kSpacing, xclip, p.yclip, ybclip,
                          p.mx, p.my, wb1, wb2, p.x, p.y, show_tips);
        if (!tavix_dialog_on_stack(d)) {
            set_viewport(0, 0, 0, 0);
            return false;
        }
    }
    set_viewport(0, 0, 0, 0);
    return true;
}

// A dialog below the top one is dimmed.
void dim_lower_dialog(const DialogPass& p) {
    const TAVIX_DIALOG& d = p.d;
    set_alpha_mode(-0.5);
    const int h = p.captioned ? d.main.height + p.cap_h + 4 : COORD(d.main.height);
    draw_rect(d.xpos, d.ypos, d.main.width, h, 0);
    set_alpha_mode(0);
}

}  // namespace

bool tavix_dialog_on_stack(const TAVIX_DIALOG& tavix_vals) {
    for (int i = tavix_stack.size() - 1; i >= 0; --i)
        if (&tavix_stack[i] == &tavix_vals) return true;
    return false;
}

void Tavix_show(int only_show_current) {
    if (tavix_stack.size() == 0) {
        debug_output("Zkshow: No active dialog!\n");
        return;
    }
    // Lower dialogs bottom first; the stack's size is read again before each
    // pass. Records are stable, so a dialog held here survives pushes above it.
    if (only_show_current == 0) {
        for (int i = 0; i <= tavix_stack.size() - 2; ++i) tavix_show_dialog(tavix_stack[i], 0);
    }
    if (tavix_stack.size() == 0) return;
    tavix_show_dialog(tavix_stack[-1], 1);

    // The links of whatever dialog is on top now, after its request was served.
    for (int i = 0; tavix_stack.size() > 0 && i < tavix_stack[-1].autos.size(); ++i) {
        const TAVIX_AUTOLINK link = tavix_stack[-1].autos[i];
        Tavix_set(link.idto_Str, link.whatto_Str, Tavix_get_Str(link.idfrom_Str, link.whatfrom_Str));
    }
}

void tavix_show_dialog(TAVIX_DIALOG& tavix_vals, int is_current) {
    DialogPass p(tavix_vals, is_current);
    TAVIX_DIALOG& d = tavix_vals;
    read_mouse_state(p.mx, p.my, p.realb1, p.realb2);
    font_size(p.tx, p.ty);
    p.cap_h = COORD(max_int(p.ty, gTavixMinControlDimension));

    update_tooltip_rest(p);
    read_click_edges(p);
    set_viewport(0, 0, 0, 0);
    p.x = COORD(d.xpos);
    p.y = COORD(d.ypos);
    p.width = COORD(d.main.width);
    p.height = COORD(d.main.height);
    move_by_caption(p);
    p.captioned = d.moveable != 0 || !d.main.text_Str.empty();
    draw_frame(p);
    p.s = COORD(max_int(2 * p.tx, gTavixScrollbarWidth));
    size_by_sizer(p);
    if (is_current) {
        tavix_runtime.movemousex = p.mx;
        tavix_runtime.movemousey = p.my;
    }
    enter_margin(p);
    own_scrollbar(p);
    if (!walk_widgets(p)) return;
    if (is_current == 0) dim_lower_dialog(p);
    show_system_pointer(1);

    // The scroll shift cancels out: ypos and ytop moved by the same amount.
    const int content = COORD(kSpacing) + p.ypos + p.dy_line - p.ytop;
    if (is_current) d.content_height = content;

    tavix_serve_request(d);
}
