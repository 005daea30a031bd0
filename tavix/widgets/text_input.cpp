// Keyboard and mouse input of the text fields: the scroll range, the scrollbar,
// focus by click, caret and selection with the mouse, and for the focused field
// injected text (the dialog's INKEY), typed characters and keys by scan code.
//
// One key repeat serves every field: a held key acts once, then again in the
// first frame after 150 ms since it last acted, each key on its own time.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/coord.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"
#include "tavix/model/runtime.h"
#include "tavix/widgets/widgets.h"

namespace {

constexpr double kRepeatMs = 150.0;

int clamp_pos(int pos, int len) {
    if (pos < 0) return 0;
    if (pos > len) return len;
    return pos;
}

int text_len(const TAVIX_WIDGET& wdg) { return static_cast<int>(wdg.text_Str.size()); }

// What of an input text a field takes, byte by byte, whether typed, injected
// or pasted: no control bytes but the line break of a multi-line field, and in
// a number field only the characters a number is written with.
std::string filter_input(const std::string& a_Str, int bSingleText, int bIsNumber) {
    std::string out;
    for (const char ch : a_Str) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (!latin1_printable(c) && !(c == '\n' && !bSingleText)) continue;
        if (bIsNumber && !((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == '-')) continue;
        out.push_back(ch);
    }
    return out;
}

// The editing keys of one call: from the dialog's INKEY, the platform's input
// stream and the held keys.
struct EditKeys {
    std::string a_Str;  // the text to insert
    int del = 0;
    int backsp = 0;
    int tab = 0;
    int shift = 0;
    int copy = 0;   // Ctrl+C
    int paste = 0;  // Ctrl+V, from its press only
    int xkey = 0;
    int ykey = 0;
    int jump = 0;  // one-line fields: -1 Home, 1 End
    // The line search takes a point in the field's own coordinates, as a click
    // gives it, and the text starts half a cell in from the field's left edge.
    // The stored caret is measured from the text's start, so Up and Down shift
    // it by that half cell to land on the caret's own column; Home and End set
    // an x that lies before the first or past the last character anyway.
    int seek_dx = 0;
    // End in a multi-line field: the line search at x WIDTH would stop inside
    // a word longer than the line, so End goes to the start of the next line
    // and one position back, before the blank or line break that ends the
    // caret's line.
    int end_of_line = 0;
};

// The number of lines the field can scroll by, from the height of its text.
void set_scroll_range(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int bSingleText, int ty, int txwidth) {
    const int txheight = tavix_render_text(tavix_vals, wdg, 0, 0, txwidth, 0, 0);
    const TAVIX_COORD over = TAVIX_COORD(txheight) - wdg.height;
    TAVIX_COORD range = over > 0 ? over / ty : TAVIX_COORD(0);
    // A multi-line field whose last line is only partly hidden must still scroll.
    if (range > 0 || (!bSingleText && over > 0)) range += 1;
    wdg.scrollmax = range;
}

// A click gives the field the focus (or, with automatic input, asks for the
// input dialog); in the focused field a press, drag and release select.
// `text_y` is the pointer's y in the text (the scroll added), `sb` whether the
// scrollbar is shown.
void select_with_mouse(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int text_y, int b1, int sb, int tx,
                       int txwidth) {
    if (!(mx >= 0 && static_cast<double>(mx) < wdg.width - 1.5 * tx * sb && my >= 0 && my < wdg.height)) return;
    if (b1 == 1 && !string_eq(tavix_vals.focus_Str, wdg.id_Str)) {
        // Strokes typed while no field listened are not meant for this one.
        drop_input();
        Tavix_setfocus(wdg.id_Str);
        if (wdg.readonly == 0 && TAVIX_IN_INPUT_DLG == 0 && TAVIX_AUTO_INPUT_DLG != 0) {
            tavix_vals.kick = kTavixRequestTextInput;
            tavix_vals.kickid_Str = wdg.id_Str;
            Tavix_setfocus("");
        }
        return;
    }
    if (b1 == 0 && read_mouse_axis(3) != 0) b1 = 1;  // a drag
    if (b1 == 0) return;
    const int pos = tavix_render_text(tavix_vals, wdg, mx, text_y, txwidth, 0, 1);
    if (b1 == -1) {
        wdg.selstart = pos;
        b1 = 1;
    }
    if (b1 == 1) wdg.selend = pos;
}

// The editing keys that are down (as `down` tells) into k; Home and End move
// the caret the line search starts from. `acted` is told every editing key
// that acted, for its repeat.
template <class DOWN, class ACTED>
void read_keys_down(const DOWN& down, const ACTED& acted, EditKeys& k, TAVIX_WIDGET& wdg, int ty, int bSingleText) {
    // A key down with the modifier its editing press needs (C and V: Ctrl).
    auto pressed = [&](int scancode) {
        if (!down(scancode) || !editing_key_press(scancode, down(kKeyLeftCtrl))) return false;
        acted(scancode);
        return true;
    };
    if (pressed(kKeyDown)) k.ykey += 1;
    if (pressed(kKeyUp)) k.ykey -= 1;
    if (pressed(kKeyLeft)) k.xkey -= 1;
    if (pressed(kKeyRight)) k.xkey += 1;
    if (pressed(kKeyDelete)) k.del = 1;
    if (pressed(kKeyTab)) {
        k.tab = 1;
        // One blank, filled in rather than copied from a literal: GCC 12 at
        // -O3 takes that copy for an overlapping one (-Wrestrict).
        k.a_Str.assign(1, ' ');
    }
    if (pressed(kKeyBackspace)) k.backsp = 1;
    if (down(kKeyLeftShift) || down(kKeyRightShift)) k.shift = 1;
    if (pressed(kKeyC)) k.copy = 1;
    if (pressed(kKeyV)) k.paste = 1;
    if (pressed(kKeyHome)) {
        wdg.caretx = 0;
        k.seek_dx = 0;
        if (bSingleText) {
            k.jump = -1;
        } else {
            wdg.carety += ty;
            k.ykey = -1;
        }
    }
    if (pressed(kKeyEnd)) {
        wdg.caretx = wdg.width;
        k.seek_dx = 0;
        if (bSingleText) {
            k.jump = 1;
        } else {
            wdg.carety += ty;
            k.ykey = -1;
            k.end_of_line = 1;
        }
    }
}

// Keys let go since they acted are forgotten: their next press acts at once.
void forget_released_keys(TAVIX_RUNTIME& rt) {
    for (int scancode = 0; scancode < static_cast<int>(std::size(rt.keys_acted)); ++scancode) {
        TAVIX_KEY_ACTED& acted = rt.keys_acted[scancode];
        if (acted.down_since_acting && key_down(scancode) == 0) acted = TAVIX_KEY_ACTED{};
    }
}

// Whether a held key is due to act: it has not acted since it went down, or it
// last acted more than kRepeatMs ago. Other keys do not count.
bool repeat_due(const TAVIX_RUNTIME& rt, int scancode, double now) {
    const TAVIX_KEY_ACTED& acted = rt.keys_acted[scancode];
    return !acted.down_since_acting || now - acted.ms > kRepeatMs;
}

// Reads the editing keys of the focused field. The key repeat lives here: a
// held key acts once, then again in the first frame kRepeatMs after it last
// acted. Each key keeps its own time, so its frames are the same whether or
// not other editing keys are held meanwhile: a key tapped while another is
// held acts on its press, the held one still acts on its own time (typists
// roll keys over), and two held keys each repeat at their own pace. Home and
// End move the caret the line search starts from.
EditKeys read_editing_keys(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int tx, int ty, int bSingleText) {
    TAVIX_RUNTIME& rt = tavix_runtime;
    EditKeys k;
    const double now = timer_ms();
    forget_released_keys(rt);

    // Typed characters and key presses come from the platform's input stream
    // in the order the user made them, one stroke a call: a key press at the
    // front acts now, even when the key is up again by this frame; one that
    // waits behind typed characters holds every key back until they are taken.
    // With no press waiting, held keys act by the repeat rule, beside the
    // press taken now; injected text lets every held key act.
    int stroke_key = 0, stroke_shift = 0, stroke_ctrl = 0;
    bool inkey = false;
    if (!tavix_vals.inkey_Str.empty()) {
        k.a_Str = tavix_vals.inkey_Str;
        tavix_vals.inkey_Str = "";
        inkey = true;
        debug_output("tavix_inpkey: " + k.a_Str + "\n");
    } else {
        stroke_key = read_key_press(stroke_shift, stroke_ctrl);
        if (stroke_key == 0) k.a_Str = read_typed_char();
        if (!k.a_Str.empty()) debug_output("INKEY: " + k.a_Str + "\n");
    }
    const bool held_keys_act = key_press_waiting() == 0;
    // A press carries the modifiers it was made with; held keys due to repeat
    // act beside it.
    auto down = [&](int scancode) {
        if (stroke_key != 0) {
            if (scancode == kKeyLeftShift) return stroke_shift != 0;
            if (scancode == kKeyRightShift) return false;
            if (scancode == kKeyLeftCtrl) return stroke_ctrl != 0;
            if (scancode == stroke_key) return true;
        }
        if (scancode == kKeyLeftShift || scancode == kKeyRightShift || scancode == kKeyLeftCtrl)
            return key_down(scancode) != 0;
        return held_keys_act && key_down(scancode) != 0 && (inkey || repeat_due(rt, scancode, now));
    };
    auto acted = [&](int scancode) { rt.keys_acted[scancode] = TAVIX_KEY_ACTED{true, std::trunc(now)}; };

    k.seek_dx = tx / 2;
    if (k.a_Str == "\x09") k.a_Str = "";
    if (k.a_Str == "\x08") {
        k.a_Str = "";
        k.backsp = 1;
    }
    if (stroke_key == 0 && !held_keys_act) return k;

    read_keys_down(down, acted, k, wdg, ty, bSingleText);
    // A paste comes from the press of V only: held down, Ctrl+V pastes once
    // and not again with the key repeat.
    if (stroke_key != kKeyV) k.paste = 0;
    return k;
}

// Copying reads the field only, so read-only fields copy too.
void copy_selection(const TAVIX_WIDGET& wdg) {
    if (wdg.selstart == wdg.selend) return;
    const int a = clamp_pos(std::min(wdg.selstart, wdg.selend), text_len(wdg));
    const int b = clamp_pos(std::max(wdg.selstart, wdg.selend), text_len(wdg));
    if (a < b) set_clipboard_text(string_substring(wdg.text_Str, a, b - a));
}

// Applies the keys to the clipboard, the text, the caret and the selection.
// False when there was nothing to apply to the text or Tab moved the focus on.
bool apply_edit(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, EditKeys k, int bSingleText, int bIsNumber, int ty,
                int txwidth) {
    if (k.copy) copy_selection(wdg);
    if (wdg.readonly != 0) {
        k.a_Str = "";
        k.del = 0;
        k.tab = 0;
        k.backsp = 0;
        k.paste = 0;
    }
    // Pasted text takes the road of typed text: the filters, then the edit.
    if (k.paste) k.a_Str = clipboard_text();
    if (bSingleText) {
        k.ykey = 0;
        if (k.tab) {
            Tavix_movefocus(k.shift ? -1 : 1);
            return false;
        }
    }
    k.a_Str = filter_input(k.a_Str, bSingleText, bIsNumber);
    if (k.a_Str.empty() && k.del == 0 && k.backsp == 0 && k.xkey == 0 && k.ykey == 0 && k.jump == 0) return false;

    // The position one line up or down from the caret (Home and End: the start
    // or the end of the caret's line), in the layout the caret was drawn in.
    auto line_search = [&]() {
        if (k.end_of_line) return tavix_render_text(tavix_vals, wdg, 0, wdg.carety, txwidth, 0, 1) - 1;
        return tavix_render_text(tavix_vals, wdg, wdg.caretx + k.seek_dx, wdg.carety + ty * k.ykey, txwidth, 0, 1);
    };

    const int len0 = text_len(wdg);
    int selstart = clamp_pos(wdg.selstart, len0);
    int selend = clamp_pos(wdg.selend, len0);

    if (k.shift && (k.xkey != 0 || k.ykey != 0 || k.jump != 0)) {
        // Selecting: only the caret end moves.
        selend += k.xkey;
        if (k.ykey != 0) selend = line_search();
        if (k.jump < 0) selend = 0;
        if (k.jump > 0) selend = len0;
        wdg.selend = clamp_pos(selend, len0);
        return true;
    }
    if (selstart != selend && (k.del || k.backsp || !k.a_Str.empty())) {
        if (selstart > selend) std::swap(selstart, selend);
        wdg.text_Str = string_substring(wdg.text_Str, 0, selstart) + string_substring(wdg.text_Str, selend, -1);
        k.del = 0;
        k.backsp = 0;
    }
    std::string l_Str = string_substring(wdg.text_Str, 0, selstart);
    std::string r_Str = string_substring(wdg.text_Str, selstart, -1);

    selstart += k.xkey;
    if (k.ykey != 0) selstart = line_search();
    if (k.jump < 0) selstart = 0;
    if (k.jump > 0) selstart = text_len(wdg);
    if (k.del) r_Str = string_substring(r_Str, 1, -1);
    if (k.backsp) {
        if (!l_Str.empty()) l_Str.pop_back();
        selstart -= 1;
    }
    if (!k.a_Str.empty()) {
        l_Str += k.a_Str;
        selstart += static_cast<int>(k.a_Str.size());
    }
    wdg.text_Str = l_Str + r_Str;
    selstart = clamp_pos(selstart, text_len(wdg));
    wdg.selstart = selstart;
    wdg.selend = selstart;
    return true;
}

// Keeps the caret in view, one line per call.
void keep_caret_visible(TAVIX_WIDGET& wdg, int ty) {
    const TAVIX_COORD top = TAVIX_COORD(ty) * wdg.scroll;
    if (TAVIX_COORD(wdg.carety) + ty > top + wdg.height && wdg.scroll < wdg.scrollmax) wdg.scroll += 1;
    if (TAVIX_COORD(wdg.carety) - ty < TAVIX_COORD(ty) * wdg.scroll && wdg.scroll > 0) {
        wdg.scroll -= 1;
    }
}

}  // namespace

