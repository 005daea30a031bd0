// The on-screen keypad of the text input dialog. A key never edits text itself:
// it puts its byte into the dialog's INKEY, which the focused field takes as
// typed input at its next handling. Pages change through the tab bar "tab"
// (SELECT and CLICKED), so the dialog rebuilds the keys in its next turn.
#include <initializer_list>
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/dialogs/dialogs.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

constexpr char kBackspace = '\x08';
constexpr char kNewline = '\x0A';
constexpr char kSpace = ' ';
constexpr char kShift = 0;  // no byte: the shift key types nothing

// One key: the byte it types, its caption (nullptr: the byte itself) and its
// width as units * s + extra, s being the key size.
struct Key {
    char c;
    const char* caption = nullptr;
    int units = 1;
    int extra = 0;
};

using Row = std::initializer_list<Key>;

// Wide keys as they recur on the pages.
constexpr Key kBack{kBackspace, "<-", 2, 2};
constexpr Key kEnter{kNewline, "\xB6", 2, 2};  // the pilcrow

const std::initializer_list<Row> kNumericPad = {
    {{'7'}, {'8'}, {'9'}, {'-'}},
    {{'4'}, {'5'}, {'6'}, {'e'}},
    {{'1'}, {'2'}, {'3'}},
    {{'0', nullptr, 2, 2}, {'.'}, kBack},
};

const std::initializer_list<Row> kPage123 = {
    {{'@'}, {'#'}, {'['}, {']'}, {'~'}, {'7'}, {'8'}, {'9'}, {'/'}, {'*'}},
    {{'?'}, {'!'}, {'{'}, {'}'}, {'='}, {'4'}, {'5'}, {'6'}, {'-'}, {'+'}},
    {{':'}, {';'}, {'('}, {')'}, {'0'}, {'1'}, {'2'}, {'3'}, kBack},
    {{','}, {'.'}, {'<'}, {'>'}, {'\''}, {'"'}, {kSpace, "", 2, 2}, kEnter},
};

const std::initializer_list<Row> kPageUpper = {
    {{'Q'}, {'W'}, {'E'}, {'R'}, {'T'}, {'Y'}, {'U'}, {'I'}, {'O'}, {'P'}},
    {{'A'}, {'S'}, {'D'}, {'F'}, {'G'}, {'H'}, {'J'}, {'K'}, {'L'}, {','}},
    {{kShift, "^"}, {'Z'}, {'X'}, {'C'}, {'V'}, {'B'}, {'N'}, {'M'}, kBack},
    {{'.'}, {kSpace, "", 6, 10}, kEnter},
};

const std::initializer_list<Row> kPageLower = {
    {{'q'}, {'w'}, {'e'}, {'r'}, {'t'}, {'y'}, {'u'}, {'i'}, {'o'}, {'p'}},
    {{'a'}, {'s'}, {'d'}, {'f'}, {'g'}, {'h'}, {'j'}, {'k'}, {'l'}, {','}},
    {{kShift, "^"}, {'z'}, {'x'}, {'c'}, {'v'}, {'b'}, {'n'}, {'m'}, kBack},
    {{'.'}, {kSpace, "", 6, 10}, kEnter},
};

// The accented letters as Latin-1 bytes; the newline key reads "Enter" here.
const std::initializer_list<Row> kPageAccents = {
    {{'\xE1'}, {'\xE9'}, {'\xED'}, {'\xF3'}, {'\xFA'}, {'\xC1'}, {'\xC9'}, {'\xCD'}, {'\xD3'}, {'\xDA'}},
    {{'\xE0'}, {'\xE8'}, {'\xEC'}, {'\xF2'}, {'\xF9'}, {'\xC0'}, {'\xC8'}, {'\xCC'}, {'\xD2'}, {'\xD9'}},
    {{'\xE4'}, {'\xF6'}, {'\xFC'}, {'\xC4'}, {'\xD6'}, {'\xDC'}, {'\xDF'}, kBack},
    {{'\xB4'}, {'`'}, {'\xB0'}, {kSpace, "", 5, 8}, kEnter},
};

std::string key_id_Str(const Key& k) {
    if (k.c == kShift) return "bShift";
    return std::string("b") + k.c;
}

void build_rows(const std::initializer_list<Row>& rows, int s, bool accented) {
    bool first_row = true;
    for (const Row& row : rows) {
        if (!first_row) Tavix_spacer(kTavixWholeRow, 0);
        first_row = false;
        for (const Key& k : row) {
            const std::string id = key_id_Str(k);
            const std::string caption_Str = k.caption != nullptr ? std::string(k.caption) : std::string(1, k.c);
            Tavix_button(id, caption_Str, k.units * s + k.extra, s);
            if (accented && k.c == kNewline) Tavix_set(id, "TEXT", "Enter");
        }
    }
}

}  // namespace

void tavix_keypad_build(int bIsNumber, int iTabSel, int size) {
    if (bIsNumber != 0) {
        build_rows(kNumericPad, size, false);
        return;
    }
    switch (iTabSel) {
    case 0: build_rows(kPage123, size, false); break;
    case 1: build_rows(kPageUpper, size, false); break;
    case 2: build_rows(kPageLower, size, false); break;
    case 3: build_rows(kPageAccents, size, true); break;
    default: break;  // no such page: no keys
    }
}

void tavix_keypad_collect(List<std::string>& widg_Str) {
    list_reset_size(widg_Str, 0);
    TAVIX_DIALOG& tavix_vals = tavix_top();
    for (int i = 0; i < list_size(tavix_vals.widgets); ++i) {
        const std::string& id_Str = tavix_vals.widgets[i].id_Str;
        if (id_Str.size() == 2 && id_Str[0] == 'b') list_append(widg_Str, id_Str);
    }
    // Set apart from the walk over the widget list it reads.
    for (int i = 0; i < list_size(widg_Str); ++i) Tavix_set(widg_Str[i], "TIPTEXT", Tavix_get_Str(widg_Str[i], "TEXT"));
}

void tavix_keypad_key_step(const List<std::string>& widg_Str) {
    for (int i = 0; i < list_size(widg_Str); ++i) {
        const std::string& id_Str = widg_Str[i];
        if (Tavix_get(id_Str, "CLICKED") == 0) continue;
        Tavix_set("", "INKEY", string_substring(id_Str, 1, 1));
        // A capital lasts one key: back to the small letters.
        if (Tavix_get("tab", "SELECT") == 1) {
            Tavix_set("tab", "SELECT", "2");
            Tavix_set("tab", "CLICKED", "1");
        }
        return;
    }
}

void tavix_keypad_shift_step() {
    // Only the letter pages have the key; asking for it elsewhere would write a
    // "not found" debug line in every turn.
    if (tavix_index(tavix_top(), "bShift", 0) < 0) return;
    if (Tavix_get("bShift", "CLICKED") == 0) return;
    int isel = int_from_double(Tavix_get("tab", "SELECT"));
    if (isel != 1 && isel != 2) return;
    isel = 3 - isel;
    Tavix_set("tab", "SELECT", string_from_int(isel));
    Tavix_set("tab", "CLICKED", "1");
}
