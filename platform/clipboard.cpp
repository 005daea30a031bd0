// The system clipboard, dispatched to the active backend.
#include "platform/backend.h"
#include "platform/platform.h"

// Reads the window backend's clipboard while a window is active, and the headless backend's
// otherwise.
std::string clipboard_text() {
    return backend::window_active() ? backend::window_clipboard_text() : backend::headless_clipboard_text();
}

// Uses the same test as clipboard_text(), so a write and a later read reach one clipboard while
// that answer holds.
void set_clipboard_text(const std::string& text) {
    if (backend::window_active())
        backend::window_set_clipboard_text(text);
    else
        backend::headless_set_clipboard_text(text);
}
