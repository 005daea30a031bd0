// The row layout: each draw-order entry is placed in the row flow, handled,
// clipped, drawn and given its tooltip; a frame lays out its group inside
// itself.
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/show_internal.h"

namespace {

// The widget of a draw-order entry, found again after a handler or callback
// ran: one that cleared the dialog leaves no such entry.
TAVIX_WIDGET* entry_widget(TAVIX_DIALOG& dlg, int order_index) {
    if (order_index < 0 || order_index >= dlg.order.size()) return nullptr;
    const int index = dlg.order[order_index].index;
    if (index < 0 || index >= dlg.widgets.size()) return nullptr;
    return &dlg.widgets[index];
}

// The part of a widget's box inside the clip box. There is no left clip edge.
struct VISIBLE {
    int vpx;
    int vpy;
    int vptop;
    int ytop;
};

VISIBLE visible_part(int xpos, int ypos, int dx, int dy, int xclip, int yclip, int ybclip) {
    VISIBLE v{dx, dy, ypos, 0};
    if (ypos < yclip) {
        v.ytop = tavix_sat(static_cast<long long>(ypos) - yclip);
        v.vptop = yclip;
        v.vpy = tavix_sat(static_cast<long long>(v.vpy) + v.ytop);
    }
    if (static_cast<long long>(xpos) + v.vpx > xclip) v.vpx = tavix_sat(static_cast<long long>(xclip) - xpos);
    if (static_cast<long long>(v.vptop) + v.vpy > ybclip) v.vpy = tavix_sat(static_cast<long long>(ybclip) - v.vptop);
    return v;
}

void draw_tooltip(TAVIX_DIALOG& dlg, const std::string& tip_Str, int xpos, int ypos, int vpx) {
    set_viewport(0, 0, 0, 0);
    double boxx = 0;
    double boxy = 0;
    font_size_double(boxx, boxy);

    List<std::string> lines_Str;
    if (string_find_literal(tip_Str, "\n", 0) >= 0) {
        // Several lines: the box is as wide as the widest one.
        string_split(tip_Str, lines_Str, "\n", 1);
        boxy = boxy * lines_Str.size();
        int truew = 0;
        for (int i = 0; i < lines_Str.size(); ++i) truew = max_int(truew, tavix_text_width(lines_Str[i]));
        boxx = truew;
    } else {
        // One line: at least as wide as the widget's visible part.
        const int truew = tavix_text_width(tip_Str);
        boxx = max_double(vpx, truew);
        lines_Str.append(tip_Str);
    }

    const int tipx = int_from_double(max_double(0, xpos + (vpx - boxx) / 2 - 1));
    int tipy = int_from_double(max_double(0, ypos - boxy - 2));
    tipy = max_int(0, tipy - gTavixMinControlDimension);
    const int boxw = int_from_double(boxx + 2);
    const int boxh = int_from_double(boxy + 2);

    set_alpha_mode(-0.8);
    draw_rect(tipx, tipy, boxw, boxh, dlg.col_hover_bright);
    set_alpha_mode(0);
    tavix_outline_rect(tipx, tipy, boxw, boxh, dlg.col_norm);

    if (lines_Str.size() > 0) {
        int fw = 0;
        int h = 0;
        font_size(fw, h);
        int cy = tipy + 1;
        for (int i = 0; i < lines_Str.size(); ++i) {
            const std::string& line_Str = lines_Str[i];
            tavix_print(line_Str, tipx + 1 + int_from_double((boxx - tavix_text_width(line_Str)) / 2), cy, 0);
            cy += h;
        }
    } else {
        tavix_print(tip_Str, tipx + 1, tipy + 1, 0);
    }
}

}  // namespace

