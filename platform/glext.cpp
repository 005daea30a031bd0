// Which OpenGL functions a driver offers, for query_platform("GLEXT:<name>").
#include "platform/glext.h"

#include <cstdio>
#include <string>

namespace glext {

// A name beginning with "GL_" is an extension and only has_extension decides it. A function in the
// known table is offered when gl_version parses as at least its major.minor, or else when it has
// an extension and the driver has that extension. Any other name is left to has_function.
bool offers(const std::string& name, const char* gl_version, bool (*has_extension)(const char*),
            bool (*has_function)(const char*)) {
    if (name.empty()) return false;
    if (name.rfind("GL_", 0) == 0) return has_extension(name.c_str());
    struct Known {
        const char* fn;
        int major, minor;
        const char* ext;
    };
    static const Known known[] = {
        {"glDrawRangeElements", 1, 2, "GL_EXT_draw_range_elements"},
        {"glDrawElements", 1, 1, nullptr},
        {"glDrawArrays", 1, 1, nullptr},
        {"glBlendFunc", 1, 0, nullptr},
    };
    for (const Known& k : known) {
        if (name != k.fn) continue;
        int major = 0, minor = 0;
        // For example, "1.1" against glDrawRangeElements (1.2) fails because 1 == 1 and 1 < 2, so
        // the answer falls to GL_EXT_draw_range_elements. A null or unparsable version falls
        // through the same way.
        if (gl_version && std::sscanf(gl_version, "%d.%d", &major, &minor) == 2 &&
            (major > k.major || (major == k.major && minor >= k.minor)))
            return true;
        // A listed function with no extension whose version isn't met is refused without asking
        // has_function.
        return k.ext && has_extension(k.ext);
    }
    return has_function(name.c_str());
}

}  // namespace glext
