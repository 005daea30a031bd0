#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/model/model.h"

namespace {

// Keys match on every byte, like ids: a name with a zero byte inside is no key.
bool key_is(const std::string& name_Str, const char* key) { return string_eq(name_Str, key); }

// The dialog's readable keys; false when the dialog has no such key.
bool dialog_get(TAVIX_DIALOG& dlg, const std::string& name_Str, std::string& out_Str) {
    if (key_is(name_Str, "FOCUS")) out_Str = dlg.focus_Str;
    else if (key_is(name_Str, "INKEY")) out_Str = dlg.inkey_Str;
    else if (key_is(name_Str, "TEXT")) out_Str = dlg.main.text_Str;
    else if (key_is(name_Str, "COL_BRIGHT")) out_Str = string_from_int(dlg.col_bright);
    else if (key_is(name_Str, "COL_NORM")) out_Str = string_from_int(dlg.col_norm);
    else if (key_is(name_Str, "COL_HOVER_BRIGHT")) out_Str = string_from_int(dlg.col_hover_bright);
    else if (key_is(name_Str, "COL_HOVER_NORM")) out_Str = string_from_int(dlg.col_hover_norm);
    else if (key_is(name_Str, "XPOS")) out_Str = string_from_int(dlg.xpos);
    else if (key_is(name_Str, "YPOS")) out_Str = string_from_int(dlg.ypos);
    else if (key_is(name_Str, "WIDTH")) out_Str = string_from_int(dlg.main.width);
    else if (key_is(name_Str, "HEIGHT")) out_Str = string_from_int(dlg.main.height);
    else if (key_is(name_Str, "MOVEABLE")) out_Str = string_from_int(dlg.moveable);
    else if (key_is(name_Str, "SCALEABLE")) out_Str = string_from_int(dlg.scaleable);
    else if (key_is(name_Str, "MOVING")) out_Str = string_from_int(dlg.moving);
    else if (key_is(name_Str, "SCALEING")) out_Str = string_from_int(dlg.scaleing);
    else return false;
    return true;
}

// The field behind a writable dialog key, found before any dialog is touched:
// with no dialog open, a key that cannot be written must only be reported.
enum class DialogField {
    none, focus, inkey, col_bright, col_norm, col_hover_bright, col_hover_norm, text, xpos, ypos, width, height,
    moveable, scaleable
};

DialogField dialog_writable(const std::string& name_Str) {
    if (key_is(name_Str, "FOCUS")) return DialogField::focus;
    if (key_is(name_Str, "INKEY")) return DialogField::inkey;
    if (key_is(name_Str, "COL_BRIGHT")) return DialogField::col_bright;
    if (key_is(name_Str, "COL_NORM")) return DialogField::col_norm;
    if (key_is(name_Str, "COL_HOVER_BRIGHT")) return DialogField::col_hover_bright;
    if (key_is(name_Str, "COL_HOVER_NORM")) return DialogField::col_hover_norm;
    if (key_is(name_Str, "TEXT")) return DialogField::text;
    if (key_is(name_Str, "XPOS")) return DialogField::xpos;
    if (key_is(name_Str, "YPOS")) return DialogField::ypos;
    if (key_is(name_Str, "WIDTH")) return DialogField::width;
    if (key_is(name_Str, "HEIGHT")) return DialogField::height;
    if (key_is(name_Str, "MOVEABLE")) return DialogField::moveable;
    if (key_is(name_Str, "SCALEABLE")) return DialogField::scaleable;
    return DialogField::none;
}

void dialog_set(TAVIX_DIALOG& dlg, DialogField field, const std::string& val_Str) {
    switch (field) {
        case DialogField::focus: dlg.focus_Str = val_Str; break;
        case DialogField::inkey: dlg.inkey_Str = val_Str; break;
        case DialogField::col_bright: dlg.col_bright = string_to_int(val_Str); break;
        case DialogField::col_norm: dlg.col_norm = string_to_int(val_Str); break;
        case DialogField::col_hover_bright: dlg.col_hover_bright = string_to_int(val_Str); break;
        case DialogField::col_hover_norm: dlg.col_hover_norm = string_to_int(val_Str); break;
        case DialogField::text: dlg.main.text_Str = val_Str; break;
        case DialogField::xpos: dlg.xpos = string_to_int(val_Str); break;
        case DialogField::ypos: dlg.ypos = string_to_int(val_Str); break;
        case DialogField::width: dlg.main.width = string_to_int(val_Str); break;
        case DialogField::height: dlg.main.height = string_to_int(val_Str); break;
        case DialogField::moveable: dlg.moveable = string_to_int(val_Str); break;
        case DialogField::scaleable: dlg.scaleable = string_to_int(val_Str); break;
        case DialogField::none: break;
    }
}

// Stores into the widget; false when no writable widget key matches.
bool widget_set(TAVIX_WIDGET& wdg, const std::string& name_Str, const std::string& val_Str) {
    if (key_is(name_Str, "TEXT")) wdg.text_Str = val_Str;
    else if (key_is(name_Str, "CLICKED")) wdg.clicked = string_to_int(val_Str);
    else if (key_is(name_Str, "WIDTH")) wdg.width = string_to_int(val_Str);
    else if (key_is(name_Str, "HEIGHT")) wdg.height = string_to_int(val_Str);
    else if (key_is(name_Str, "SELECT")) wdg.select = string_to_int(val_Str);
    else if (key_is(name_Str, "COUNT")) wdg.count = string_to_int(val_Str);
    else if (key_is(name_Str, "HOVER")) wdg.hover = string_to_int(val_Str);
    else if (key_is(name_Str, "READONLY")) wdg.readonly = string_to_int(val_Str);
    else if (key_is(name_Str, "SELSTART")) wdg.selstart = string_to_int(val_Str);
    else if (key_is(name_Str, "SELEND")) wdg.selend = string_to_int(val_Str);
    else if (key_is(name_Str, "HIDE")) wdg.hide = string_to_int(val_Str);
    else if (key_is(name_Str, "TYPE")) wdg.type_Str = val_Str;
    else if (key_is(name_Str, "FILTER")) wdg.filter_Str = val_Str;
    else if (key_is(name_Str, "TIPTEXT")) wdg.tiptext_Str = val_Str;
    else if (key_is(name_Str, "MINVAL")) wdg.minval = string_to_double(val_Str);
    else if (key_is(name_Str, "MAXVAL")) wdg.maxval = string_to_double(val_Str);
    else if (key_is(name_Str, "STEP")) wdg.step = string_to_double(val_Str);
    else if (key_is(name_Str, "SCROLL")) wdg.scroll = string_to_int(val_Str);
    else if (key_is(name_Str, "ALIGN")) wdg.align = string_to_int(val_Str);
    else return false;
    return true;
}

}  // namespace

