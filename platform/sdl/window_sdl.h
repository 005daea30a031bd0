// What the SDL window backend shares with its other units.
#pragma once

#include <string>

namespace backend {

// The clipboard of the backend's table (clipboard_sdl.cpp).
std::string window_clipboard_text();
void window_set_clipboard_text(const std::string& latin1);

}  // namespace backend
