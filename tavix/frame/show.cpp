// The per-frame show of the dialog stack: click edges, tooltip rest, moving and
// resizing by caption bar and sizer, the dialog's own scrollbar, the walk over
// the widgets, dimming of lower dialogs, requests and automation links.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/show_internal.h"
#include "tavix/model/runtime.h"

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
    TAVIX_DIALOG& d = tavix_vals;

    int mx = 0;
    int my = 0;
    int realb1 = 0;
    int realb2 = 0;
    read_mouse_state(mx, my, realb1, realb2);
    int tx = 0;
    int ty = 0;
    font_size(tx, ty);
    const int spacing = 2;
    const int caption_height = max_int(ty, gTavixMinControlDimension);

    // Tooltip rest: restarts when the pointer moved more than 4 pixels from
    // where it last restarted.
    if (std::llabs(static_cast<long long>(mx) - tavix_runtime.ToolTipMx) > 4 || std::llabs(static_cast<long long>(my) - tavix_runtime.ToolTipMy) > 4) {
        tavix_runtime.ToolTipDelay = int_from_double(timer_ms());
        tavix_runtime.ToolTipMx = mx;
        tavix_runtime.ToolTipMy = my;
    }

    // Click edges, top dialog only: -1 the frame the button goes down, 1 the
    // frame it comes up.
    int b1 = 0;
    const int b2 = 0;
    if (is_current) {
        if (realb1 != 0 && tavix_runtime.mouse_down == 0) {
            b1 = -1;
            tavix_runtime.mouse_down = 1;
            tavix_runtime.movemousex = mx;
            tavix_runtime.movemousey = my;
        }
        if (realb1 == 0 && tavix_runtime.mouse_down > 0) {
            b1 = 1;
            tavix_runtime.mouse_down = 0;
        }
    }

    set_viewport(0, 0, 0, 0);
    const int c1 = d.col_bright;
    const int c2 = d.col_norm;
    // The working rectangle is held in 64 bits: an application may give the
    // dialog any position and size, and sums of them must not overflow. Values
    // are narrowed, saturated, where they reach a drawing call or a field.
    using I64 = long long;
    const auto sat = [](I64 v) { return tavix_sat(v); };
    const I64 cap_h = caption_height;
    I64 x = d.xpos;
    I64 y = d.ypos;
    I64 width = d.main.width;
    I64 height = d.main.height;

    // Moving by the caption bar; a press there while a widget holds the focus
    // first takes the focus away, the drag starts a frame later.
    if (is_current && d.moveable != 0) {
        if (realb1 != 0) {
            const bool hit = boxes_overlap(sat(x), sat(y), sat(width), caption_height, mx, my, 1, 1);
            if ((hit || d.moving != 0) && d.focus_Str.empty()) {
                d.moving = 1;
                x = sat(std::max<I64>(0, mx + x - tavix_runtime.movemousex));
                y = sat(std::max<I64>(0, my + y - tavix_runtime.movemousey));
                d.xpos = sat(x);
                d.ypos = sat(y);
            } else if (hit) {
                d.focus_Str = "";
            }
        } else {
            d.moving = 0;
        }
    }

    // Caption bar and border.
    const bool captioned = d.moveable != 0 || !d.main.text_Str.empty();
    if (captioned) {
        const I64 outer = y;
        y = y + cap_h + 4;
        tavix_gradient_rect(c1, c2, sat(x + 1), sat(outer + 1), sat(width - 2), sat(cap_h + 4));
        // A dialog sized down to nothing has no room for its caption; an empty
        // viewport would print it over the whole screen.
        if (width - 2 > 0) {
            set_viewport(sat(x + 1), sat(outer + 1), sat(width - 2), sat(cap_h + 4));
            tavix_print(d.main.text_Str, 3, 1, 1);
            set_viewport(0, 0, 0, 0);
        }
        const I64 outer_h = cap_h + height + 4;
        tavix_outline_rect(sat(x), sat(outer), sat(width), sat(outer_h), c2);
        d.screen_x = sat(x);
        d.screen_y = sat(outer);
        d.screen_w = sat(width);
        d.screen_h = sat(outer_h);
    } else {
        tavix_outline_rect(sat(x), sat(y), sat(width), sat(height), c2);
        d.screen_x = sat(x);
        d.screen_y = sat(y);
        d.screen_w = sat(width);
        d.screen_h = sat(height);
    }

    // Background, flat.
    tavix_gradient_rect(c1, c1, sat(x + 1), sat(y + 1), sat(width - 2), sat(height - 2));
    I64 ytop = y;
    I64 yclip = y;

    // Sizer in the client area's bottom-right corner.
    const I64 s = max_int(2 * tx, gTavixScrollbarWidth);
    const auto over_sizer = [&] {
        return boxes_overlap(sat(x + width - s - 4), sat(y + height - s - 4), sat(s + 4), sat(s + 4), mx, my, 1, 1);
    };
    const bool sizer_was_dragged = d.scaleing != 0;
    if (is_current && (d.scaleable != 0 || d.scaleing != 0)) {
        if (realb1 != 0) {
            if (over_sizer() || d.scaleing != 0) {
                d.scaleing = 1;
                width = sat(std::max<I64>(0, mx + width - tavix_runtime.movemousex));
                height = sat(std::max<I64>(0, my + height - tavix_runtime.movemousey));
                d.main.width = sat(width);
                d.main.height = sat(height);
            }
        } else {
            d.scaleing = 0;
        }
    }
    // The sizer lies inside the client area, over widgets.
    bool dialog_took_press = sizer_was_dragged || d.scaleing != 0;
    if (d.scaleable != 0 || d.scaleing != 0) {
        const int col = over_sizer() ? d.col_hover_norm : d.col_norm;
        const I64 r = y + height - s - 3;
        draw_rect(sat(x + width - s / 3 - 5), sat(r), sat(s / 3), 2, col);
        draw_rect(sat(x + width - (2 * s) / 3 - 5), sat(r + s / 3), sat((2 * s) / 3), 2, col);
        draw_rect(sat(x + width - s - 5), sat(r + 2 * (s / 3)), sat(s), 2, col);
    }

    if (is_current) {
        tavix_runtime.movemousex = mx;
        tavix_runtime.movemousey = my;
    }

    // Inner margin; the row cursor starts there.
    x += 3;
    y += 3;
    ytop += 3;
    yclip += 3;
    width -= 6;
    height -= 6;
    int xpos = sat(x);
    int ypos = sat(y);

    // The dialog's own scrollbar, from the content height of the last frame.
    if (is_current) {
        int range = sat(std::max<I64>(0, d.content_height - height - 12));
        if (range != 0) range = sat(static_cast<I64>(range) + 24);
        d.main.scrollmax = range;
        const I64 hgrp = d.scaleable != 0 ? std::max<I64>(32, s) : 0;
        // The bar's input strip reaches a few columns into the widgets' area.
        const bool bar_was_dragged = string_eq(d.focus_Str, tavix_scrollbar_focus(""));
        const int shown = tavix_handle_scrollbar(d, d.main, sat(mx - x + 10), sat(my - y), b1, b2, sat(height - hgrp));
        if (bar_was_dragged || string_eq(d.focus_Str, tavix_scrollbar_focus(""))) dialog_took_press = true;
        if (shown != 0) {
            if (width > 0 && height > 0) {
                set_viewport(sat(x), sat(y), sat(width), sat(height));
                tavix_draw_scrollbar(d, d.main, sat(width), sat(height - hgrp), sat(height), 0);
                set_viewport(0, 0, 0, 0);
            }
            width -= s;
            ypos = sat(static_cast<I64>(ypos) - d.main.scroll);
            ytop -= d.main.scroll;
        }
    }

    int dy_line = 0;
    if (d.order.size() != d.widgets.size())
        debug_output("Draw order is messed up " + string_from_int(d.order.size()) + "/" +
                     string_from_int(d.widgets.size()) + "\n");

    const int show_tips = timer_ms() - tavix_runtime.ToolTipDelay > 500 ? 1 : 0;
    const int xclip = sat(x + width);
    const int ybclip = sat(yclip + height);

    // A press or release that the dialog's own sizer or scrollbar takes in
    // this frame is no click on the widget under the pointer; the handlers
    // still run, without edges.
    const int wb1 = dialog_took_press ? 0 : b1;
    const int wb2 = dialog_took_press ? 0 : b2;

    // The walk; the size is read again before each pass, so widgets created
    // during the walk are shown in the same frame.
    for (int od = 0; od <= d.order.size() - 1; ++od) {
        tavix_show_widget(d, od, xpos, ypos, dy_line, sat(width), is_current, spacing, xclip, sat(yclip), ybclip, mx,
                          my, wb1, wb2, sat(x), sat(y), show_tips);
        // A callback that popped this very dialog leaves nothing to finish.
        if (!tavix_dialog_on_stack(d)) {
            set_viewport(0, 0, 0, 0);
            return;
        }
    }
    set_viewport(0, 0, 0, 0);

    if (is_current == 0) {
        set_alpha_mode(-0.5);
        const int h = captioned ? sat(static_cast<I64>(d.main.height) + cap_h + 4) : d.main.height;
        draw_rect(d.xpos, d.ypos, d.main.width, h, 0);
        set_alpha_mode(0);
    }

    show_system_pointer(1);

    // The scroll shift cancels out: ypos and ytop moved by the same amount.
    const int content = sat(static_cast<I64>(spacing) + ypos + dy_line - ytop);
    if (is_current) d.content_height = content;

    tavix_serve_request(d);
}
