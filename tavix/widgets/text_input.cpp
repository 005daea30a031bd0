// Keyboard and mouse input of the text fields: the scroll range, the scrollbar,
// focus by click, caret and selection with the mouse, and for the focused field
// injected text (the dialog's INKEY), typed characters and keys by scan code.
//
// One key repeat serves every field: a held key acts once, then again in the
// first frame after 150 ms since it last acted.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

// Scan codes.
constexpr int kKeyBackspace = 14;
constexpr int kKeyTab = 15;
constexpr int kKeyLeftCtrl = 29;
constexpr int kKeyLeftShift = 42;
constexpr int kKeyC = 46;
constexpr int kKeyV = 47;
constexpr int kKeyRightShift = 54;
constexpr int kKeyHome = 199;
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyEnd = 207;
constexpr int kKeyDown = 208;
constexpr int kKeyDelete = 211;

constexpr double kRepeatMs = 150.0;

// The key that acted last and when the keys were last examined (whole
// milliseconds), shared by all fields of all dialogs. The time is kept as a
// number: an int runs out after 24 days of running, and the repeat would then
// act in every frame.
int st_lastkey = 0;
double st_lasttime = 0;

int clamp_pos(int pos, int len) {
    if (pos < 0) return 0;
    if (pos > len) return len;
    return pos;
}

int text_len(const TAVIX_WIDGET& wdg) { return static_cast<int>(wdg.text_Str.size()); }

// What of an input text a field takes, byte by byte: no control bytes but the
// line break of a multi-line field, and in a number field only the characters
// a number is written with.
std::string filter_input(const std::string& a_Str, int bSingleText, int bIsNumber) {
    std::string out;
    for (const char ch : a_Str) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 && !(c == '\n' && !bSingleText)) continue;
        if (bIsNumber && !((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == '-')) continue;
        out.push_back(ch);
    }
    return out;
}

}  // namespace

void tavix_reset_key_repeat() {
    st_lastkey = 0;
    st_lasttime = 0;
}

