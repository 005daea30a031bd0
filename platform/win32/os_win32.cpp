// The operating system layer on Windows, through the wide-character API. Our
// texts are Latin-1 bytes, and Latin-1 is exactly the first 256 code points of
// UTF-16, so every byte maps to one UTF-16 unit and back; a name with a
// character beyond Latin-1 has no text of ours and is left out or refused.
#include <windows.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/os.h"

namespace {

// false for texts that are no path: empty or holding a zero byte.
bool to_wide(const std::string& path, std::wstring& out) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    out.clear();
    out.reserve(path.size());
    for (unsigned char c : path) out.push_back(static_cast<wchar_t>(c));
    return true;
}

// Backslashes become "/"; false when a character lies beyond Latin-1.
bool from_wide(const wchar_t* w, size_t n, std::string& out) {
    out.clear();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const unsigned c = static_cast<unsigned>(w[i]);
        if (c > 0xFF) return false;
        out.push_back(c == '\\' ? '/' : static_cast<char>(c));
    }
    return true;
}

// The current folder's path as the system spells it; "" when it can't be read.
std::wstring current_dir_wide() {
    const DWORD need = GetCurrentDirectoryW(0, nullptr);
    if (need == 0) return std::wstring();
    std::vector<wchar_t> buf(need + 1);
    const DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(buf.size()), buf.data());
    if (n == 0 || n >= buf.size()) return std::wstring();
    return std::wstring(buf.data(), n);
}

// The folder above, as the system reads ".." in a path; "" when it gives none.
std::wstring parent_dir_wide(const std::wstring& dir) {
    const std::wstring up = dir + L"\\..";
    const DWORD need = GetFullPathNameW(up.c_str(), 0, nullptr, nullptr);
    if (need == 0) return std::wstring();
    std::vector<wchar_t> buf(need + 1);
    const DWORD n = GetFullPathNameW(up.c_str(), static_cast<DWORD>(buf.size()), buf.data(), nullptr);
    if (n == 0 || n >= buf.size()) return std::wstring();
    return std::wstring(buf.data(), n);
}

std::string with_slash(std::string d) {
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}

// The attributes of what the path leads to. GetFileAttributesW describes a
// link itself (a link to nowhere would pass for a file), so a link is opened,
// which follows it, and its target asked; false when nothing is there.
bool target_attributes(const wchar_t* path, DWORD& attributes) {
    attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return true;
    // No access asked: only the target's information, whoever holds it open.
    HANDLE h = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(h, &info) != 0;
    CloseHandle(h);
    if (known) attributes = info.dwFileAttributes;
    return known;
}

}  // namespace

namespace os {

ProgramFolder enter_program_folder() {
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return ProgramFolder::unknown;
        if (n < buf.size()) {
            // Kept wide: a folder name may lie beyond Latin-1, where no text of ours goes.
            std::wstring folder(buf.data(), n);
            const size_t sep = folder.find_last_of(L"\\/");
            if (sep == std::wstring::npos) return ProgramFolder::unknown;
            folder.resize(sep + 1);
            return SetCurrentDirectoryW(folder.c_str()) != 0 ? ProgramFolder::entered : ProgramFolder::refused;
        }
        if (buf.size() >= 32768) return ProgramFolder::unknown;
        buf.resize(buf.size() * 2);
    }
}

std::string current_dir() {
    const std::wstring w = current_dir_wide();
    std::string d;
    if (w.empty() || !from_wide(w.data(), w.size(), d)) return std::string();
    return with_slash(d);
}

bool set_current_dir(const std::string& path) {
    std::wstring w;
    return to_wide(path, w) && SetCurrentDirectoryW(w.c_str()) != 0;
}

// Up the system's own path a folder at a time, the first one whose path is a
// text of ours and that may be entered; one that may not is passed over.
// Every step shortens the path, so the walk ends at its root. Where even that
// has no text of ours (a share named beyond Latin-1), the system drive's root.
std::string enter_named_dir() {
    const std::string d = current_dir();
    if (!d.empty()) return d;
    std::string named;
    for (std::wstring dir = current_dir_wide(); !dir.empty();) {
        const std::wstring up = parent_dir_wide(dir);
        if (up.empty() || up.size() >= dir.size()) break;
        dir = up;
        if (from_wide(dir.data(), dir.size(), named) && SetCurrentDirectoryW(dir.c_str()) != 0) {
            const std::string entered = current_dir();
            if (!entered.empty()) return entered;
        }
    }
    wchar_t windows[MAX_PATH];
    const UINT n = GetSystemWindowsDirectoryW(windows, MAX_PATH);
    if (n >= 3 && n < MAX_PATH && windows[1] == L':') {
        const std::wstring root(windows, 3);
        SetCurrentDirectoryW(root.c_str());
    }
    return current_dir();
}

