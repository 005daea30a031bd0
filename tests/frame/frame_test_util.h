// Helpers for the frame loop's tests: blocks of an exact size, and a recorder
// for user callbacks.
#pragma once

#include <string>
#include <vector>

#include "support/tavix_test.h"

// A block of exactly w x h that draws nothing: a user-defined widget with a
// callback (a spacer would end rows when it is row-wide).
double test_block_callback(std::string, std::string, std::string&);
inline double test_block_callback(std::string, std::string, std::string&) { return 0; }
inline void test_block(const std::string& id, int w, int h) {
    Tavix_userfkt(id, "BLOCK", test_block_callback, w, h);
    Tavix_set(id, "WIDTH", std::to_string(w));
    Tavix_set(id, "HEIGHT", std::to_string(h));
}

// Every call of a recording callback, as "id verb info".
inline std::vector<std::string>& callback_log() {
    static std::vector<std::string> log;
    return log;
}
inline double recording_callback(std::string id, std::string verb, std::string& info) {
    callback_log().push_back(id + " " + verb + " " + info);
    return 0;
}

inline int xpos_of(const std::string& id) { return static_cast<int>(Tavix_get(id, "XPOS")); }
inline int ypos_of(const std::string& id) { return static_cast<int>(Tavix_get(id, "YPOS")); }
inline int width_of(const std::string& id) { return static_cast<int>(Tavix_get(id, "WIDTH")); }
inline int height_of(const std::string& id) { return static_cast<int>(Tavix_get(id, "HEIGHT")); }
