// What the Windows window backend shares with the other Win32 units.
#pragma once

#include <windows.h>

#include <string>

namespace backend {

// The program's window; null before it is made.
HWND window_handle();

// The clipboard of the backend's table (clipboard_win32.cpp).
std::string window_clipboard_text();
void window_set_clipboard_text(const std::string& latin1);

}  // namespace backend