// The folder's path as the system spells it: a process's current folder can't
// be removed here, so the path leads back to it.
DirHold hold_current_dir() {
    const std::wstring w = current_dir_wide();
    if (w.empty()) return -1;
    return reinterpret_cast<DirHold>(new std::wstring(w));
}

bool enter_held_dir(DirHold hold) {
    return hold != -1 && SetCurrentDirectoryW(reinterpret_cast<const std::wstring*>(hold)->c_str()) != 0;
}

void release_dir_hold(DirHold hold) {
    if (hold != -1) delete reinterpret_cast<std::wstring*>(hold);
}

std::vector<DirEntry> list_current_dir() {
    std::vector<DirEntry> entries;
    bool dot = false, dotdot = false;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW(L"*", &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::string name;
            if (!from_wide(fd.cFileName, wcslen(fd.cFileName), name)) continue;
            DWORD a = fd.dwFileAttributes;
            // A link counts as what it leads to; one leading nowhere is left out.
            if ((a & FILE_ATTRIBUTE_REPARSE_POINT) && !target_attributes(fd.cFileName, a)) continue;
            const bool is_dir = (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
            dot = dot || name == ".";
            dotdot = dotdot || name == "..";
            entries.push_back(DirEntry{name, is_dir});
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    // A drive's root lists neither; ".." there leads back to the root itself.
    if (!dot) entries.push_back(DirEntry{".", true});
    if (!dotdot) entries.push_back(DirEntry{"..", true});
    return entries;
}

bool is_file(const std::string& path) {
    std::wstring w;
    if (!to_wide(path, w)) return false;
    DWORD a = 0;
    return target_attributes(w.c_str(), a) && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

FileHandle open_file(const std::string& path, int mode) {
    std::wstring w;
    if (!to_wide(path, w)) return -1;
    DWORD access = 0, disposition = 0;
    switch (mode) {
    case 0:
        access = GENERIC_WRITE;
        disposition = CREATE_ALWAYS;
        break;
    case 1:
        access = GENERIC_READ;
        disposition = OPEN_EXISTING;
        break;
    // Proves a new file can be made without ever touching one that exists.
    case 2:
        access = GENERIC_WRITE;
        disposition = CREATE_NEW;
        break;
    default: return -1;
    }
    HANDLE h = CreateFileW(w.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
    return reinterpret_cast<FileHandle>(h);
}

void close_file(FileHandle f) {
    if (f != -1) CloseHandle(reinterpret_cast<HANDLE>(f));
}

bool remove_file(const std::string& path) {
    std::wstring w;
    return to_wide(path, w) && DeleteFileW(w.c_str()) != 0;
}

bool read_file(const std::string& path, std::vector<unsigned char>& bytes, size_t max_bytes) {
    bytes.clear();
    const FileHandle f = open_file(path, 1);
    if (f == -1) return false;
    HANDLE h = reinterpret_cast<HANDLE>(f);
    unsigned char buf[65536];
    bool ok = true;
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(h, buf, sizeof buf, &n, nullptr)) {
            ok = false;
            break;
        }
        if (n == 0) break;
        if (bytes.size() + n > max_bytes) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), buf, buf + n);
    }
    CloseHandle(h);
    return ok;
}

bool write_file(const std::string& path, const void* data, size_t size) {
    const FileHandle f = open_file(path, 0);
    if (f == -1) return false;
    HANDLE h = reinterpret_cast<HANDLE>(f);
    const char* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const DWORD chunk = size - done > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size - done);
        DWORD n = 0;
        if (!WriteFile(h, p + done, chunk, &n, nullptr) || n == 0) break;
        done += n;
    }
    return CloseHandle(h) != 0 && done == size;
}

std::string local_time_text() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4u-%.2u-%.2u %.2u:%.2u:%.2u", unsigned{t.wYear}, unsigned{t.wMonth},
                  unsigned{t.wDay}, unsigned{t.wHour}, unsigned{t.wMinute}, unsigned{t.wSecond});
    return buf;
}

// The user's locale by its name ("de-DE").
std::string user_locale_name() {
    wchar_t buf[LOCALE_NAME_MAX_LENGTH];
    const int n = GetUserDefaultLocaleName(buf, LOCALE_NAME_MAX_LENGTH);
    std::string name;
    if (n <= 1 || !from_wide(buf, static_cast<size_t>(n - 1), name)) return std::string();
    return name;
}

bool debugger_attached() { return IsDebuggerPresent() != 0; }

void debugger_write(const std::string& text) { OutputDebugStringA(text.c_str()); }

// Through the C runtime's descriptor 2, where a redirection of stderr (a test's
// capture) is seen.
void write_stderr(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const size_t left = text.size() - done;
        const int w = _write(2, text.data() + done, left > 0x40000000u ? 0x40000000u : static_cast<unsigned>(left));
        if (w <= 0) break;
        done += static_cast<size_t>(w);
    }
}

void exit_now(int code) { _exit(code); }

}  // namespace os
