// Radio group: one row per item of TEXT, a bar down the left side through all
// rows, the selected row marked on the bar and printed bold, the row under the
// mouse outlined. A click on another row selects it.
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/coord.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

// Rows drawn at most; COUNT stops there.
constexpr int kMaxRows = 9999;

}  // namespace

void Tavix_radio(const std::string& id_Str, const std::string& texts_Str, int width) {
    const std::string id = tavix_creator_id_Str(id_Str);
    int fx = 0, fy = 0;
    font_size(fx, fy);

    List<std::string> items;
    const int n = string_split(texts_Str, items, "|", 1);
    // Before the widget exists: a group without items selects none, while a new
    // group with items starts on its first one and a re-created group keeps its choice.
    if (n == 0) Tavix_set(id, "SELECT", "-1");
    if (width == 0) {
        int longest = 0;
        for (int i = 0; i < n; ++i) longest = max_int(longest, static_cast<int>(items[i].size()));
        width = (TAVIX_COORD(longest) + 2) * fx;
    }
    Tavix_widget(id, texts_Str, width, 0);
    Tavix_set(id, "TYPE", "RADIO");
}

void tavix_draw_radio(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop) {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    const int tx = max_int(12, fx);
    const int ty = max_int(12, fy);
    const int h = max_int(ty, gTavixMinControlDimension);
    const int d = (h - ty) / 2;
    // The bar spans the rows of the previous draw; this draw counts them anew.
    const int n = wdg.count;
    draw_rect(ty / 2 - 1, ytop + d + 1, 3, TAVIX_COORD(n) * h + ty - h - 4, tavix_vals.col_norm);

    const int text_x = int_from_double(1.7 * tx);
    for (int i = 0; i <= kMaxRows; ++i) {
        wdg.count = i;
        const std::string item_Str = tavix_listitem_Str(wdg.text_Str, i);
        // An empty item ends the rows, also in the middle of the list.
        if (item_Str.empty()) break;
        const int yitem = ytop + d + i * h;
        const bool selected = wdg.select == i;
        const bool hovered = wdg.hover == i && wdg.readonly == 0;
        if (selected) {
            tavix_gradient_rect(tavix_vals.col_hover_bright, tavix_vals.col_hover_norm, 3, yitem + 2, ty - 6, ty - 6);
            tavix_outline_rect(2, yitem + 1, ty - 4, ty - 4, tavix_vals.col_hover_norm);
        }
        if (hovered) tavix_outline_rect(0, yitem - d, wdg.width - 1, h - 1, tavix_vals.col_hover_bright);
        tavix_print(item_Str, text_x, yitem, selected ? 1 : 0);
    }
}

void tavix_handle_radio(TAVIX_DIALOG& /*tavix_vals*/, TAVIX_WIDGET& wdg, int mx, int my, int b1, int /*b2*/) {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    const int n = tavix_itemcount(wdg.text_Str);
    const int hr = max_int(fy, gTavixMinControlDimension);
    wdg.height = TAVIX_COORD(n) * hr;

    // Read-only: HOVER keeps the 1 or 0 the dispatch set.
    if (wdg.readonly != 0) return;
    wdg.clicked = 0;
    wdg.hover = -1;
    // The top pixel row belongs to no row.
    if (my > 0 && my <= wdg.height && mx > 0 && mx < wdg.width && hr > 0) {
        int row = my / hr;
        if (b1 == 1 && row != wdg.select) {
            row = min_int(row, n - 1);
            wdg.select = row;
            wdg.clicked = 1;
        }
        wdg.hover = row;
    }
}

namespace {
void example(const std::string& id_Str) { Tavix_radio(id_Str, "AD|BC|CE", 0); }
const bool registered = tavix_register_kind("RADIO", tavix_draw_radio, tavix_handle_radio, example);
}  // namespace