void tavix_handle_text(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2, int bSingleText,
                       int bIsNumber) {
    int tx = 0, ty_cell = 0;
    font_size(tx, ty_cell);
    // The line height; a font always has one, the guard keeps the divisions safe.
    const int ty = tavix_text_cell_height();
    const int offset = TAVIX_COORD(ty) * wdg.scroll;
    const int txwidth = tavix_text_wrap_width(wdg, bSingleText);

    // Every point inside a one-line field's height lies on its only line.
    if (bSingleText && my > 0 && my < wdg.height) my = 1;

    set_scroll_range(tavix_vals, wdg, bSingleText, ty, txwidth);
    const int sb = tavix_handle_scrollbar(tavix_vals, wdg, mx, my, b1, b2, wdg.height);
    select_with_mouse(tavix_vals, wdg, mx, my, TAVIX_COORD(my) + offset, b1, sb, tx, txwidth);

    // The keyboard, only for the focused field.
    if (!string_eq(tavix_vals.focus_Str, wdg.id_Str)) return;
    const EditKeys keys = read_editing_keys(tavix_vals, wdg, tx, ty, bSingleText);
    if (apply_edit(tavix_vals, wdg, keys, bSingleText, bIsNumber, ty, txwidth)) keep_caret_visible(wdg, ty);
}
