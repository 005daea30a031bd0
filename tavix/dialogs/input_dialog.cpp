// The text input dialog: one text field, a tab bar choosing the keypad page, the
// keypad and the buttons "OK" and Cancel. Every page change rebuilds the whole
// dialog, carrying the text, the selection and the page over through the
// widgets themselves.
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/dialogs/dialogs.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

struct InputDialog {
    int bSpecialChars = 0;
    int bSingleLine = 0;
    int bIsNumber = 0;
    int scx = 0;
    int scy = 0;
    int fx = 0;
    int size = 0;  // the key size once the dialog is pushed
    List<std::string> widg_Str;
};

std::string tab_captions_Str(const InputDialog& d) {
    if (d.bIsNumber != 0) return "123";
    if (d.bSpecialChars != 0) return "123|ABC|abc|\xC4\xD6\xDC";
    return "123|ABC|abc";
}

void build(InputDialog& d) {
    // What the last build (or the opening) left in the widgets.
    const std::string text_Str = Tavix_get_Str("tx_text", "TEXT");
    const int ssel = int_from_double(Tavix_get("tx_text", "SELSTART"));
    const int esel = int_from_double(Tavix_get("tx_text", "SELEND"));
    const int iTabSel = int_from_double(Tavix_get("tab", "SELECT"));

    Tavix_cleardialog();

    const int texth = d.scy - 6 * d.size - 44;
    const int fieldw = d.scx - max_int(32, d.fx);
    if (d.bSingleLine != 0) {
        if (d.bIsNumber != 0)
            Tavix_numbertext("tx_text", text_Str, fieldw);
        else
            Tavix_singletext("tx_text", text_Str, fieldw);
    } else {
        Tavix_text("tx_text", text_Str, fieldw, texth);
    }
    Tavix_set("tx_text", "ALIGN", "0");
    Tavix_spacer(kTavixWholeRow, 2);
    Tavix_set("tx_text", "SELSTART", string_from_int(ssel));
    Tavix_set("tx_text", "SELEND", string_from_int(esel));

    Tavix_tab("tab", tab_captions_Str(d), d.size);
    Tavix_set("tab", "SELECT", string_from_int(iTabSel));

    Tavix_frame("fr_keypad", "", 0);
    tavix_keypad_build(d.bIsNumber, iTabSel, d.size);
    Tavix_unframe();
    Tavix_set("fr_keypad", "ALIGN", "0");

    const std::string cancel_Str = query_platform("LOCALE") == "de" ? "Abbrechen" : "Cancel";
    Tavix_spacer(kTavixWholeRow, 0);
    Tavix_frame("fr_okpad", "", 0);
    Tavix_button("btOK", "OK", 0, d.size);
    Tavix_spacer(16, 1);
    Tavix_button("btCancel", cancel_Str, 0, d.size);
    Tavix_unframe();
    Tavix_set("fr_okpad", "ALIGN", "0");

    tavix_keypad_collect(d.widg_Str);

    Tavix_set("", "FOCUS", "tx_text");
    Tavix_show(1);
}

}  // namespace

std::string Tavix_inputdlg_Str(std::string text_Str, int bSpecialChars, double bFullscreen, int bSingleLine,
                               int bIsNumber) {
    InputDialog d;
    d.bSpecialChars = bSpecialChars;
    d.bSingleLine = bSingleLine;
    d.bIsNumber = bIsNumber;

    const std::string text_old_Str = text_Str;
    screen_size(d.scx, d.scy);
    int fy = 0;
    font_size(d.fx, fy);

    const int storeoldsize = gTavixMinControlDimension;
    gTavixMinControlDimension = 16;

    d.size = min_int(400, min_int(d.scx, d.scy));
    if (bFullscreen != 0) {
        Tavix_pushdialog(0, 0, d.scx, d.scy, 1);
    } else {
        Tavix_pushdialog((d.scx - d.size) / 2, (d.scy - d.size) / 2, d.size, d.size, 0);
        d.scy = d.size;
        d.scx = d.size;
    }
    d.size = 20;
    if (d.scx > 240) d.size = 28;
    if (d.scx > 320) d.size = 36;

    TAVIX_IN_INPUT_DLG = 1;

    // Starting values, held by widgets that the first build reads and removes
    // before any frame shows them.
    Tavix_set("tx_text", "TEXT", text_Str);
    Tavix_set("tab", "SELECT", "2");
    if (bIsNumber != 0) Tavix_set("tab", "SELECT", "0");
    // A short one-liner starts selected, so the first key replaces it.
    if (bSingleLine != 0 || (string_find_literal(text_Str, "\n", 0) < 0 && text_Str.size() < 40)) {
        Tavix_set("tx_text", "SELSTART", "0");
        Tavix_set("tx_text", "SELEND", string_from_int(static_cast<long long>(text_Str.size())));
    }

    build(d);

    for (;;) {
        // Read before the show, whose tab handler clears it.
        const double tab_change = Tavix_get("tab", "CLICKED");
        Tavix_set("", "FOCUS", "tx_text");
        Tavix_show(1);
        if (tab_change != 0) {
            build(d);
            continue;
        }
        tavix_keypad_key_step(d.widg_Str);
        if (bIsNumber == 0) tavix_keypad_shift_step();
        if (Tavix_get("btOK", "CLICKED") != 0) {
            text_Str = Tavix_get_Str("tx_text", "TEXT");
            break;
        }
        if (Tavix_get("btCancel", "CLICKED") != 0) {
            text_Str = text_old_Str;
            break;
        }
        show_frame();
    }

    Tavix_popdialog();
    TAVIX_IN_INPUT_DLG = 0;
    gTavixMinControlDimension = storeoldsize;
    return text_Str;
}

namespace {
const bool registered = tavix_register_service(Tavix_inputdlg_Str);
}  // namespace
