// Files and directories, with "/" separators: listing with patterns and the
// open-file channels, over the operating system layer.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/os.h"
#include "platform/platform.h"

namespace {

constexpr int kChannels = 16;
os::FileHandle channel_file[kChannels] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "*" any run, "?" one byte, anything else itself without regard to ASCII
// case. Greedy with one backtrack point, so no pattern can make it slow.
bool glob_match(const std::string& pat, const std::string& name) {
    size_t p = 0, n = 0, star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || lower_ascii(pat[p]) == lower_ascii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pat.size() && pat[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

// One alternative matches; as on the desktop, a trailing ".*" also matches a
// name without any dot ("*.*" lists every file).
bool pattern_match(const std::string& alternative, const std::string& name) {
    if (glob_match(alternative, name)) return true;
    const size_t n = alternative.size();
    if (n >= 2 && alternative[n - 2] == '.' && alternative[n - 1] == '*' && name.find('.') == std::string::npos)
        return glob_match(alternative.substr(0, n - 2), name);
    return false;
}

std::vector<std::string> alternatives_of(const std::string& pattern) {
    std::vector<std::string> alts;
    size_t i = 0;
    while (i <= pattern.size()) {
        size_t j = pattern.find(';', i);
        if (j == std::string::npos) j = pattern.size();
        size_t a = i, b = j;
        while (a < b && (pattern[a] == ' ' || pattern[a] == '\t')) ++a;
        while (b > a && (pattern[b - 1] == ' ' || pattern[b - 1] == '\t')) --b;
        if (b > a) alts.push_back(pattern.substr(a, b - a));
        i = j + 1;
    }
    if (alts.empty()) alts.push_back("*");  // no pattern at all lists every file
    return alts;
}

bool name_before(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(lower_ascii(a[i]));
        const unsigned char y = static_cast<unsigned char>(lower_ascii(b[i]));
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;  // names differing only in case keep one fixed order
}

bool valid_channel(int channel) { return channel >= 0 && channel < kChannels; }

}  // namespace

std::string current_dir() { return os::current_dir(); }

int set_current_dir(const std::string& path) { return os::set_current_dir(path) ? 1 : 0; }

std::string enter_named_dir() { return os::enter_named_dir(); }

HeldDir::HeldDir() : hold_(os::hold_current_dir()), path_(os::current_dir()) {}

HeldDir::~HeldDir() { os::release_dir_hold(hold_); }

// The hold first: on Linux it leads into the very folder, even one removed
// meanwhile, where the path could lead into another made in its place. The
// path serves where there is no hold (no descriptor was left for one) or it
// can't be entered; a folder removed meanwhile isn't found by it either.
int HeldDir::enter() const { return os::enter_held_dir(hold_) || os::set_current_dir(path_) ? 1 : 0; }

int read_directory(const std::string& pattern, List<std::string>& names, int& num_dirs, int& num_files) {
    names.reset_size(0);
    num_dirs = 0;
    num_files = 0;
    std::vector<std::string> dirs, files;
    const std::vector<std::string> alts = alternatives_of(pattern);
    for (os::DirEntry& e : os::list_current_dir()) {
        if (e.is_dir) {
            dirs.push_back(std::move(e.name));
        } else if (std::any_of(alts.begin(), alts.end(),
                               [&](const std::string& a) { return pattern_match(a, e.name); })) {
            files.push_back(std::move(e.name));
        }
    }
    std::sort(dirs.begin(), dirs.end(), name_before);
    std::sort(files.begin(), files.end(), name_before);
    for (auto& n : dirs) names.append(std::move(n));
    for (auto& n : files) names.append(std::move(n));
    num_dirs = static_cast<int>(dirs.size());
    num_files = static_cast<int>(files.size());
    return num_dirs + num_files;
}

bool file_exists(const std::string& path) { return os::is_file(path); }

bool file_open(int channel, const std::string& path, int mode) {
    if (!valid_channel(channel)) return false;
    const os::FileHandle f = os::open_file(path, mode);
    if (f < 0) return false;
    file_close(channel);
    channel_file[channel] = f;
    return true;
}

void file_close(int channel) {
    if (!valid_channel(channel) || channel_file[channel] < 0) return;
    os::close_file(channel_file[channel]);
    channel_file[channel] = -1;
}

bool file_remove(const std::string& path) { return os::remove_file(path); }

bool file_create_new(const std::string& path) {
    const os::FileHandle f = os::open_file(path, 2);
    if (f < 0) return false;
    os::close_file(f);
    return true;
}
