// The operations callable by name: the toolkit's three empty section markers.
#include <string>

#include "tavix/frame/frame.h"

namespace {

// The section markers. Their names with double underscores are reserved in
// C++, so the operations have ordinary names and the table carries the names.
double tavix_section_callbacks() { return 0; }
double tavix_section_helpers() { return 0; }
double tavix_section_widgets() { return 0; }

struct NamedOp {
    const char* name;
    TAVIX_NAMED_FN op;
};

constexpr NamedOp kNamedOps[] = {
    {"__Tavix_Callbacks__", tavix_section_callbacks},
    {"__Tavix_Helpers___", tavix_section_helpers},
    {"__Tavix_Widgets___", tavix_section_widgets},
};

}  // namespace

TAVIX_NAMED_FN tavix_find_named_op(const std::string& name_Str) {
    for (const NamedOp& e : kNamedOps)
        if (name_Str == e.name) return e.op;
    return nullptr;
}

int tavix_named_op_count() { return static_cast<int>(sizeof(kNamedOps) / sizeof(kNamedOps[0])); }

std::string tavix_named_op_name(int i) {
    if (i < 0 || i >= tavix_named_op_count()) return "";
    return kNamedOps[i].name;
}
