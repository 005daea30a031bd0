// The operating system layer on POSIX systems (Linux).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/os.h"

namespace {

bool usable(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

}  // namespace

namespace os {

ProgramFolder enter_program_folder() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ProgramFolder::unknown;
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ProgramFolder::unknown;
    return set_current_dir(path.substr(0, slash + 1)) ? ProgramFolder::entered : ProgramFolder::refused;
}

std::string current_dir() {
    std::vector<char> buf(256);
    for (;;) {
        if (::getcwd(buf.data(), buf.size())) break;
        if (errno != ERANGE || buf.size() > (1u << 20)) return std::string();
        buf.resize(buf.size() * 2);
    }
    std::string d = buf.data();
    if (d.empty() || d.back() != '/') d += '/';
    return d;
}

bool set_current_dir(const std::string& path) { return usable(path) && ::chdir(path.c_str()) == 0; }

// A folder removed while current still leads to the folder it was in by "..",
// removed or not, so the walk climbs until a folder has a path again; the
// root is its own parent and ends it.
std::string enter_named_dir() {
    for (;;) {
        const std::string d = current_dir();
        if (!d.empty()) return d;
        struct stat here {};
        struct stat up {};
        if (::stat(".", &here) != 0 || ::stat("..", &up) != 0) break;
        if ((here.st_dev == up.st_dev && here.st_ino == up.st_ino) || ::chdir("..") != 0) break;
    }
    return ::chdir("/") == 0 ? current_dir() : std::string();
}

// A descriptor of the folder: it enters the folder even after it was removed.
// O_PATH asks for no access, so a folder we may search but not read is held.
DirHold hold_current_dir() { return ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC); }

bool enter_held_dir(DirHold hold) { return hold >= 0 && ::fchdir(static_cast<int>(hold)) == 0; }

void release_dir_hold(DirHold hold) {
    if (hold >= 0) ::close(static_cast<int>(hold));
}

std::vector<DirEntry> list_current_dir() {
    std::vector<DirEntry> entries;
    if (DIR* d = ::opendir(".")) {
        while (const dirent* e = ::readdir(d)) {
            struct stat st {};
            if (::stat(e->d_name, &st) != 0) continue;
            entries.push_back(DirEntry{e->d_name, S_ISDIR(st.st_mode)});
        }
        ::closedir(d);
    }
    return entries;
}

bool is_file(const std::string& path) {
    struct stat st {};
    return usable(path) && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

FileHandle open_file(const std::string& path, int mode) {
    if (!usable(path)) return -1;
    int flags = 0;
    mode_t perms = 0666;
    switch (mode) {
    case 0: flags = O_WRONLY | O_CREAT | O_TRUNC; break;
    case 1: flags = O_RDONLY; break;
    // Proves a new file can be made without ever touching one that exists;
    // private until its owner decides otherwise.
    case 2:
        flags = O_WRONLY | O_CREAT | O_EXCL;
        perms = 0600;
        break;
    default: return -1;
    }
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, perms);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void close_file(FileHandle f) {
    if (f >= 0) ::close(static_cast<int>(f));
}

bool remove_file(const std::string& path) { return usable(path) && ::unlink(path.c_str()) == 0; }

bool read_file(const std::string& path, std::vector<unsigned char>& bytes, size_t max_bytes) {
    bytes.clear();
    const FileHandle f = open_file(path, 1);
    if (f < 0) return false;
    const int fd = static_cast<int>(f);
    unsigned char buf[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (bytes.size() + static_cast<size_t>(n) > max_bytes) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), buf, buf + n);
    }
    ::close(fd);
    return ok;
}

bool write_file(const std::string& path, const void* data, size_t size) {
    const FileHandle f = open_file(path, 0);
    if (f < 0) return false;
    const int fd = static_cast<int>(f);
    const char* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, p + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return ::close(fd) == 0 && done == size;
}

std::string local_time_text() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &tm)) return std::string();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4d-%.2d-%.2d %.2d:%.2d:%.2d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// The first locale variable that is set decides, as for any POSIX program.
std::string user_locale_name() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return std::string();
}

// A tracer named in /proc/self/status.
bool debugger_attached() {
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[4096];
    size_t len = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buf + len, sizeof buf - 1 - len);
        if (n <= 0) break;
        len += static_cast<size_t>(n);
        if (len >= sizeof buf - 1) break;
    }
    ::close(fd);
    buf[len] = '\0';
    const char* p = std::strstr(buf, "TracerPid:");
    if (!p) return false;
    p += std::strlen("TracerPid:");
    while (*p == ' ' || *p == '\t') ++p;
    return *p >= '1' && *p <= '9';
}

// A debugger on POSIX reads the program's standard error.
void debugger_write(const std::string& text) { write_stderr(text); }

void write_stderr(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t w = ::write(2, text.data() + done, text.size() - done);
        if (w <= 0) break;
        done += static_cast<size_t>(w);
    }
}

void exit_now(int code) { _exit(code); }

}  // namespace os
