#include "platform/text.h"
#include "tavix/model/model.h"

int tavix_index(TAVIX_DIALOG& tavix_vals, const std::string& name_Str, int create) {
    StableList<TAVIX_WIDGET>& widgets = tavix_vals.widgets;
    int up = 0;
    int dn = widgets.size() - 1;
    // Clamped bisection: it ends on the one candidate that is either the id
    // itself or the neighbour next to which the id belongs.
    while (up < dn) {
        int mid = (up + dn) / 2;
        const std::string& mid_Str = widgets[mid].id_Str;
        if (string_gt(mid_Str, name_Str)) {
            dn = max_int(mid - 1, up);
        } else if (string_lt(mid_Str, name_Str)) {
            up = min_int(mid + 1, dn);
        } else {
            return mid;
        }
    }
    if (!widgets.empty() && string_eq(widgets[up].id_Str, name_Str)) return up;
    if (create == 0) return -1;

    if (!widgets.empty() && string_lt(widgets[up].id_Str, name_Str)) ++up;
    TAVIX_WIDGET widg;
    widg.id_Str = name_Str;
    // Inserting leaves every existing widget where it is in memory; only the
    // positions behind the new one change, so every draw-order index is redone.
    widgets.insert_at(up, std::move(widg));

    TAVIX_ORDER order;
    order.id_Str = name_Str;
    tavix_vals.order.append(std::move(order));
    for (TAVIX_ORDER& entry : tavix_vals.order) entry.index = tavix_index(tavix_vals, entry.id_Str, 0);
    return up;
}
