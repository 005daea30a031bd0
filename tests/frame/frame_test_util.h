// Helpers for the frame loop's tests: frames built the way the widget kinds
// build them (that unit lives a layer above), and a recorder for user callbacks.
#pragma once

#include <string>
#include <vector>

#include "support/tavix_test.h"

// A frame group as the frame creator makes it: a static text of height 100
// turned into "FRAME"; width 0 means as wide as the content (10000).
inline void test_frame(const std::string& id, const std::string& caption, int width) {
    Tavix_widget(id, caption, width, 100);
    Tavix_set(id, "TYPE", "FRAME");
    Tavix_set(id, "TEXT", caption);
    if (width == 0) Tavix_set(id, "WIDTH", "10000");
}

inline std::string test_unframe() {
    const std::string id = "frm" + std::to_string(tavix_top().widgets.size() + 1);
    Tavix_widget(id, "", 0, 0);
    Tavix_set(id, "TYPE", "UNFRAME");
    Tavix_set(id, "WIDTH", "0");
    Tavix_set(id, "HEIGHT", "0");
    return id;
}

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
