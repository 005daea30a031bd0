#include <algorithm>
#include <set>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/model/hooks.h"
#include "tavix/model/model.h"

namespace {

constexpr int kDefaultColNorm = 0xC0C0C0;
constexpr int kDefaultColBright = 0xFFFFFF;
constexpr int kDefaultColHoverNorm = 0xFF9040;
constexpr int kDefaultColHoverBright = 0xFFF0A0;

// Platforms with a touch screen and no keyboard: wider scrollbars, text input
// through the input dialog.
const char* const kHandheldPlatforms[] = {"WINCE", "GP2X", "ANDROID", "IPHONE", "PANDORA", "WEBOS", "PALM_PIXI"};

bool on_handheld_platform() {
    for (const char* name : kHandheldPlatforms)
        if (string_eq(query_platform(""), name)) return true;
    return false;
}

}  // namespace

void Tavix_pushdialog(int x, int y, int width, int height, int center_to_screen) {
    if (gTavixMinControlDimension <= 0) gTavixMinControlDimension = 16;
    tavix_stack.append(TAVIX_DIALOG{});
    int sw = 0;
    int sh = 0;
    screen_size(sw, sh);
    Tavix_cleardialog();

    TAVIX_DIALOG& dlg = tavix_top();
    dlg.xpos = min_int(x, sw - 1);
    dlg.ypos = min_int(y, sh - 1);
    dlg.main.width = int_from_wide(std::min<long long>(width, static_cast<long long>(sw) - x));
    dlg.main.height = int_from_wide(std::min<long long>(height, static_cast<long long>(sh) - y));

    // Every dialog takes the colours of the application's own dialog.
    const TAVIX_DIALOG& bottom = tavix_stack[0];
    dlg.col_norm = bottom.col_norm;
    dlg.col_bright = bottom.col_bright;
    dlg.col_hover_norm = bottom.col_hover_norm;
    dlg.col_hover_bright = bottom.col_hover_bright;

    if (center_to_screen != 0) Tavix_centertoscreen();
}

void Tavix_cleardialog() {
    if (tavix_stack.empty()) tavix_stack.reset_size(1);
    TAVIX_DIALOG& dlg = tavix_top();
    if (dlg.col_norm == 0 && dlg.col_bright == 0) {
        dlg.col_norm = kDefaultColNorm;
        dlg.col_bright = kDefaultColBright;
        dlg.col_hover_norm = kDefaultColHoverNorm;
        dlg.col_hover_bright = kDefaultColHoverBright;
    }
    dlg.widgets.reset_size(0);
    dlg.order.reset_size(0);
    dlg.autos.reset_size(0);

    // Settings are only raised from 0; a value the application chose stays.
    if (on_handheld_platform()) {
        TAVIX_AUTO_INPUT_DLG = 1;
        if (gTavixScrollbarWidth == 0) gTavixScrollbarWidth = 30;
    }
    if (gTavixScrollbarWidth == 0) gTavixScrollbarWidth = 20;
}

void Tavix_popdialog() {
    if (tavix_stack.empty()) return;
    TAVIX_DIALOG& dlg = tavix_top();
    if (tavix_model_hooks.call_user != nullptr) {
        // A callback may create widgets in the dialog it is leaving; one that
        // sorts before the current widget shifts it up a place, so ids already
        // told are remembered and each widget hears "DESTROY" once.
        std::set<std::string> told;
        for (int i = 0; i < dlg.widgets.size(); ++i) {
            const TAVIX_WIDGET& wdg = dlg.widgets[i];
            if (wdg.callback == nullptr) continue;
            if (!told.insert(wdg.id_Str).second) continue;
            std::string id_Str = wdg.id_Str;
            std::string info_Str;
            tavix_model_hooks.call_user(id_Str, "DESTROY", info_Str);
        }
    }
    tavix_stack.remove_at(-1);
    // What was typed while the popped dialog was on top was meant for it: the
    // dialog beneath had no input meanwhile and must not get it now (its
    // resize pass below already runs the focused field's keyboard steps).
    drop_input();
    if (!tavix_stack.empty()) Tavix_resizedialog(0, 0, 0, 0);
}

void Tavix_resizedialog(int x, int y, int width, int height) {
    int sw = 0;
    int sh = 0;
    screen_size(sw, sh);
    if (width > 0 && height > 0) {
        Tavix_set("", "XPOS", string_from_int(x));
        Tavix_set("", "YPOS", string_from_int(y));
        Tavix_set("", "WIDTH", string_from_int(min_int(sw, width)));
        Tavix_set("", "HEIGHT", string_from_int(min_int(sh, height)));
    }
    // Handlers may create widgets as they go: walk by position and read the
    // size again each step. The dialog record itself never moves.
    TAVIX_DIALOG& dlg = tavix_top();
    for (int i = 0; i < dlg.widgets.size(); ++i) {
        if (tavix_model_hooks.handle_widget != nullptr)
            tavix_model_hooks.handle_widget(dlg, dlg.widgets[i], -1, -1, 0, 0);
    }
}

void Tavix_centertoscreen() {
    int sw = 0;
    int sh = 0;
    screen_size(sw, sh);
    long long w = int_from_double(Tavix_get("", "WIDTH"));
    long long h = int_from_double(Tavix_get("", "HEIGHT"));
    Tavix_set("", "XPOS", string_from_int((sw - w) / 2));
    Tavix_set("", "YPOS", string_from_int((sh - h) / 2));
}

int Tavix_overlapsdialog(int x, int y, int w, int h) {
    if (tavix_stack.empty()) return 0;
    const TAVIX_DIALOG& dlg = tavix_top();
    return boxes_overlap(dlg.screen_x, dlg.screen_y, dlg.screen_w, dlg.screen_h, x, y, w, h) ? 1 : 0;
}