int tavix_show_widget(TAVIX_DIALOG& tavix_vals, int& order_index, int& xpos, int& ypos, int& dy_line, int width,
                      int is_current, int spacing, int xclip, int yclip, int ybclip, int mx, int my, int b1, int b2,
                      int x, int y, int show_tips) {
    TAVIX_DIALOG& dlg = tavix_vals;
    TAVIX_WIDGET* wdg = &dlg.widgets[dlg.order[order_index].index];

    if (wdg->hide != 0) {
        if (wdg->type_Str != "FRAME") return 1;
        // A hidden frame does not enclose its members: they pass the flow one
        // by one (hiding the frame hid them too). Its own "UNFRAME" is consumed
        // here, so that it does not end the body of a frame around this one.
        for (int iord = order_index + 1; iord <= dlg.order.size() - 1; ++iord) {
            const TAVIX_WIDGET& member = dlg.widgets[dlg.order[iord].index];
            const bool closes = member.type_Str == "UNFRAME";
            tavix_show_widget(dlg, iord, xpos, ypos, dy_line, width, is_current, spacing, xclip, yclip, ybclip, mx,
                              my, b1, b2, x, y, show_tips);
            if (!tavix_dialog_on_stack(dlg)) return 1;
            if (closes) {
                order_index = iord;
                return 1;
            }
        }
        order_index = max_int(order_index, dlg.order.size() - 1);
        return 1;
    }

    int dx = wdg->width;
    const int dy = wdg->height;

    // Row flow: a widget that does not fit into the rest of the row (equal
    // fits) begins a new one.
    if (static_cast<long long>(xpos) + dx > static_cast<long long>(x) + width) {
        xpos = x;
        ypos = tavix_sat(static_cast<long long>(ypos) + dy_line + spacing);
        dy_line = dy;
        // A row-wide spacer ends the row without taking a place; its height
        // stays as the least height of the next row.
        if (dx >= width && wdg->type_Str == "SPACER") return 1;
    }

    // Alignment moves the cursor itself, so the rest of the row follows.
    if (dx < width && width < kTavixWholeRow) {
        if (wdg->align == 0)
            xpos = tavix_sat(xpos + (static_cast<long long>(x) + width - xpos - dx) / 2);
        else if (wdg->align > 0)
            xpos = tavix_sat(static_cast<long long>(x) + width - dx);
    }

    // The entry of this widget; a frame moves order_index past its group.
    const int self_order = order_index;

    if (wdg->type_Str == "FRAME") {
        int border = dx == kTavixWholeRow ? 1 : 0;
        int dy_line_frame = 0;
        int fr_width = 0;
        const int frame_x = xpos;
        int xstart = xpos;
        const int ystart = ypos;

        if (!wdg->text_Str.empty()) {
            border = 4;
            int fx = 0;
            int fy = 0;
            font_size(fx, fy);
            const VISIBLE v = visible_part(xpos, ypos, wdg->width, wdg->height, xclip, yclip, ybclip);
            if (v.vpx > 0 && v.vpy > 0) {
                set_viewport(xpos, v.vptop, v.vpx, v.vpy);
                set_alpha_mode(-0.5);
                tavix_outline_rect(1, v.ytop + fy / 2 + 1, wdg->width - 2, wdg->height - fy / 2 - 2, dlg.col_norm);
                set_alpha_mode(0);
                tavix_outline_rect(0, v.ytop + fy / 2, wdg->width, wdg->height - fy / 2, dlg.col_norm);
                draw_rect(border, v.ytop, tavix_text_width(wdg->text_Str) + 4 * border, fy, dlg.col_bright);
                tavix_print(wdg->text_Str, 2 * border, v.ytop, 0);
            }
            // The body starts inside the border, below the caption.
            ypos = tavix_sat(static_cast<long long>(ypos) + border + fy);
            xpos = tavix_sat(static_cast<long long>(xpos) + border);
            ypos = tavix_sat(static_cast<long long>(ypos) + border);
            xstart = tavix_sat(static_cast<long long>(xstart) + border);
        }

        const int wwidth = wdg->width < kTavixWholeRow ? tavix_sat(static_cast<long long>(wdg->width) - 2 * border) : wdg->width;
        bool closed = false;
        for (int iord = order_index + 1; iord <= dlg.order.size() - 1; ++iord) {
            const int simplewdg = tavix_show_widget(dlg, iord, xpos, ypos, dy_line_frame, wwidth, is_current, spacing,
                                                    xclip, yclip, ybclip, mx, my, b1, b2, xstart, ystart, show_tips);
            if (!tavix_dialog_on_stack(dlg)) return 1;
            fr_width = max_int(fr_width, tavix_sat(static_cast<long long>(xpos) - xstart));
            if (simplewdg == 0) {
                order_index = iord;
                closed = true;
                break;
            }
        }
        // A frame without its "UNFRAME" takes everything up to the end of the
        // draw order, so the caller goes on after the last entry and nothing
        // is laid out or handled twice.
        if (!closed) order_index = max_int(order_index, dlg.order.size() - 1);

        wdg = entry_widget(dlg, self_order);
        if (wdg == nullptr) return 1;
        if (wdg->width == kTavixWholeRow) {
            wdg->width = tavix_sat(static_cast<long long>(fr_width) + 2 * border);
            dx = wdg->width;
        }
        wdg->height = tavix_sat(static_cast<long long>(ypos) - ystart + dy_line_frame + 2 * border);
        xpos = frame_x;
        ypos = ystart;

        // The frame itself goes on like any widget, with its new width and
        // the height it had before its body was laid out.
    }

    if (wdg->type_Str == "UNFRAME") return 0;

    const VISIBLE v = visible_part(xpos, ypos, dx, dy, xclip, yclip, ybclip);

    // Whether the pointer lies in the widget's whole box, by the rule the
    // dispatcher applies to HOVER.
    const long long rel_x = static_cast<long long>(mx) - xpos;
    const long long rel_y = static_cast<long long>(my) - ypos;
    const bool pointer_inside = rel_x >= 0 && rel_y >= 0 && rel_x < wdg->width && rel_y < wdg->height;

    if (is_current) {
        // Click edges reach a widget only where the pointer is over its
        // visible part: not scrolled away, not under the caption bar or the
        // dialog's scrollbar, not outside the dialog. The handler runs all the
        // same, with the mouse relative to the whole box, so sizes stay current.
        const bool over = mx >= xpos && static_cast<long long>(mx) < static_cast<long long>(xpos) + v.vpx &&
                          my >= v.vptop && static_cast<long long>(my) < static_cast<long long>(v.vptop) + v.vpy;
        tavix_handle_widget(dlg, *wdg, tavix_sat(static_cast<long long>(mx) - xpos),
                            tavix_sat(static_cast<long long>(my) - ypos), over ? b1 : 0, over ? b2 : 0);
        if (!tavix_dialog_on_stack(dlg)) return 1;
        wdg = entry_widget(dlg, self_order);
        if (wdg == nullptr) return 1;
    }

    wdg->xpos = xpos;
    wdg->ypos = v.vptop;

    if (v.vpx > 0 && v.vpy > 0) {
        set_viewport(xpos, v.vptop, v.vpx, v.vpy);
        tavix_draw_widget(dlg, *wdg, v.ytop);
        if (!tavix_dialog_on_stack(dlg)) return 1;
        wdg = entry_widget(dlg, self_order);
        if (wdg == nullptr) return 1;
    }

    // Drawn right after its widget, so later widgets cover it. In the dialog
    // that takes input the pointer decides: lists and radio groups keep a row
    // number in HOVER (-1 for none), which is no "pointer over the widget".
    // A lower dialog's widgets go by the HOVER they kept.
    const bool tip_wanted = is_current ? pointer_inside : wdg->hover != 0;
    if (show_tips && tip_wanted && !wdg->tiptext_Str.empty()) draw_tooltip(dlg, wdg->tiptext_Str, xpos, ypos, v.vpx);

    xpos = tavix_sat(static_cast<long long>(xpos) + v.vpx + spacing);
    dy_line = max_int(dy_line, dy);
    return 1;
}
