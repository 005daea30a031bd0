// Property access and number parsing under arbitrary ids, keys and values, on a
// dialog that holds widgets of every kind (every registered kind through its
// example), with frames drawn over whatever the writes left behind.
//
// Input: text lines, fields separated by tabs ("\n", "\t", "\\", "\xHH" escape
// bytes inside a field). The first field picks the operation:
//   S id key value        Tavix_set            G id key         Tavix_get and Tavix_get_Str
//   F                     one frame            M x y pressed    mouse for the next frames
//   H id hide             Tavix_hide           A id key id key  Tavix_automate
//   I id text before      Tavix_insertitem     D id index       Tavix_deleteitem
//   T id index            Tavix_getitemtext    K id page        Tavix_selecttab
//   P x y w h             push a dialog        Q                pop it again
//   R x y w h             Tavix_resizedialog   N text           number parsing and writing
// At most 64 operations, 12 frames and 3 pushed dialogs an input, so each run stays short.
#include <climits>
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "platform/text.h"
#include "tavix/widgets/widgets.h"

namespace {

constexpr int kMaxOps = 64;
constexpr int kMaxFrames = 12;
constexpr int kMaxPushes = 3;

void build_every_kind() {
    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_tab("tab", "One,lbl,btn,chk,radio,sld|Two,lst,cmb,file,txt|Three,stxt,ntxt,usr", 0);
    Tavix_widget("lbl", "Static text", 0, 0);
    Tavix_spacer(8, 4);
    Tavix_button("btn", "Button", 0, 0);
    Tavix_button("colbtn", "SPR_C255", 24, 16);
    Tavix_button("sprbtn", "SPR_B7", 24, 16);
    std::string grp = "grp";
    Tavix_frame(grp, "Group", 0);
    Tavix_checkbox("chk", "Check", 0, 0);
    Tavix_radio("radio", "AD|BC|CE", 0);
    Tavix_unframe();
    Tavix_slider("sld", 0.25, 120, 0);
    Tavix_list("lst", "one|two|three|four|five|six|seven", 100, 40);
    Tavix_combo("cmb", "red|green|SPR_C65280|blue", 80, 0);
    Tavix_file("file", "File", "*.txt;*.png", 80, 0);
    Tavix_text("txt", "multi\nline text", 100, 30);
    Tavix_singletext("stxt", "single", 80);
    Tavix_numbertext("ntxt", "12.5", 60);
    Tavix_userfkt("usr", "GAUGE", fuzz::quiet_callback, 40, 20);
    // The widgets above are what the seeds were written for; one more of every
    // registered kind, made by its example, so a kind added later is fuzzed too.
    for (const std::string& kind : tavix_registered_kinds()) {
        const TAVIX_EXAMPLE_FN example = tavix_kind_example(kind);
        FUZZ_CHECK(example != nullptr, "kind %s registered without an example", kind.c_str());
        example("ex_" + kind);
    }
}

// Widgets stay sorted by id (unsigned bytes) and every draw-order entry points
// at its widget: lookups and the layout rely on both.
void check_model() {
    for (int d = 0; d < tavix_stack.size(); ++d) {
        TAVIX_DIALOG& dlg = tavix_stack[d];
        for (int i = 1; i < dlg.widgets.size(); ++i)
            FUZZ_CHECK(string_lt(dlg.widgets[i - 1].id_Str, dlg.widgets[i].id_Str), "widgets out of order at %d", i);
        FUZZ_CHECK(dlg.order.size() == dlg.widgets.size(), "%d order entries for %d widgets", dlg.order.size(),
                   dlg.widgets.size());
        for (int i = 0; i < dlg.order.size(); ++i) {
            const TAVIX_ORDER& o = dlg.order[i];
            FUZZ_CHECK(o.index >= 0 && o.index < dlg.widgets.size() && dlg.widgets[o.index].id_Str == o.id_Str,
                       "draw order entry %d is stale", i);
        }
    }
}

bool is_text_key(const std::string& k) { return k == "TEXT" || k == "TYPE" || k == "FILTER" || k == "TIPTEXT"; }
bool is_int_key(const std::string& k) {
    static const char* const kKeys[] = {"CLICKED", "WIDTH", "HEIGHT", "SELECT", "COUNT", "HOVER", "READONLY",
                                        "SELSTART", "SELEND", "HIDE", "SCROLL", "ALIGN"};
    for (const char* key : kKeys)
        if (k == key) return true;
    return false;
}

// What a widget property write promises to the next read.
void set_and_check(const std::string& id, const std::string& key, const std::string& value) {
    Tavix_set(id, key, value);
    if (id.empty()) return;
    if (is_text_key(key)) {
        FUZZ_CHECK(Tavix_get_Str(id, key) == value, "%s of '%s' reads back changed", key.c_str(), id.c_str());
    } else if (is_int_key(key)) {
        const int want = string_to_int(value);
        FUZZ_CHECK(Tavix_get_Str(id, key) == string_from_int(want), "%s of '%s' reads back %s, want %d",
                   key.c_str(), id.c_str(), Tavix_get_Str(id, key).c_str(), want);
        FUZZ_CHECK(Tavix_get(id, key) == want, "%s of '%s' gives %g, want %d", key.c_str(), id.c_str(),
                   Tavix_get(id, key), want);
    }
}

void check_numbers(const std::string& t) {
    const int i = string_to_int(t);
    FUZZ_CHECK(string_to_int(string_from_int(i)) == i, "int %d does not survive writing", i);
    const double v = string_to_double(t);
    FUZZ_CHECK(std::isfinite(v) || std::isinf(v), "'%s' read as NaN", t.c_str());
    const std::string w = string_from_double(v);
    if (std::isfinite(v) && std::fabs(v) > 1e-300) {
        const double back = string_to_double(w);
        FUZZ_CHECK(std::fabs(back - v) <= 1e-9 * std::fabs(v), "%.17g written as '%s' reads back %.17g", v,
                   w.c_str(), back);
    }
    const int n = int_from_double(v);
    const int want = std::isnan(v) ? 0 : v >= 2147483647.0 ? INT_MAX : v <= -2147483648.0 ? INT_MIN
                                                                                            : static_cast<int>(v);
    FUZZ_CHECK(n == want, "int_from_double(%.17g) = %d, want %d", v, n, want);
    const std::string f = format_fixed(static_cast<double>(i & 31), static_cast<double>((i >> 5) & 15), v);
    FUZZ_CHECK(static_cast<int>(f.size()) >= (i & 31), "format_fixed narrower than its width");
}

// The modal dialogs that clicks open (pop-up list, colour picker, file
// chooser) run loops of their own; the per-frame hook closes them as a user
// would: a click on their cancel or close button, else a click in a corner.
int shown_depth = 1;
int modal_frames = 0;

void close_modals(int) {
    fuzz::give_callbacks();
    if (tavix_stack.size() <= shown_depth) {
        modal_frames = 0;
        return;
    }
    ++modal_frames;
    int x = (modal_frames / 4) % 2 == 0 ? 0 : 319;
    int y = (modal_frames / 4) % 2 == 0 ? 0 : 239;
    TAVIX_DIALOG& top = tavix_top();
    for (const char* id : {"bt_cancel", "btCancel", "bt_no", "bt_yes", "bt_ok"}) {
        const int iw = tavix_index(top, id, 0);
        if (iw < 0) continue;
        const TAVIX_WIDGET& w = top.widgets[iw];
        x = w.xpos + w.width / 2;
        y = w.ypos + w.height / 2;
        break;
    }
    headless::mouse(x, y, modal_frames % 4 == 1);
}

void frame() {
    fuzz::give_callbacks();
    shown_depth = tavix_stack.size();
    Tavix_show(0);
    show_frame();
    fuzz::give_callbacks();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::reset_toolkit();
    build_every_kind();
    headless::set_frame_hook(close_modals);
    // A modal loop the closer cannot end would otherwise run for ever.
    headless::set_frame_limit(4000);

    fuzz::Reader in(data, size);
    int frames = 0;
    int pushes = 0;
    for (int op = 0; op < kMaxOps && !in.done(); ++op, in.next_line()) {
        const std::string code = in.field();
        if (code.empty()) continue;
        switch (code[0]) {
        case 'S': {
            const std::string id = in.field();
            const std::string key = in.field();
            set_and_check(id, key, in.field());
            break;
        }
        case 'G': {
            const std::string id = in.field();
            const std::string key = in.field();
            const int before = tavix_top().widgets.size();
            const std::string text = Tavix_get_Str(id, key);
            const double value = Tavix_get(id, key);
            (void)value;
            FUZZ_CHECK(tavix_top().widgets.size() == before, "reading '%s' created a widget", id.c_str());
            (void)text;
            break;
        }
        case 'F':
            if (frames++ < kMaxFrames) frame();
            break;
        case 'M': {
            const int x = string_to_int(in.field());
            const int y = string_to_int(in.field());
            headless::mouse(x, y, string_to_int(in.field()) != 0);
            break;
        }
        case 'H': {
            const std::string id = in.field();
            Tavix_hide(id, string_to_int(in.field()));
            break;
        }
        case 'A': {
            const std::string a = in.field();
            const std::string b = in.field();
            const std::string c = in.field();
            Tavix_automate(a, b, c, in.field());
            break;
        }
        case 'I': {
            const std::string id = in.field();
            const std::string text = in.field();
            Tavix_insertitem(id, text, string_to_int(in.field()));
            break;
        }
        case 'D': {
            const std::string id = in.field();
            Tavix_deleteitem(id, string_to_int(in.field()));
            break;
        }
        case 'T': {
            const std::string id = in.field();
            (void)Tavix_getitemtext_Str(id, string_to_int(in.field()));
            break;
        }
        case 'K': {
            const std::string id = in.field();
            Tavix_selecttab(id, string_to_int(in.field()));
            break;
        }
        case 'P':
            if (pushes < kMaxPushes) {
                ++pushes;
                const int x = string_to_int(in.field());
                const int y = string_to_int(in.field());
                const int w = string_to_int(in.field());
                Tavix_pushdialog(x, y, w, string_to_int(in.field()), 1);
                Tavix_button("btn", "Pushed", 0, 0);
                Tavix_singletext("stxt", "pushed", 60);
            }
            break;
        case 'Q':
            if (tavix_stack.size() > 1) Tavix_popdialog();
            break;
        case 'R': {
            const int x = string_to_int(in.field());
            const int y = string_to_int(in.field());
            const int w = string_to_int(in.field());
            fuzz::give_callbacks();
            Tavix_resizedialog(x, y, w, string_to_int(in.field()));
            break;
        }
        case 'N':
            check_numbers(in.field());
            break;
        default:
            break;
        }
        fuzz::give_callbacks();
        check_model();
    }
    // Whatever the writes did, the dialog still shows.
    frame();
    headless::set_frame_hook(nullptr);
    return 0;
}