void tavix_handle_text(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2, int bSingleText,
                       int bIsNumber) {
    // ---- Measuring and the mouse ----
    int tx = 0, ty_cell = 0;
    font_size(tx, ty_cell);
    // The line height; a font always has one, the guard keeps the divisions safe.
    const int ty = tavix_text_cell_height();
    const long long offset_ll = static_cast<long long>(ty) * wdg.scroll;
    const int offset = int_from_double(static_cast<double>(offset_ll));
    const int txwidth = tavix_text_wrap_width(wdg, bSingleText);

    // Every point inside a one-line field's height lies on its only line.
    if (bSingleText && my > 0 && my < wdg.height) my = 1;

    const int txheight = tavix_render_text(tavix_vals, wdg, 0, 0, txwidth, 0, 0);
    const long long over = static_cast<long long>(txheight) - wdg.height;
    long long range = over > 0 ? over / ty : 0;
    // A multi-line field whose last line is only partly hidden must still scroll.
    if (range > 0 || (!bSingleText && over > 0)) range += 1;
    wdg.scrollmax = int_from_double(static_cast<double>(range));

    const int sb = tavix_handle_scrollbar(tavix_vals, wdg, mx, my, b1, b2, wdg.height);

    if (mx >= 0 && static_cast<double>(mx) < wdg.width - 1.5 * tx * sb && my >= 0 && my < wdg.height) {
        if (b1 == 1 && !string_eq(tavix_vals.focus_Str, wdg.id_Str)) {
            // Strokes typed while no field listened are not meant for this one.
            drop_input();
            Tavix_setfocus(wdg.id_Str);
            if (wdg.readonly == 0 && TAVIX_IN_INPUT_DLG == 0 && TAVIX_AUTO_INPUT_DLG != 0) {
                tavix_vals.kick = 2;
                tavix_vals.kickid_Str = wdg.id_Str;
                Tavix_setfocus("");
            }
        } else {
            if (b1 == 0 && read_mouse_axis(3) != 0) b1 = 1;  // a drag
            if (b1 != 0) {
                const int pos = tavix_render_text(tavix_vals, wdg, mx, int_from_double(static_cast<double>(my) + offset),
                                                  txwidth, 0, 1);
                if (b1 == -1) {
                    wdg.selstart = pos;
                    b1 = 1;
                }
                if (b1 == 1) wdg.selend = pos;
            }
        }
    }

    // ---- The keyboard, only for the focused field ----
    if (!string_eq(tavix_vals.focus_Str, wdg.id_Str)) return;

    const double now = timer_ms();
    const double since = now - st_lasttime;
    // A clock that went back (a restarted timer) ends any repeat wait.
    int lastkey = (since >= 0.0 && since <= kRepeatMs) ? st_lastkey : 0;

    // Typed characters and key presses come from the platform's input stream
    // in the order the user made them, one stroke a call: a key press at the
    // front acts now, even when the key is up again by this frame; one that
    // waits behind typed characters holds every key back until they are taken.
    // With no press waiting, held keys act by the repeat rule.
    std::string a_Str;
    int stroke_key = 0, stroke_shift = 0, stroke_ctrl = 0;
    if (!tavix_vals.inkey_Str.empty()) {
        a_Str = tavix_vals.inkey_Str;
        tavix_vals.inkey_Str = "";
        lastkey = 0;
        debug_output("tavix_inpkey: " + a_Str + "\n");
    } else {
        stroke_key = read_key_press(stroke_shift, stroke_ctrl);
        if (stroke_key == 0) a_Str = read_typed_char();
        if (!a_Str.empty()) debug_output("INKEY: " + a_Str + "\n");
    }
    auto down = [&](int scancode) {
        if (stroke_key == 0) return key_down(scancode) != 0;
        if (scancode == kKeyLeftShift) return stroke_shift != 0;
        if (scancode == kKeyLeftCtrl) return stroke_ctrl != 0;
        return scancode == stroke_key;
    };
    const bool examine =
        stroke_key != 0 || (key_press_waiting() == 0 && (lastkey == 0 || key_down(lastkey) == 0));

    int del = 0, backsp = 0, tab = 0, shift = 0, keycopy = 0, keypaste = 0;
    int xkey = 0, ykey = 0;
    int jump = 0;  // one-line fields: -1 Home, 1 End
    // The line search takes a point in the field's own coordinates, as a click
    // gives it, and the text starts half a cell in from the field's left edge.
    // The stored caret is measured from the text's start, so Up and Down shift
    // it by that half cell to land on the caret's own column; Home and End set
    // an x that lies before the first or past the last character anyway.
    int seek_dx = tx / 2;
    // End in a multi-line field: the line search at x WIDTH finds nothing on a
    // line that wraps and would run on to a later line, so End goes to the
    // start of the next line and one position back, before the blank or line
    // break that ends the caret's line.
    int end_of_line = 0;
    if (a_Str == "\x09") a_Str = "";
    if (a_Str == "\x08") {
        a_Str = "";
        backsp = 1;
    }

    if (examine) {
        lastkey = 0;
        if (down(kKeyDown)) {
            ykey += 1;
            if (ykey > 0) lastkey = kKeyDown;
        }
        if (down(kKeyUp)) {
            ykey -= 1;
            if (ykey < 0) lastkey = kKeyUp;
        }
        if (down(kKeyLeft)) {
            xkey -= 1;
            if (xkey < 0) lastkey = kKeyLeft;
        }
        if (down(kKeyRight)) {
            xkey += 1;
            if (xkey > 0) lastkey = kKeyRight;
        }
        if (down(kKeyDelete)) {
            del = 1;
            lastkey = kKeyDelete;
        }
        if (down(kKeyTab)) {
            tab = 1;
            a_Str = " ";
            lastkey = kKeyTab;
        }
        if (down(kKeyBackspace)) backsp = 1;
        if (backsp) lastkey = kKeyBackspace;
        if (down(kKeyLeftShift) || down(kKeyRightShift)) shift = 1;
        if (down(kKeyLeftCtrl) && down(kKeyC)) {
            keycopy = 1;
            lastkey = kKeyLeftCtrl;
        }
        if (down(kKeyLeftCtrl) && down(kKeyV)) {
            keypaste = 1;
            lastkey = kKeyLeftCtrl;
        }
        if (down(kKeyHome)) {
            wdg.caretx = 0;
            seek_dx = 0;
            if (bSingleText) {
                jump = -1;
            } else {
                wdg.carety += ty;
                ykey = -1;
            }
            lastkey = kKeyHome;
        }
        if (down(kKeyEnd)) {
            wdg.caretx = wdg.width;
            seek_dx = 0;
            if (bSingleText) {
                jump = 1;
            } else {
                wdg.carety += ty;
                ykey = -1;
                end_of_line = 1;
            }
            lastkey = kKeyEnd;
        }
        st_lastkey = lastkey;
        st_lasttime = std::trunc(now);
    }
    // A paste comes from the press of V only: held down, Ctrl+V pastes once
    // and not again with the key repeat.
    if (stroke_key != kKeyV) keypaste = 0;

    // Copying reads the field only, so read-only fields copy too.
    if (keycopy && wdg.selstart != wdg.selend) {
        const int a = clamp_pos(std::min(wdg.selstart, wdg.selend), text_len(wdg));
        const int b = clamp_pos(std::max(wdg.selstart, wdg.selend), text_len(wdg));
        if (a < b) set_clipboard_text(string_substring(wdg.text_Str, a, b - a));
    }

    if (wdg.readonly != 0) {
        a_Str = "";
        del = 0;
        tab = 0;
        backsp = 0;
        keypaste = 0;
    }
    // Pasted text takes the road of typed text: the filters, then the edit.
    if (keypaste) a_Str = clipboard_text();

    if (bSingleText) {
        ykey = 0;
        if (tab) {
            Tavix_movefocus(shift ? -1 : 1);
            return;
        }
    }
    a_Str = filter_input(a_Str, bSingleText, bIsNumber);

    if (a_Str.empty() && del == 0 && backsp == 0 && xkey == 0 && ykey == 0 && jump == 0) return;

    // The position one line up or down from the caret (Home and End: the start
    // or the end of the caret's line), in the layout the caret was drawn in.
    auto line_search = [&]() {
        if (end_of_line) return tavix_render_text(tavix_vals, wdg, 0, wdg.carety, txwidth, 0, 1) - 1;
        return tavix_render_text(tavix_vals, wdg, wdg.caretx + seek_dx, wdg.carety + ty * ykey, txwidth, 0, 1);
    };

    const int len0 = text_len(wdg);
    int selstart = clamp_pos(wdg.selstart, len0);
    int selend = clamp_pos(wdg.selend, len0);

    if (shift && (xkey != 0 || ykey != 0 || jump != 0)) {
        // Selecting: only the caret end moves.
        selend += xkey;
        if (ykey != 0) {
            selend = line_search();
        }
        if (jump < 0) selend = 0;
        if (jump > 0) selend = len0;
        wdg.selend = clamp_pos(selend, len0);
    } else {
        if (selstart != selend && (del || backsp || !a_Str.empty())) {
            if (selstart > selend) {
                const int t = selstart;
                selstart = selend;
                selend = t;
            }
            wdg.text_Str = string_substring(wdg.text_Str, 0, selstart) + string_substring(wdg.text_Str, selend, -1);
            del = 0;
            backsp = 0;
        }
        std::string l_Str = string_substring(wdg.text_Str, 0, selstart);
        std::string r_Str = string_substring(wdg.text_Str, selstart, -1);

        selstart += xkey;
        if (ykey != 0) {
            selstart = line_search();
        }
        if (jump < 0) selstart = 0;
        if (jump > 0) selstart = text_len(wdg);
        if (del) r_Str = string_substring(r_Str, 1, -1);
        if (backsp) {
            if (!l_Str.empty()) l_Str.pop_back();
            selstart -= 1;
        }
        if (!a_Str.empty()) {
            l_Str += a_Str;
            selstart += static_cast<int>(a_Str.size());
        }
        wdg.text_Str = l_Str + r_Str;
        selstart = clamp_pos(selstart, text_len(wdg));
        wdg.selstart = selstart;
        wdg.selend = selstart;
    }

    // Keep the caret in view, one line per call.
    const long long top = static_cast<long long>(ty) * wdg.scroll;
    if (static_cast<long long>(wdg.carety) + ty > top + wdg.height && wdg.scroll < wdg.scrollmax) wdg.scroll += 1;
    if (static_cast<long long>(wdg.carety) - ty < static_cast<long long>(ty) * wdg.scroll && wdg.scroll > 0) {
        wdg.scroll -= 1;
    }
}
