// The window backend's clipboard: Windows' own, as CF_UNICODETEXT, whose
// UTF-16 units up to 0xFF are our Latin-1 bytes.
#include <windows.h>

#include <cwchar>
#include <string>

#include "platform/internal.h"
#include "platform/win32/window_win32.h"

namespace {

// The clipboard is one for the whole desktop; another program may hold it
// open for a moment. It is opened for our window: opened for no window,
// EmptyClipboard leaves it without an owner and SetClipboardData then fails.
bool open_clipboard() {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(backend::window_handle())) return true;
        Sleep(10);
    }
    return false;
}

}  // namespace

namespace backend {

std::string window_clipboard_text() {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !open_clipboard()) return "";
    std::string text;
    if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* w = static_cast<const wchar_t*>(GlobalLock(h))) {
            const size_t n = wcsnlen(w, GlobalSize(h) / sizeof(wchar_t));
            text = latin1_from_utf16(std::u16string_view(reinterpret_cast<const char16_t*>(w), n));
            GlobalUnlock(h);
        }
    }
    CloseClipboard();
    return text;
}

void window_set_clipboard_text(const std::string& text) {
    const std::u16string utf16 = utf16_from_latin1(text);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (utf16.size() + 1) * sizeof(char16_t));
    if (!h) return;
    auto* w = static_cast<char16_t*>(GlobalLock(h));
    if (!w) {
        GlobalFree(h);
        return;
    }
    utf16.copy(w, utf16.size());
    w[utf16.size()] = u'\0';
    GlobalUnlock(h);
    if (!open_clipboard()) {
        GlobalFree(h);
        return;
    }
    EmptyClipboard();
    // Once the clipboard took the memory it is the clipboard's.
    if (!SetClipboardData(CF_UNICODETEXT, h)) GlobalFree(h);
    CloseClipboard();
}

}  // namespace backend
