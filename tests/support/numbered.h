// Names made in loops: a prefix followed by a decimal number ("w" and 3 give
// "w3").
#pragma once

#include <string>

// Built by appending to the prefix: GCC 12 at -O3 mistakes a literal put in
// front of a temporary string (`"w" + std::to_string(i)`) for an overlapping
// copy and warns (-Wrestrict), which fails warnings-as-errors builds.
inline std::string numbered(const char* prefix, long long n) { return std::string(prefix).append(std::to_string(n)); }
