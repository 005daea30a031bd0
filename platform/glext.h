// Which OpenGL functions and extensions a driver offers, for
// query_platform("GLEXT:<name>"). Internal to the platform.
#pragma once

#include <string>

namespace glext {

// Whether an OpenGL driver offers a function or an extension ("GL_..."). Some
// drivers hand out an address for any "gl..." name, so a function is judged by
// the OpenGL version or extension that brings it where we know them, and by
// has_function otherwise.
bool offers(const std::string& name, const char* gl_version, bool (*has_extension)(const char*),
            bool (*has_function)(const char*));

}  // namespace glext
