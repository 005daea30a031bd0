#include "platform/platform.h"
#include "tavix/dialogs/dialogs.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

struct YesNo {
    const char* locale;
    const char* yes;
    const char* no;
};

// French reads "Oui"/"Non": the buttons must make sense to a French reader.
constexpr YesNo kYesNo[] = {
    {"de", "Ja", "Nein"},
    {"es", "Si", "No"},
    {"it", "Si", "No"},
    {"fr", "Oui", "Non"},
};

}  // namespace

int Tavix_msgbox(const std::string& text_Str, int yes_no, const std::string& caption_Str) {
    int sw = 0, sh = 0;
    screen_size(sw, sh);
    const int width = max_int(sw / 3, 220);

    Tavix_pushdialog(0, 0, width, width, 1);
    Tavix_set("", "MOVEABLE", "1");
    Tavix_set("", "TEXT", caption_Str);
    Tavix_widget("tx_text", text_Str, width - 16, 0);
    Tavix_spacer(kTavixWholeRow, 5);

    std::string yes_Str = "Yes";
    std::string no_Str = "No";
    for (const YesNo& c : kYesNo) {
        if (query_platform("LOCALE") == c.locale) {
            yes_Str = c.yes;
            no_Str = c.no;
            break;
        }
    }

    std::string frame_id = "fr_buttons";
    Tavix_frame(frame_id, "", 130);
    Tavix_button("bt_yes", yes_Str, 64, 32);
    Tavix_button("bt_no", no_Str, 64, 32);
    Tavix_unframe();

    Tavix_set("tx_text", "ALIGN", "0");
    if (yes_no == 0) {
        Tavix_hide("bt_no", 1);
        Tavix_set("bt_yes", "TEXT", "OK");
        Tavix_set("bt_yes", "ALIGN", "0");
    }
    Tavix_set("fr_buttons", "ALIGN", "0");
    Tavix_resizedialog(0, 0, 0, 0);

    // The static text learns its height while it is drawn and the row flow uses
    // heights from before each widget ran, so the second pass places the buttons
    // below the whole text.
    Tavix_show(1);
    Tavix_show(1);
    const int height = int_from_double(Tavix_get("bt_yes", "YPOS") - Tavix_get("", "YPOS") + 32);
    if (height < width) Tavix_set("", "HEIGHT", string_from_int(height));
    Tavix_centertoscreen();

    for (;;) {
        Tavix_show(0);
        show_frame();
        if (Tavix_get("bt_yes", "CLICKED") != 0) {
            Tavix_popdialog();
            return 1;
        }
        if (Tavix_get("bt_no", "CLICKED") != 0) {
            Tavix_popdialog();
            return 0;
        }
    }
}
