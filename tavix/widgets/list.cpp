// List: the items of TEXT one per row, the selected one as a bar in the hover
// colours with bold text, the one under the mouse outlined, and a scrollbar at
// the right edge when there are more items than rows. A release of the button
// over a row selects it. Items beginning with "SPR_B" show a sprite.
//
// The draw routine runs every frame for lists that may hold many thousands of
// items, so it never splits the whole text: it copies out only the rows that
// reach into the box, and what a walk over the whole text finds (the item count
// and where every 256th item starts) is kept per list until the text changes.
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/coord.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/model/runtime.h"
#include "tavix/widgets/widgets.h"

namespace {

constexpr char kSeparator = '|';

int row_height() {
    int tx = 0, ty = 0;
    font_size(tx, ty);
    // A font without height still gets rows of one pixel.
    return max_int(1, max_int(ty, gTavixMinControlDimension));
}

int font_cell_width() {
    int tx = 0, ty = 0;
    font_size(tx, ty);
    return tx;
}

// What one walk over an item text found (TAVIX_ITEM_INDEX), by the split
// rule: empty pieces are no items, so an item starts at a byte that is no
// separator and opens the text or follows one.
using ITEM_INDEX = TAVIX_ITEM_INDEX;
constexpr int kMarkEvery = 256;

// Comparing a text with its copy costs a fraction of walking it. A few lists
// are drawn per frame; more than the runtime state's slots only walk again.

void walk_items(ITEM_INDEX& ix) {
    const char* t = ix.text_Str.data();
    const size_t size = ix.text_Str.size();
    ix.marks.clear();
    long long count = 0;
    for (size_t i = 0; i < size; ++i) {
        if (t[i] == kSeparator || (i > 0 && t[i - 1] != kSeparator)) continue;
        if (count % kMarkEvery == 0) ix.marks.push_back(i);
        ++count;
    }
    ix.count = int_from_wide(count);
}

const ITEM_INDEX& item_index(const TAVIX_WIDGET& wdg) {
    bool fresh = false;
    ITEM_INDEX& ix = tavix_cache_slot(tavix_runtime.item_indexes, tavix_runtime.next_item_index, wdg, fresh);
    if (!fresh && ix.text_Str == wdg.text_Str) return ix;
    ix.text_Str = wdg.text_Str;
    walk_items(ix);
    return ix;
}

// The number of items of the widget's text by the split rule; rows receives
// the items first .. first + max_rows - 1 (fewer where the list ends).
int visible_items(const TAVIX_WIDGET& wdg, int first, int max_rows, List<std::string>& rows) {
    rows.reset_size(0);
    const ITEM_INDEX& ix = item_index(wdg);
    if (first < 0 || max_rows <= 0 || first >= ix.count) return ix.count;

    const char* t = ix.text_Str.data();
    const size_t size = ix.text_Str.size();
    size_t pos = ix.marks[first / kMarkEvery];
    // From the mark, item by item to the first wanted one; each runs to the
    // next separator, and a run of separators leads to the next item.
    auto next_item = [&](size_t from) {
        const void* sep = std::memchr(t + from, kSeparator, size - from);
        size_t p = sep != nullptr ? static_cast<size_t>(static_cast<const char*>(sep) - t) : size;
        while (p < size && t[p] == kSeparator) ++p;
        return p;
    };
    for (int k = first % kMarkEvery; k > 0; --k) pos = next_item(pos);
    while (pos < size && rows.size() < max_rows) {
        const void* sep = std::memchr(t + pos, kSeparator, size - pos);
        const size_t end = sep != nullptr ? static_cast<size_t>(static_cast<const char*>(sep) - t) : size;
        rows.append(ix.text_Str.substr(pos, end - pos));
        pos = next_item(pos);
    }
    return ix.count;
}

}  // namespace

