// The toolkit's runtime state beside the dialog stack and the global settings
// (records.h): what the show, the painters, the widget kinds and the standard
// dialogs keep from one call to the next. One struct, so that one reset brings
// the whole toolkit back to where a program starts; the tests, the fuzz
// harnesses and the program all start from it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tavix/model/records.h"

// A combo box's shown item, found by walking its text up to item SELECT; the
// last result per box is kept, checked against a copy of the text.
struct TAVIX_SHOWN_ITEM {
    const TAVIX_WIDGET* owner = nullptr;
    std::string text_Str;
    int select = -1;
    std::string item_Str;
};

// What one walk over a list's item text found: the item count and the byte
// offset of every so many items.
struct TAVIX_ITEM_INDEX {
    const TAVIX_WIDGET* owner = nullptr;
    std::string text_Str;  // the text walked; compared in full before reuse
    int count = 0;
    std::vector<size_t> marks;  // byte offset of item k * the list's mark step
};

// The key repeat's memory of one key.
struct TAVIX_KEY_ACTED {
    bool down_since_acting = false;  // acted, and down at every look since
    double ms = 0;                   // when it last acted
};

struct TAVIX_RUNTIME {
    // The show, shared by every dialog and every nesting level of modal loops:
    // the click edge machine, the origin of caption and sizer drags, and the
    // tooltip rest timer.
    int mouse_down = 0;
    int movemousex = 0;
    int movemousey = 0;
    int ToolTipDelay = 0;
    int ToolTipMx = 0;
    int ToolTipMy = 0;

    // One info text for every DRAW call of a user-defined widget with a
    // callback: what a callback leaves in it is what the next one receives.
    std::string draw_info_Str;

    // Whether the driver draws colour-graded polygons: -1 until the first
    // two-colour box asks, then 1 (graded) or 0 (two flat bands).
    int gradient_probe = -1;

    // Text fields, shared by all fields of all dialogs: for every key (by scan
    // code) that acted and has been down at each look since, when it last
    // acted (whole milliseconds). A key seen up is forgotten.
    TAVIX_KEY_ACTED keys_acted[256];

    // Combo boxes and lists: a few walks over item texts kept for reuse.
    static constexpr int kItemSlots = 8;
    TAVIX_SHOWN_ITEM shown_items[kItemSlots];
    int next_shown_item = 0;
    TAVIX_ITEM_INDEX item_indexes[kItemSlots];
    int next_item_index = 0;

    // The busy screen: the sprite slot holding its snapshot (-1: none) and the
    // time before which no further frame is drawn. One busy screen per program.
    int wait_sprite = -1;
    double wait_next_time = 0;
};

extern TAVIX_RUNTIME tavix_runtime;

// The cache slot of a widget: the one it owns, or else the next one in turn,
// handed over to it (fresh is then true, and the slot's content is stale).
template <class SLOT, int N>
SLOT& tavix_cache_slot(SLOT (&slots)[N], int& next, const TAVIX_WIDGET& owner, bool& fresh) {
    fresh = false;
    for (SLOT& slot : slots)
        if (slot.owner == &owner) return slot;
    SLOT& slot = slots[next];
    next = (next + 1) % N;
    slot.owner = &owner;
    fresh = true;
    return slot;
}

// The toolkit as a program starts it: no dialog, the global settings at their
// start values, the runtime state fresh. Records are dropped without callbacks.
void tavix_reset();
