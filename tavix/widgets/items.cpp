// Item lists: the items of lists, combo boxes and radio groups stand in one
// text separated by "|", with no escape. Two readings are in use: the split
// rule drops empty pieces (item count, insertion, deletion); the position rule
// counts every piece between separators (item texts). The operations here
// never write an empty item or a separator at either end, so what they write
// reads the same under both rules.
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/coord.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

const std::string kSeparator = "|";

std::string join_items_Str(const List<std::string>& items, int num) {
    std::string tx_Str;
    for (int i = 0; i < num; ++i) {
        if (i > 0) tx_Str += kSeparator;
        tx_Str += items[i];
    }
    return tx_Str;
}

// The item operations change an existing widget only: creating one here would
// leave a widget of no kind in the dialog, which ends the program the next time
// it is handled. A missing target gets the getters' debug line instead.
bool item_widget_exists(const std::string& id_Str) {
    if (list_size(tavix_stack) == 0) {
        debug_output("Tavix_get$: No active dialog!\n");
        return false;
    }
    if (tavix_index(tavix_top(), id_Str, 0) < 0) {
        debug_output("Tavix_get$: Widget not found " + id_Str + "\n");
        return false;
    }
    return true;
}

int selection_of(const std::string& id_Str) { return int_from_double(Tavix_get(id_Str, "SELECT")); }

}  // namespace

int tavix_itemcount(const std::string& txt_Str) {
    List<std::string> items;
    return string_split(txt_Str, items, kSeparator, 1);
}

std::string tavix_listitem_Str(const std::string& txt_Str, int index) {
    if (index < 0) return "";
    int start = -1;
    while (index > 0) {
        start = string_find_literal(txt_Str, kSeparator, start + 1);
        if (start == -1) return "";
        --index;
    }
    int fine = string_find_literal(txt_Str, kSeparator, start + 1);
    // -1 runs to the end of the text; 0 is an empty first item.
    if (fine > 0) fine = fine - start - 1;
    return string_substring(txt_Str, start + 1, fine);
}

std::string Tavix_getitemtext_Str(const std::string& id_Str, int index) {
    if (list_size(tavix_stack) == 0) {
        debug_output("Tavix_get: No active dialog!\n");
        return "";
    }
    TAVIX_DIALOG& tavix_vals = tavix_top();
    const int i = tavix_index(tavix_vals, id_Str, 0);
    if (i < 0) {
        debug_output("Tavix_get: Widget not found " + id_Str + "\n");
        return "0";
    }
    return tavix_listitem_Str(tavix_vals.widgets[i].text_Str, index);
}

void Tavix_deleteitem(const std::string& id_Str, int index) {
    if (!item_widget_exists(id_Str)) return;

    List<std::string> items;
    int num = string_split(Tavix_get_Str(id_Str, "TEXT"), items, kSeparator, 1);
    bool removed = false;
    if (index < 0) {
        num = 0;
    } else if (index < num) {
        items.remove_at(index);
        --num;
        removed = true;
    }

    Tavix_set(id_Str, "TEXT", join_items_Str(items, num));
    Tavix_set(id_Str, "COUNT", string_from_int(num));

    if (index < 0) {
        Tavix_set(id_Str, "SELECT", "-1");
    } else if (removed) {
        // The selection follows its item; when the selected item itself goes,
        // the one before it is selected (-1 when there is none).
        const int s = selection_of(id_Str);
        if (s >= index) Tavix_set(id_Str, "SELECT", string_from_int(TAVIX_COORD(s) - 1));
    }
    Tavix_resizedialog(0, 0, 0, 0);
}

void Tavix_insertitem(const std::string& id_Str, const std::string& text_Str, int before_index) {
    if (!item_widget_exists(id_Str)) return;

    // The split rule would drop an empty item.
    const std::string item_Str = text_Str.empty() ? "<null>" : text_Str;
    List<std::string> items;
    const int num = string_split(Tavix_get_Str(id_Str, "TEXT"), items, kSeparator, 1);
    if (before_index >= num) before_index = -1;
    if (before_index < 0)
        items.append(item_Str);
    else
        items.insert_at(before_index, item_Str);

    Tavix_set(id_Str, "TEXT", join_items_Str(items, num + 1));
    Tavix_set(id_Str, "COUNT", string_from_int(TAVIX_COORD(num) + 1));

    if (before_index >= 0) {
        // Keep the same item selected; appending never moves the selection.
        const int s = selection_of(id_Str);
        if (s >= before_index) Tavix_set(id_Str, "SELECT", string_from_int(TAVIX_COORD(s) + 1));
    }
    Tavix_resizedialog(0, 0, 0, 0);
}
