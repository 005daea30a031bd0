// The row layout: each draw-order entry is placed in the row flow, handled,
// clipped, drawn and given its tooltip; a frame lays out its group inside
// itself.
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/coord.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/show_internal.h"

namespace {

using COORD = TAVIX_COORD;

// The widget of a draw-order entry, found again after a handler or callback
// ran: one that cleared the dialog leaves no such entry.
TAVIX_WIDGET* entry_widget(TAVIX_DIALOG& dlg, int order_index) {
    if (order_index < 0 || order_index >= dlg.order.size()) return nullptr;
    const int index = dlg.order[order_index].index;
    if (index < 0 || index >= dlg.widgets.size()) return nullptr;
    return &dlg.widgets[index];
}

// The part of a widget's box inside the clip box. There is no left clip edge.
struct Visible {
    int vpx;
    int vpy;
    int vptop;
    int ytop;
};

Visible visible_part(int xpos, int ypos, int dx, int dy, int xclip, int yclip, int ybclip) {
    Visible v{dx, dy, ypos, 0};
    if (ypos < yclip) {
        v.ytop = COORD(ypos) - yclip;
        v.vptop = yclip;
        v.vpy = COORD(v.vpy) + v.ytop;
    }
    if (COORD(xpos) + v.vpx > xclip) v.vpx = COORD(xclip) - xpos;
    if (COORD(v.vptop) + v.vpy > ybclip) v.vpy = COORD(ybclip) - v.vptop;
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

// What stays the same for every entry of one walk.
struct Walk {
    TAVIX_DIALOG& dlg;
    int is_current, spacing, xclip, yclip, ybclip, mx, my, b1, b2, show_tips;
};

// The row cursor of one row flow: the dialog's or a frame's body.
struct Row {
    int& xpos;
    int& ypos;
    int& dy_line;
    int width, x, y;
};

int show_entry(const Walk& w, int& order_index, const Row& r) {
    return tavix_show_widget(w.dlg, order_index, r.xpos, r.ypos, r.dy_line, r.width, w.is_current, w.spacing, w.xclip,
                             w.yclip, w.ybclip, w.mx, w.my, w.b1, w.b2, r.x, r.y, w.show_tips);
}

// A hidden frame does not enclose its members: they pass the flow one by one
// (hiding the frame hid them too). Its own "UNFRAME" is consumed here, so that
// it does not end the body of a frame around this one.
void pass_hidden_frame(const Walk& w, int& order_index, const Row& r) {
    TAVIX_DIALOG& dlg = w.dlg;
    for (int iord = order_index + 1; iord <= dlg.order.size() - 1; ++iord) {
        const bool closes = dlg.widgets[dlg.order[iord].index].type_Str == "UNFRAME";
        show_entry(w, iord, r);
        if (!tavix_dialog_on_stack(dlg)) return;
        if (closes) {
            order_index = iord;
            return;
        }
    }
    order_index = max_int(order_index, dlg.order.size() - 1);
}

// Row flow: a widget that does not fit into the rest of the row (equal fits)
// begins a new one. False for a row-wide spacer, which ends the row without
// taking a place; its height stays as the least height of the next row.
bool place_in_row(const Walk& w, const TAVIX_WIDGET& wdg, const Row& r) {
    const int dx = wdg.width;
    if (COORD(r.xpos) + dx > COORD(r.x) + r.width) {
        r.xpos = r.x;
        r.ypos = COORD(r.ypos) + r.dy_line + w.spacing;
        r.dy_line = wdg.height;
        if (dx >= r.width && wdg.type_Str == "SPACER") return false;
    }
    // Alignment moves the cursor itself, so the rest of the row follows.
    if (dx < r.width && r.width < kTavixWholeRow) {
        if (wdg.align == 0)
            r.xpos = r.xpos + (COORD(r.x) + r.width - r.xpos - dx) / 2;
        else if (wdg.align > 0)
            r.xpos = COORD(r.x) + r.width - dx;
    }
    return true;
}

// A frame's caption and border, drawn where they are visible.
void draw_frame_border(const Walk& w, const TAVIX_WIDGET& wdg, int xpos, int ypos, int border, int fy) {
    const Visible v = visible_part(xpos, ypos, wdg.width, wdg.height, w.xclip, w.yclip, w.ybclip);
    if (v.vpx <= 0 || v.vpy <= 0) return;
    const TAVIX_DIALOG& dlg = w.dlg;
    set_viewport(xpos, v.vptop, v.vpx, v.vpy);
    set_alpha_mode(-0.5);
    tavix_outline_rect(1, v.ytop + fy / 2 + 1, wdg.width - 2, wdg.height - fy / 2 - 2, dlg.col_norm);
    set_alpha_mode(0);
    tavix_outline_rect(0, v.ytop + fy / 2, wdg.width, wdg.height - fy / 2, dlg.col_norm);
    draw_rect(border, v.ytop, tavix_text_width(wdg.text_Str) + 4 * border, fy, dlg.col_bright);
    tavix_print(wdg.text_Str, 2 * border, v.ytop, 0);
}

// Lays out a frame's body inside it, up to its "UNFRAME", and sizes the frame
// by it: a whole-row frame takes the width of its content. Moves order_index
// to the body's last entry. Returns the frame's widget found again, or nullptr
// when a callback removed it; dx becomes its width.
TAVIX_WIDGET* lay_out_frame(const Walk& w, int& order_index, const Row& r, int& dx) {
    TAVIX_DIALOG& dlg = w.dlg;
    const int self_order = order_index;
    const TAVIX_WIDGET* wdg = entry_widget(dlg, self_order);
    int border = dx == kTavixWholeRow ? 1 : 0;
    int dy_line_frame = 0;
    int fr_width = 0;
    // The body moves the caller's cursor; it is put back behind the frame.
    int& xpos = r.xpos;
    int& ypos = r.ypos;
    const int frame_x = r.xpos;
    int xstart = r.xpos;
    const int ystart = r.ypos;

    if (!wdg->text_Str.empty()) {
        border = 4;
        int fx = 0;
        int fy = 0;
        font_size(fx, fy);
        draw_frame_border(w, *wdg, xpos, ypos, border, fy);
        // The body starts inside the border, below the caption.
        ypos = COORD(ypos) + border + fy + border;
        xpos = COORD(xpos) + border;
        xstart = COORD(xstart) + border;
    }

    const int wwidth = wdg->width < kTavixWholeRow ? COORD(wdg->width) - 2 * border : COORD(wdg->width);
    const Row body{xpos, ypos, dy_line_frame, wwidth, xstart, ystart};
    bool closed = false;
    for (int iord = order_index + 1; iord <= dlg.order.size() - 1; ++iord) {
        const int simplewdg = show_entry(w, iord, body);
        if (!tavix_dialog_on_stack(dlg)) return nullptr;
        fr_width = max_int(fr_width, COORD(xpos) - xstart);
        if (simplewdg == 0) {
            order_index = iord;
            closed = true;
            break;
        }
    }
    // A frame without its "UNFRAME" takes everything up to the end of the draw
    // order, so the caller goes on after the last entry and nothing is laid out
    // or handled twice.
    if (!closed) order_index = max_int(order_index, dlg.order.size() - 1);

    TAVIX_WIDGET* frame = entry_widget(dlg, self_order);
    if (frame == nullptr) return nullptr;
    if (frame->width == kTavixWholeRow) {
        frame->width = COORD(fr_width) + 2 * border;
        dx = frame->width;
    }
    frame->height = COORD(ypos) - ystart + dy_line_frame + 2 * border;
    xpos = frame_x;
    ypos = ystart;
    return frame;
}

// Handles (in the dialog that takes input), places, draws and gives a tooltip
// to the widget of the entry at self_order. False when a handler or callback
// took the dialog or the widget away.
bool handle_and_draw(const Walk& w, int self_order, TAVIX_WIDGET* wdg, int xpos, int ypos, const Visible& v) {
    TAVIX_DIALOG& dlg = w.dlg;

    // Whether the pointer lies in the widget's whole box, by the rule the
    // dispatcher applies to HOVER.
    const COORD rel_x = COORD(w.mx) - xpos;
    const COORD rel_y = COORD(w.my) - ypos;
    const bool pointer_inside = rel_x >= 0 && rel_y >= 0 && rel_x < wdg->width && rel_y < wdg->height;

    if (w.is_current) {
        // Click edges reach a widget only where the pointer is over its
        // visible part: not scrolled away, not under the caption bar or the
        // dialog's scrollbar, not outside the dialog. The handler runs all the
        // same, with the mouse relative to the whole box, so sizes stay current.
        const bool over =
            w.mx >= xpos && w.mx < COORD(xpos) + v.vpx && w.my >= v.vptop && w.my < COORD(v.vptop) + v.vpy;
        tavix_handle_widget(dlg, *wdg, rel_x, rel_y, over ? w.b1 : 0, over ? w.b2 : 0);
        if (!tavix_dialog_on_stack(dlg)) return false;
        wdg = entry_widget(dlg, self_order);
        if (wdg == nullptr) return false;
    }

    wdg->xpos = xpos;
    wdg->ypos = v.vptop;

    if (v.vpx > 0 && v.vpy > 0) {
        set_viewport(xpos, v.vptop, v.vpx, v.vpy);
        tavix_draw_widget(dlg, *wdg, v.ytop);
        if (!tavix_dialog_on_stack(dlg)) return false;
        wdg = entry_widget(dlg, self_order);
        if (wdg == nullptr) return false;
    }

    // Drawn right after its widget, so later widgets cover it. In the dialog
    // that takes input the pointer decides: lists and radio groups keep a row
    // number in HOVER (-1 for none), which is no "pointer over the widget".
    // A lower dialog's widgets go by the HOVER they kept.
    const bool tip_wanted = w.is_current ? pointer_inside : wdg->hover != 0;
    if (w.show_tips && tip_wanted && !wdg->tiptext_Str.empty()) draw_tooltip(dlg, wdg->tiptext_Str, xpos, ypos, v.vpx);
    return true;
}

}  // namespace

int tavix_show_widget(TAVIX_DIALOG& tavix_vals, int& order_index, int& xpos, int& ypos, int& dy_line, int width,
                      int is_current, int spacing, int xclip, int yclip, int ybclip, int mx, int my, int b1, int b2,
                      int x, int y, int show_tips) {
    const Walk w{tavix_vals, is_current, spacing, xclip, yclip, ybclip, mx, my, b1, b2, show_tips};
    const Row r{xpos, ypos, dy_line, width, x, y};
    TAVIX_WIDGET* wdg = &tavix_vals.widgets[tavix_vals.order[order_index].index];

    if (wdg->hide != 0) {
        if (wdg->type_Str == "FRAME") pass_hidden_frame(w, order_index, r);
        return 1;
    }
    if (!place_in_row(w, *wdg, r)) return 1;

    // The entry of this widget; a frame moves order_index past its group.
    const int self_order = order_index;
    int dx = wdg->width;
    const int dy = wdg->height;
    if (wdg->type_Str == "FRAME") {
        // The frame itself then goes on like any widget, with its new width
        // and the height it had before its body was laid out.
        wdg = lay_out_frame(w, order_index, r, dx);
        if (wdg == nullptr) return 1;
    }
    if (wdg->type_Str == "UNFRAME") return 0;

    const Visible v = visible_part(xpos, ypos, dx, dy, xclip, yclip, ybclip);
    if (!handle_and_draw(w, self_order, wdg, xpos, ypos, v)) return 1;
    xpos = COORD(xpos) + v.vpx + spacing;
    dy_line = max_int(dy_line, dy);
    return 1;
}
