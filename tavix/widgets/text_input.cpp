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

// One action of the keyboard: a stroke from the input stream (typed or
// injected text, or an editing key's press with the modifiers it was made
// with), or a held editing key that is due, with the modifiers held now.
struct KeyAction {
    std::string a_Str;
    int key = 0;
    bool shift = false;
    bool ctrl = false;   // the left Ctrl key, which C and V need
    bool press = false;  // from the input stream: V pastes on its press only
};

// What one action does to the field, as EditKeys. Home and End move the caret
// the line search starts from.
EditKeys edit_keys_of(const KeyAction& a, TAVIX_WIDGET& wdg, int tx, int ty, int bSingleText) {
    EditKeys k;
    k.a_Str = a.a_Str;
    k.shift = a.shift ? 1 : 0;
    k.seek_dx = tx / 2;
    if (!editing_key_press(a.key, a.ctrl)) return k;
    switch (a.key) {
    case kKeyDown: k.ykey = 1; break;
    case kKeyUp: k.ykey = -1; break;
    case kKeyLeft: k.xkey = -1; break;
    case kKeyRight: k.xkey = 1; break;
    case kKeyDelete: k.del = 1; break;
    case kKeyTab:
        k.tab = 1;
        // One blank, filled in rather than copied from a literal: GCC 12 at
        // -O3 takes that copy for an overlapping one (-Wrestrict).
        k.a_Str.assign(1, ' ');
        break;
    case kKeyBackspace: k.backsp = 1; break;
    case kKeyC: k.copy = 1; break;
    // Held down, Ctrl+V pastes once and not again with the key repeat.
    case kKeyV: k.paste = a.press ? 1 : 0; break;
    case kKeyHome:
        wdg.caretx = 0;
        k.seek_dx = 0;
        if (bSingleText) {
            k.jump = -1;
        } else {
            wdg.carety += ty;
            k.ykey = -1;
        }
        break;
    case kKeyEnd:
        wdg.caretx = wdg.width;
        k.seek_dx = 0;
        if (bSingleText) {
            k.jump = 1;
        } else {
            wdg.carety += ty;
            k.ykey = -1;
            k.end_of_line = 1;
        }
        break;
    default: break;
    }
    return k;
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

// Takes the next stroke for the focused field: injected text (the dialog's
// INKEY) before the platform's input stream, which gives typed characters and
// key presses in the order the user made them, one stroke a call. A key press
// at the front acts now, even when the key is up again by this frame. A typed
// backspace byte is Backspace's press; a typed tab byte alone does nothing.
KeyAction take_stroke(TAVIX_DIALOG& tavix_vals, bool& injected) {
    KeyAction a;
    injected = false;
    if (!tavix_vals.inkey_Str.empty()) {
        a.a_Str = tavix_vals.inkey_Str;
        tavix_vals.inkey_Str = "";
        injected = true;
        debug_output("tavix_inpkey: " + a.a_Str + "\n");
    } else {
        int shift = 0, ctrl = 0;
        a.key = read_key_press(shift, ctrl);
        if (a.key != 0) {
            a.shift = shift != 0;
            a.ctrl = ctrl != 0;
            a.press = true;
            return a;
        }
        a.a_Str = read_typed_char();
        if (!a.a_Str.empty()) debug_output("INKEY: " + a.a_Str + "\n");
    }
    a.shift = key_down(kKeyLeftShift) != 0 || key_down(kKeyRightShift) != 0;
    if (a.a_Str == "\x09") a.a_Str = "";
    if (a.a_Str == "\x08") {
        a.a_Str = "";
        a.key = kKeyBackspace;
        a.press = true;
    }
    return a;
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

// The keyboard's actions in the focused field. The key repeat lives here: a
// held key acts once, then again in the first frame kRepeatMs after it last
// acted. Each key keeps its own time, so its frames are the same whether or
// not other editing keys are held meanwhile: a key tapped while another is
// held acts on its press, the held one still acts on its own time (typists
// roll keys over), and two held keys each repeat at their own pace.
//
// Two keystrokes are two actions, each acting as it would alone: the stroke
// taken from the input stream first, then every held key that is due (by
// scan code), each on the field as the action before it left it. Between two
// actions the field is brought up to its text as the next frame would find it
// (its scroll range and the caret's point), since Up, Down, Home and End
// search from the caret's point and the drawing that places it comes after
// them.
void act_on_keys(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int tx, int ty, int bSingleText, int bIsNumber,
                 int txwidth) {
    TAVIX_RUNTIME& rt = tavix_runtime;
    const double now = timer_ms();
    forget_released_keys(rt);

    bool fresh = true;  // the field as the last frame drew it
    // Applies one action; an editing key that acts starts its repeat time.
    auto act = [&](const KeyAction& a) {
        if (editing_key_press(a.key, a.ctrl)) rt.keys_acted[a.key] = TAVIX_KEY_ACTED{true, std::trunc(now)};
        if (!fresh) {
            txwidth = tavix_text_wrap_width(wdg, bSingleText);
            set_scroll_range(tavix_vals, wdg, bSingleText, ty, txwidth);
            tavix_place_caret(tavix_vals, wdg, txwidth);
        }
        fresh = false;
        const EditKeys k = edit_keys_of(a, wdg, tx, ty, bSingleText);
        if (apply_edit(tavix_vals, wdg, k, bSingleText, bIsNumber, ty, txwidth)) keep_caret_visible(wdg, ty);
    };

    bool injected = false;
    const KeyAction stroke = take_stroke(tavix_vals, injected);
    if (stroke.key != 0 || !stroke.a_Str.empty()) act(stroke);

    // A press that waits behind typed characters holds every key back until
    // they are taken. Injected text lets every held key act, due or not.
    if (key_press_waiting() != 0) return;
    const bool shift = key_down(kKeyLeftShift) != 0 || key_down(kKeyRightShift) != 0;
    const bool ctrl = key_down(kKeyLeftCtrl) != 0;
    for (int scancode = 0; scancode < static_cast<int>(std::size(rt.keys_acted)); ++scancode) {
        // The stroke's key acted with its press.
        if (scancode == stroke.key || !editing_key_press(scancode, ctrl) || key_down(scancode) == 0) continue;
        if (!injected && !repeat_due(rt, scancode, now)) continue;
        // Tab may have moved the focus on: the keys still due act in the
        // field that has it now, when it is handled.
        if (!string_eq(tavix_vals.focus_Str, wdg.id_Str)) return;
        act(KeyAction{"", scancode, shift, ctrl, false});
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
    act_on_keys(tavix_vals, wdg, tx, ty, bSingleText, bIsNumber, txwidth);
}
