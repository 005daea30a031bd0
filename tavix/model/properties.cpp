/*
 * Maps property names to fields of widget and dialog records through two key tables, and reads or
 * writes those fields as text. Each table entry pairs a key with a function that, given a record,
 * returns a Field pointing at one int, double or string member; read_field turns that member into
 * text and write_field parses text into it. An empty id addresses the top dialog, any other id a
 * widget of it. Getters fall back to "", "0" or 0 when the dialog, the widget or the key is
 * missing.
 */
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/model/model.h"

namespace {

// Keys match on every byte, like ids: a name with a zero byte inside is no key.
bool key_is(const std::string& name_Str, const char* key) { return string_eq(name_Str, key); }

// Where a key's value lives in a record: an int, a number or a text.
struct Field {
    // field_of sets exactly one of the three pointers; read_field and write_field test integer,
    // then number, then text.
    int* integer = nullptr;
    double* number = nullptr;
    std::string* text = nullptr;
};

Field field_of(int& v) { return Field{&v, nullptr, nullptr}; }
Field field_of(double& v) { return Field{nullptr, &v, nullptr}; }
Field field_of(std::string& v) { return Field{nullptr, nullptr, &v}; }

// The member pointer is a template argument, so each instantiation is a plain function that can
// sit as a pointer in a constexpr table.
template <auto M>
Field member(TAVIX_WIDGET& w) {
    return field_of(w.*M);
}
template <auto M>
Field dialog_member(TAVIX_DIALOG& d) {
    return field_of(d.*M);
}
// The dialog's caption and client size are those of its `main` record.
template <auto M>
Field main_member(TAVIX_DIALOG& d) {
    return field_of(d.main.*M);
}

// One entry per key of a record: its name, its field, whether Tavix_set may
// write it. The order is the order of the lookup.
template <class R>
struct Property {
    const char* key;
    Field (*field)(R&);
    bool writable;
};

using W = TAVIX_WIDGET;
// XPOS and YPOS can be read but are not writable here, so Tavix_set reports them as unknown.
constexpr Property<TAVIX_WIDGET> kWidgetKeys[] = {
    {"CLICKED", member<&W::clicked>, true},   {"TEXT", member<&W::text_Str>, true},
    {"WIDTH", member<&W::width>, true},       {"HEIGHT", member<&W::height>, true},
    {"SELECT", member<&W::select>, true},     {"COUNT", member<&W::count>, true},
    {"HOVER", member<&W::hover>, true},       {"READONLY", member<&W::readonly>, true},
    {"SELSTART", member<&W::selstart>, true}, {"SELEND", member<&W::selend>, true},
    {"HIDE", member<&W::hide>, true},         {"TYPE", member<&W::type_Str>, true},
    {"FILTER", member<&W::filter_Str>, true}, {"TIPTEXT", member<&W::tiptext_Str>, true},
    {"MINVAL", member<&W::minval>, true},     {"MAXVAL", member<&W::maxval>, true},
    {"STEP", member<&W::step>, true},         {"SCROLL", member<&W::scroll>, true},
    {"ALIGN", member<&W::align>, true},       {"XPOS", member<&W::xpos>, false},
    {"YPOS", member<&W::ypos>, false},
};

using D = TAVIX_DIALOG;
// TEXT, WIDTH and HEIGHT reach into the dialog's main record; MOVING and SCALEING are read only,
// while the dialog's XPOS and YPOS may be written.
constexpr Property<TAVIX_DIALOG> kDialogKeys[] = {
    {"FOCUS", dialog_member<&D::focus_Str>, true},
    {"INKEY", dialog_member<&D::inkey_Str>, true},
    {"TEXT", main_member<&W::text_Str>, true},
    {"COL_BRIGHT", dialog_member<&D::col_bright>, true},
    {"COL_NORM", dialog_member<&D::col_norm>, true},
    {"COL_HOVER_BRIGHT", dialog_member<&D::col_hover_bright>, true},
    {"COL_HOVER_NORM", dialog_member<&D::col_hover_norm>, true},
    {"XPOS", dialog_member<&D::xpos>, true},
    {"YPOS", dialog_member<&D::ypos>, true},
    {"WIDTH", main_member<&W::width>, true},
    {"HEIGHT", main_member<&W::height>, true},
    {"MOVEABLE", dialog_member<&D::moveable>, true},
    {"SCALEABLE", dialog_member<&D::scaleable>, true},
    {"MOVING", dialog_member<&D::moving>, false},
    {"SCALEING", dialog_member<&D::scaleing>, false},
};

// Linear scan in table order; the first matching key wins, and an unknown key gives nullptr.
template <class R, size_t N>
const Property<R>* find_key(const Property<R> (&table)[N], const std::string& name_Str) {
    for (const Property<R>& p : table)
        if (key_is(name_Str, p.key)) return &p;
    return nullptr;
}

// Ints and doubles are formatted through string_from_int and string_from_double; for example, a
// WIDTH of 120 reads as "120".
std::string read_field(const Field& f) {
    if (f.integer != nullptr) return string_from_int(*f.integer);
    if (f.number != nullptr) return string_from_double(*f.number);
    return *f.text;
}

void write_field(const Field& f, const std::string& val_Str) {
    if (f.integer != nullptr)
        *f.integer = string_to_int(val_Str);
    else if (f.number != nullptr)
        *f.number = string_to_double(val_Str);
    else
        *f.text = val_Str;
}

}  // namespace

