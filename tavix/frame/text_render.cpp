// Lays out a widget's text with line breaks and word wrap and, in one pass,
// measures it, draws it with selection and caret, or finds the character under
// a point.
#include <cmath>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/show_internal.h"
#include "tavix/model/records.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

int char_width(char c, int kerning) { return text_width(std::string(1, c), kerning); }

// The caret is drawn half-transparent in the upper half of every 1024 ms.
// The remainder is taken on the whole milliseconds before narrowing, so the
// blink keeps going after the timer has left the int range.
bool caret_dim_phase() {
    const double ms = std::trunc(timer_ms());
    return int_from_double(std::fmod(ms, 1024.0)) > 512;
}

// Keeps the selection inside the text; only the focused widget shows one (and
// the caret). Returns whether the widget has the focus.
bool prepare_selection(const TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg) {
    const int len = static_cast<int>(wdg.text_Str.size());
    if (wdg.selend > len) wdg.selend = len;
    if (wdg.selstart > len) wdg.selstart = len;
    if (string_eq(tavix_vals.focus_Str, wdg.id_Str)) return true;
    wdg.selstart = -1;
    wdg.selend = -1;
    return false;
}

// The pen of one layout pass. It runs in 64 bits: an origin near the ends of
// the int range plus a few lines must not overflow. Values are saturated where
// they are drawn or stored.
struct Pen {
    long long cx, cy;
    int x, y;  // the origin
    int line_h;
    int kerning;
};

// Draws the character at position cpos with its selection background and,
// where the caret stands, the caret.
void draw_char(const TAVIX_WIDGET& wdg, const Pen& pen, char c, int w, int cpos, int caret_pos, int sel_colour) {
    const int ss = wdg.selstart, se = wdg.selend;
    if ((ss != se && ss <= cpos && cpos < se) || (se <= cpos && cpos < ss)) {
        draw_rect(int_from_wide(pen.cx), int_from_wide(pen.cy), w, pen.line_h, sel_colour);
    }
    if (c != '\n') print_text(std::string(1, c), int_from_wide(pen.cx), int_from_wide(pen.cy), pen.kerning);
    if (cpos != caret_pos) return;
    const bool dim = caret_dim_phase();
    if (dim) set_alpha_mode(-0.5);
    draw_rect(int_from_wide(pen.cx - 1), int_from_wide(pen.cy), 2, pen.line_h, gTavixCaretColour);
    if (dim) set_alpha_mode(0);
}

// The widget keeps the caret's point, the middle of the character it stands
// before, from the text's origin: where the keys' line search starts.
void place_caret(TAVIX_WIDGET& wdg, const Pen& pen, int w) {
    wdg.caretx = int_from_wide(pen.cx + w / 2 - pen.x);
    wdg.carety = int_from_wide(pen.cy + pen.line_h / 2 - pen.y);
}

// The width of the word starting at `from`; k becomes the position after it.
// A "\n" inside the word counts like any character; only a blank or tab ends it.
long long word_width(const std::string& str_Str, int from, int kerning, int& k) {
    const int slen = static_cast<int>(str_Str.size());
    long long width = 0;
    for (k = from; k < slen && !is_blank(str_Str[static_cast<size_t>(k)]); ++k)
        width += char_width(str_Str[static_cast<size_t>(k)], kerning);
    return width;
}

// The one layout pass behind tavix_render_text and tavix_place_caret: drawing
// places the caret too, `caret_only` places it without drawing.
int lay_out(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int x, int y, int wx, int do_draw, int find_pos,
            bool caret_only) {
    const int kerning = tavix_font_kerning.kerning;
    int cell_w = 0, line_h = 0;
    font_size(cell_w, line_h);

    int xseek = 0, yseek = 0;
    bool has_caret = false;
    int caret_pos = -1;
    if (find_pos) {
        do_draw = 0;
        caret_only = false;
        xseek = x;
        yseek = y;
        x = 0;
        y = 0;
    } else {
        has_caret = prepare_selection(tavix_vals, wdg);
        if (has_caret) caret_pos = wdg.selend;
    }
    // The selection colour is the top dialog's, also for a dialog drawn beneath it.
    const int sel_colour = do_draw ? tavix_top().col_hover_norm : 0;

    // The appended blank gives the caret a place after the last character and
    // ends the last word.
    const std::string str_Str = wdg.text_Str + " ";
    const int slen = static_cast<int>(str_Str.size());
    Pen pen{x, y, x, y, line_h, kerning};
    long long& cx = pen.cx;
    long long& cy = pen.cy;
    int cpos = 0;
    while (cpos < slen) {
        const char c = str_Str[static_cast<size_t>(cpos)];
        const int w = char_width(c, kerning);

        if (find_pos) {
            if (static_cast<long long>(yseek) - line_h <= cy &&
                (static_cast<double>(cx) >= static_cast<double>(xseek) - 1.5 * w || c == '\n')) {
                return cpos;
            }
        }

        if (do_draw) draw_char(wdg, pen, c, w, cpos, caret_pos, sel_colour);
        if (cpos == caret_pos && (do_draw || caret_only)) place_caret(wdg, pen, w);

        if (c == '\n') {
            ++cpos;
            cy += line_h;
            cx = x;
            continue;
        }
        cx += w;
        ++cpos;

        if (is_blank(c)) {
            // Wrap before the next word when it would run past wx.
            int k = cpos;
            const long long next_w_len = word_width(str_Str, cpos, kerning, k);
            if (k < slen && next_w_len + cx - x > wx) {
                // A point past the end of the sought line finds the blank
                // the line ends with, as a line break would be found.
                if (find_pos && static_cast<long long>(yseek) - line_h <= cy) return cpos - 1;
                cy += line_h;
                cx = x;
            }
        }
    }

    if (find_pos) return slen;
    return int_from_wide(cy + line_h - y);
}

}  // namespace

int tavix_render_text(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int x, int y, int wx, int do_draw, int find_pos) {
    return lay_out(tavix_vals, wdg, x, y, wx, do_draw, find_pos, false);
}

void tavix_place_caret(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int wx) {
    lay_out(tavix_vals, wdg, 0, 0, wx, 0, 0, true);
}
