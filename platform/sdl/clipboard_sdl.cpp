// The window backend's clipboard: SDL's, which holds UTF-8 text. On X11 SDL
// serves our selection to other programs while it handles the window's events,
// and waits (up to about a second) for another owner's answer when we read.
#include <SDL.h>

#include "platform/internal.h"
#include "platform/sdl/window_sdl.h"

namespace backend {

std::string window_clipboard_text() {
    char* utf8 = SDL_GetClipboardText();
    if (utf8 == nullptr) return "";
    std::string text = latin1_from_utf8(utf8);
    SDL_free(utf8);
    return text;
}

void window_set_clipboard_text(const std::string& text) { SDL_SetClipboardText(utf8_from_latin1(text).c_str()); }

}  // namespace backend
