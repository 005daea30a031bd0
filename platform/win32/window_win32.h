// What the Windows window backend shares with the other Win32 units.
#pragma once

#include <windows.h>

namespace backend {

// The program's window; null before it is made.
HWND window_handle();

}  // namespace backend