double Tavix_list(const std::string& id_Str, const std::string& texts_Str, int width, int height) {
    const std::string id = tavix_creator_id_Str(id_Str);
    const int tx = font_cell_width();
    const int rh = row_height();

    List<std::string> items;
    const int num = string_split(texts_Str, items, "|", 1);
    // Before the widget exists: a new list with items starts on its first one,
    // a re-created list keeps its selection.
    if (num == 0) Tavix_set(id, "SELECT", "-1");

    if (height == 0) {
        height = 4 * rh + 4;
    } else {
        // Whole rows, then a margin of 4 pixels.
        height = TAVIX_COORD(height) - int_mod(height, rh) + 4;
    }
    if (width == 0) {
        int longest = 0;
        for (int i = 0; i < num; ++i) longest = max_int(longest, static_cast<int>(items[i].size()));
        width = TAVIX_COORD(tx) * (TAVIX_COORD(longest) + 3);
    }

    Tavix_widget(id, texts_Str, width, height);
    Tavix_set(id, "TYPE", "LIST");
    Tavix_set(id, "COUNT", string_from_int(num));
    // The handler replaces the range in its first call.
    TAVIX_DIALOG& tavix_vals = tavix_top();
    tavix_vals.widgets[tavix_index(tavix_vals, id, 1)].scrollmax = num;
    return 0;
}

void tavix_handle_list(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2) {
    const int tx = font_cell_width();
    const int rh = row_height();
    const int rows = wdg.height / rh;

    wdg.scrollmax = TAVIX_COORD(wdg.count) - rows;
    // A release that ends a drag of the thumb belongs to the scrollbar, even
    // when the mouse has wandered over the rows meanwhile.
    const bool ends_bar_drag = string_eq(tavix_vals.focus_Str, tavix_scrollbar_focus(wdg.id_Str));
    const int sb = tavix_handle_scrollbar(tavix_vals, wdg, mx, my, b1, b2, wdg.height);
    // The top row shows item 0 at the least; nothing lies above it.
    if (wdg.scroll < 0) wdg.scroll = 0;
    const int offset = wdg.scroll;

    if (wdg.readonly != 0) return;
    wdg.clicked = 0;
    wdg.hover = -1;

    // Rows take input left of the scrollbar strip (and of 1.5 cells, whichever
    // is wider) and above the margin below the last whole row.
    const double bar = sb != 0 ? max_double(1.5 * tx, max_int(tx, gTavixScrollbarWidth)) : 0.0;
    if (my > 0 && my / rh < rows && mx > 0 && mx < static_cast<double>(wdg.width) - bar) {
        int row = TAVIX_COORD(my / rh) + offset;
        if (b1 == 1 && !ends_bar_drag) {
            // A visible row below the last item: a click that selects nothing.
            if (row >= wdg.count) row = -1;
            wdg.select = row;
            wdg.clicked = 1;
        }
        wdg.hover = row;
    }
}

void tavix_draw_list(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop) {
    const int tx = font_cell_width();
    const int rh = row_height();
    const int W = wdg.width;
    const int H = wdg.height;

    // Every row that reaches into the box, the partly shown one below the last
    // whole row included; none further down.
    const int first = max_int(0, wdg.scroll);
    const int shown = H > 0 ? (TAVIX_COORD(H) + rh - 1) / rh : TAVIX_COORD(0);
    List<std::string> rows_Str;
    wdg.count = visible_items(wdg, first, shown, rows_Str);

    int twidth = W - 8;
    if (wdg.scrollmax > 0) twidth -= max_int(tx, gTavixScrollbarWidth);

    for (int k = 0; k < rows_Str.size(); ++k) {
        const int i = first + k;
        const int y = ytop + k * rh;
        const bool check = wdg.select == i;
        const bool hover = wdg.hover == i && wdg.readonly == 0;
        if (check || hover) {
            int c1 = tavix_vals.col_hover_bright;
            int c2 = tavix_vals.col_hover_norm;
            if (!hover) {
                c1 = tavix_vals.col_hover_norm;
                c2 = tavix_vals.col_hover_bright;
            }
            if (check)
                tavix_gradient_rect(c1, c2, 0, y, W - 1, rh - 1);
            else
                tavix_outline_rect(1, y, W - 2, rh - 1, tavix_vals.col_hover_bright);
        }
        const std::string& item_Str = rows_Str[k];
        if (tavix_caption_is_sprite(item_Str))
            tavix_draw_sprite_fitted(tavix_caption_number(item_Str), 5, y + 1, twidth - 2, rh - 2);
        else
            tavix_print(item_Str, 4, y, check ? 1 : 0);
    }

    tavix_outline_rect(0, ytop, W, H, tavix_vals.col_norm);
    tavix_draw_scrollbar(tavix_vals, wdg, W, H, H / rh, ytop);
}

namespace {
void example(const std::string& id_Str) { Tavix_list(id_Str, "one|two|three|four|five|six|seven", 100, 40); }
const bool registered = tavix_register_kind("LIST", tavix_draw_list, tavix_handle_list, example);
}  // namespace
