// The kind table and the request services through which the frame loop reaches
// the widget kinds and the standard dialogs above it.
#include "tavix/frame/registry.h"

#include <vector>

#include "platform/platform.h"
#include "tavix/frame/show_internal.h"

namespace {

struct KindEntry {
    std::string kind_Str;
    TAVIX_DRAW_FN draw = nullptr;
    TAVIX_HANDLE_FN handle = nullptr;
    TAVIX_EXAMPLE_FN example = nullptr;
};

// The dispatch and the layout answer these before they look at the table.
constexpr const char* kFrameOwnKinds[] = {"WIDGET", "SPACER", "FRAME", "UNFRAME"};

// Function-local so that a kind registering from another unit's static
// initialiser always finds the table constructed, whatever the order of units.
std::vector<KindEntry>& kind_table() {
    static std::vector<KindEntry> table;
    return table;
}

const KindEntry* find_kind(const std::string& kind) {
    for (const KindEntry& e : kind_table())
        if (e.kind_Str == kind) return &e;
    return nullptr;
}

}  // namespace

// Constant-initialised (all members nullptr), so it is ready before any
// dynamic initialiser of another unit fills it.
constinit TAVIX_REQUEST_SERVICES tavix_request_services{};

bool tavix_register_kind(const std::string& kind, TAVIX_DRAW_FN draw, TAVIX_HANDLE_FN handle,
                         TAVIX_EXAMPLE_FN example) {
    // Such a kind's routines would never run: its widgets would silently draw
    // and behave as the frame loop's own.
    if (tavix_frame_own_kind(kind))
        platform_fatal("tavix_register_kind: \"" + kind + "\" is a kind the frame loop handles itself\n", 1);
    for (KindEntry& e : kind_table()) {
        if (e.kind_Str == kind) {
            e.draw = draw;
            e.handle = handle;
            e.example = example;
            return true;
        }
    }
    kind_table().push_back(KindEntry{kind, draw, handle, example});
    return true;
}

TAVIX_DRAW_FN tavix_kind_draw(const std::string& kind) {
    const KindEntry* e = find_kind(kind);
    return e != nullptr ? e->draw : nullptr;
}

TAVIX_HANDLE_FN tavix_kind_handle(const std::string& kind) {
    const KindEntry* e = find_kind(kind);
    return e != nullptr ? e->handle : nullptr;
}

TAVIX_EXAMPLE_FN tavix_kind_example(const std::string& kind) {
    const KindEntry* e = find_kind(kind);
    return e != nullptr ? e->example : nullptr;
}

std::vector<std::string> tavix_registered_kinds() {
    std::vector<std::string> kinds;
    for (const KindEntry& e : kind_table()) kinds.push_back(e.kind_Str);
    return kinds;
}

bool tavix_kind_registered(const std::string& kind) { return find_kind(kind) != nullptr; }

bool tavix_frame_own_kind(const std::string& kind) {
    for (const char* own : kFrameOwnKinds)
        if (kind == own) return true;
    return false;
}

bool tavix_builtin_kind(const std::string& kind) { return tavix_frame_own_kind(kind) || tavix_kind_registered(kind); }

bool tavix_register_service(int (*pickcolor)(int)) {
    tavix_request_services.pickcolor = pickcolor;
    return true;
}

bool tavix_register_service(std::string (*inputdlg)(std::string, int, double, int, int)) {
    tavix_request_services.inputdlg = inputdlg;
    return true;
}

bool tavix_register_service(int (*combo_popup)(int, int, int, int, std::string, int)) {
    tavix_request_services.combo_popup = combo_popup;
    return true;
}

bool tavix_register_service(std::string (*pickfile)(int, std::string, int)) {
    tavix_request_services.pickfile = pickfile;
    return true;
}