std::string Tavix_get_intern_Str(TAVIX_WIDGET& wdg, const std::string& name_Str) {
    if (key_is(name_Str, "CLICKED")) return string_from_int(wdg.clicked);
    if (key_is(name_Str, "TEXT")) return wdg.text_Str;
    if (key_is(name_Str, "WIDTH")) return string_from_int(wdg.width);
    if (key_is(name_Str, "HEIGHT")) return string_from_int(wdg.height);
    if (key_is(name_Str, "SELECT")) return string_from_int(wdg.select);
    if (key_is(name_Str, "COUNT")) return string_from_int(wdg.count);
    if (key_is(name_Str, "HOVER")) return string_from_int(wdg.hover);
    if (key_is(name_Str, "READONLY")) return string_from_int(wdg.readonly);
    if (key_is(name_Str, "SELSTART")) return string_from_int(wdg.selstart);
    if (key_is(name_Str, "SELEND")) return string_from_int(wdg.selend);
    if (key_is(name_Str, "HIDE")) return string_from_int(wdg.hide);
    if (key_is(name_Str, "TYPE")) return wdg.type_Str;
    if (key_is(name_Str, "FILTER")) return wdg.filter_Str;
    if (key_is(name_Str, "TIPTEXT")) return wdg.tiptext_Str;
    if (key_is(name_Str, "MINVAL")) return string_from_double(wdg.minval);
    if (key_is(name_Str, "MAXVAL")) return string_from_double(wdg.maxval);
    if (key_is(name_Str, "STEP")) return string_from_double(wdg.step);
    if (key_is(name_Str, "SCROLL")) return string_from_int(wdg.scroll);
    if (key_is(name_Str, "ALIGN")) return string_from_int(wdg.align);
    if (key_is(name_Str, "XPOS")) return string_from_int(wdg.xpos);
    if (key_is(name_Str, "YPOS")) return string_from_int(wdg.ypos);
    debug_output("Tavix_get_intern$: Widget property " + name_Str + " is unknown\n");
    return "0";
}

std::string Tavix_get_Str(const std::string& id_Str, const std::string& name_Str) {
    if (tavix_stack.empty()) {
        debug_output("Tavix_get$: No active dialog!\n");
        return "";
    }
    TAVIX_DIALOG& dlg = tavix_top();
    if (id_Str.empty()) {
        std::string out_Str;
        dialog_get(dlg, name_Str, out_Str);
        return out_Str;
    }
    int iw = tavix_index(dlg, id_Str, 0);
    if (iw < 0) {
        debug_output("Tavix_get$: Widget not found " + id_Str + "\n");
        return "";
    }
    return Tavix_get_intern_Str(dlg.widgets[iw], name_Str);
}

double Tavix_get(const std::string& id_Str, const std::string& name_Str) {
    if (tavix_stack.empty()) {
        debug_output("Tavix_get: No active dialog!\n");
        return 0;
    }
    if (id_Str.empty()) return string_to_double(Tavix_get_Str(id_Str, name_Str));
    TAVIX_DIALOG& dlg = tavix_top();
    int iw = tavix_index(dlg, id_Str, 0);
    if (iw < 0) {
        debug_output("Tavix_get: Widget not found " + id_Str + "\n");
        return 0;
    }
    TAVIX_WIDGET& wdg = dlg.widgets[iw];
    if (key_is(name_Str, "CLICKED")) return wdg.clicked;
    if (key_is(name_Str, "SELECT")) return wdg.select;
    if (key_is(name_Str, "COUNT")) return wdg.count;
    if (key_is(name_Str, "SELSTART")) return wdg.selstart;
    if (key_is(name_Str, "SELEND")) return wdg.selend;
    return string_to_double(Tavix_get_intern_Str(wdg, name_Str));
}

double Tavix_set(const std::string& id_Str, const std::string& name_Str, const std::string& val_Str) {
    if (id_Str.empty()) {
        DialogField field = dialog_writable(name_Str);
        if (field == DialogField::none) {
            debug_output("Tavix_set dialog (\"\") property: " + name_Str + " is unknown\n");
            return 0;
        }
        // With no dialog open this is the fatal list check.
        dialog_set(tavix_top(), field, val_Str);
        return 0;
    }
    TAVIX_DIALOG& dlg = tavix_top();
    int iw = tavix_index(dlg, id_Str, 1);
    if (!widget_set(dlg.widgets[iw], name_Str, val_Str))
        debug_output("Tavix_set: Widget property " + name_Str + " is unknown\n");
    return 0;
}