// An unknown key yields the text "0", which Tavix_get then parses to 0.
std::string Tavix_get_intern_Str(TAVIX_WIDGET& wdg, const std::string& name_Str) {
    if (const Property<TAVIX_WIDGET>* p = find_key(kWidgetKeys, name_Str)) return read_field(p->field(wdg));
    debug_output("Tavix_get_intern$: Widget property " + name_Str + " is unknown\n");
    return "0";
}

std::string Tavix_get_Str(const std::string& id_Str, const std::string& name_Str) {
    if (tavix_stack.empty()) {
        debug_output("Tavix_get$: No active dialog!\n");
        return "";
    }
    TAVIX_DIALOG& dlg = tavix_top();
    // The dialog's own keys; an unknown dialog key gives "" without any debug message.
    if (id_Str.empty()) {
        const Property<TAVIX_DIALOG>* p = find_key(kDialogKeys, name_Str);
        return p != nullptr ? read_field(p->field(dlg)) : "";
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
    // Dialog keys take the trip through text, so Tavix_get("", "WIDTH") parses the formatted
    // main.width.
    if (id_Str.empty()) return string_to_double(Tavix_get_Str(id_Str, name_Str));
    TAVIX_DIALOG& dlg = tavix_top();
    int iw = tavix_index(dlg, id_Str, 0);
    if (iw < 0) {
        debug_output("Tavix_get: Widget not found " + id_Str + "\n");
        return 0;
    }
    TAVIX_WIDGET& wdg = dlg.widgets[iw];
    // An int needs no trip through its text.
    if (const Property<TAVIX_WIDGET>* p = find_key(kWidgetKeys, name_Str)) {
        const Field f = p->field(wdg);
        // Only int fields skip the text; double and string fields are formatted and then parsed
        // back by string_to_double.
        if (f.integer != nullptr) return *f.integer;
    }
    return string_to_double(Tavix_get_intern_Str(wdg, name_Str));
}

// Always returns 0. An empty id writes to the top dialog; any other id writes to a widget of it.
double Tavix_set(const std::string& id_Str, const std::string& name_Str, const std::string& val_Str) {
    if (id_Str.empty()) {
        // Found before any dialog is touched: with no dialog open, a key that
        // cannot be written must only be reported.
        const Property<TAVIX_DIALOG>* p = find_key(kDialogKeys, name_Str);
        if (p == nullptr || !p->writable) {
            debug_output("Tavix_set dialog (\"\") property: " + name_Str + " is unknown\n");
            return 0;
        }
        // With no dialog open this is the fatal list check.
        write_field(p->field(tavix_top()), val_Str);
        return 0;
    }
    TAVIX_DIALOG& dlg = tavix_top();
    // create = 1: even an unknown or read-only key on a new id first inserts a default widget with
    // that id and its draw-order entry.
    int iw = tavix_index(dlg, id_Str, 1);
    const Property<TAVIX_WIDGET>* p = find_key(kWidgetKeys, name_Str);
    if (p != nullptr && p->writable)
        write_field(p->field(dlg.widgets[iw]), val_Str);
    else
        debug_output("Tavix_set: Widget property " + name_Str + " is unknown\n");
    return 0;
}
