// List: the items of TEXT one per row, the selected one as a bar in the hover
// colours with bold text, the one under the mouse outlined, and a scrollbar at
// the right edge when there are more items than rows. A release of the button
// over a row selects it. Items beginning with "SPR_B" show a sprite.
//
// The draw routine runs every frame for lists that may hold many thousands of
// items, so it never splits the whole text: it counts the items and copies out
// only the rows that reach into the box.
#include <cstring>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

constexpr char kSeparator = '|';

// Whole buffers are counted in blocks of this size before the byte walk that
// finds one item's start.
constexpr size_t kScanBlock = 4096;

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

// The item starts in t[a, b): bytes that are no separator and open the text
// or follow one. Items in the sense of the split rule are exactly these starts,
// so empty pieces count for nothing. Branch-free, so it runs at memory speed.
size_t item_starts(const char* t, size_t a, size_t b) {
    size_t n = 0;
    size_t i = a;
    if (i == 0 && b > 0) {
        n += t[0] != kSeparator ? 1 : 0;
        i = 1;
    }
    for (; i < b; ++i) n += static_cast<size_t>((t[i] != kSeparator) & (t[i - 1] == kSeparator));
    return n;
}

bool is_item_start(const char* t, size_t i) { return t[i] != kSeparator && (i == 0 || t[i - 1] == kSeparator); }

// The number of items of txt_Str by the split rule; rows receives the items
// first .. first + max_rows - 1 (fewer where the list ends).
int scan_items(const std::string& txt_Str, int first, int max_rows, List<std::string>& rows) {
    rows.reset_size(0);
    const char* t = txt_Str.data();
    const size_t size = txt_Str.size();
    const size_t total = item_starts(t, 0, size);
    if (first < 0 || max_rows <= 0 || static_cast<size_t>(first) >= total)
        return total > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(total);

    // Skip whole blocks that end before the first wanted item, then walk bytes.
    size_t seen = 0;
    size_t pos = 0;
    while (pos < size) {
        const size_t end = size - pos > kScanBlock ? pos + kScanBlock : size;
        const size_t c = item_starts(t, pos, end);
        if (seen + c > static_cast<size_t>(first)) break;
        seen += c;
        pos = end;
    }
    for (; pos < size; ++pos) {
        if (!is_item_start(t, pos)) continue;
        if (seen == static_cast<size_t>(first)) break;
        ++seen;
    }
    // pos is the first wanted item's start; each row runs to the next separator.
    while (pos < size && rows.size() < max_rows) {
        const void* sep = std::memchr(t + pos, kSeparator, size - pos);
        const size_t end = sep != nullptr ? static_cast<size_t>(static_cast<const char*>(sep) - t) : size;
        rows.append(txt_Str.substr(pos, end - pos));
        pos = end;
        while (pos < size && t[pos] == kSeparator) ++pos;
    }
    return total > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(total);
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
        height = int_from_double(static_cast<double>(height) - int_mod(height, rh) + 4);
    }
    if (width == 0) {
        int longest = 0;
        for (int i = 0; i < num; ++i) longest = max_int(longest, static_cast<int>(items[i].size()));
        width = int_from_double(static_cast<double>(tx) * (static_cast<double>(longest) + 3));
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

    wdg.scrollmax = int_from_double(static_cast<double>(wdg.count) - rows);
    // A release that ends a drag of the thumb belongs to the scrollbar, even
    // when the mouse has wandered over the rows meanwhile.
    const bool ends_bar_drag = string_eq(tavix_vals.focus_Str, "SB" + wdg.id_Str);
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
        int row = int_from_double(static_cast<double>(my / rh) + offset);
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
    const int shown = H > 0 ? int_from_double((static_cast<double>(H) + rh - 1) / rh) : 0;
    List<std::string> rows_Str;
    wdg.count = scan_items(wdg.text_Str, first, shown, rows_Str);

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

static const bool registered = tavix_register_kind("LIST", tavix_draw_list, tavix_handle_list);
