// The debug output: one sink. Lines reach the outside only while a debugger is
// attached (on Linux: a tracer named in /proc/self/status), and then go to
// standard error. On the headless backend every line is also captured in
// memory for tests; the real program keeps none.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// The capture keeps the most recent lines: when it reaches twice this many it
// drops the older half, so a long run can't grow it without bound.
constexpr size_t kKeptLines = 10000;

std::vector<std::string>& captured() {
    static std::vector<std::string> lines;
    return lines;
}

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

}  // namespace

void debug_output(const std::string& t) {
    if (!backend::window_active()) {
        auto& lines = captured();
        if (lines.size() >= 2 * kKeptLines) lines.erase(lines.begin(), lines.end() - static_cast<long>(kKeptLines));
        lines.push_back(t);
    }

    if (!debugger_attached()) return;
    // "TX" and the text as given; the caller supplies any line feed.
    const std::string out = "TX" + t;
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t w = ::write(2, out.data() + done, out.size() - done);
        if (w <= 0) break;
        done += static_cast<size_t>(w);
    }
}

namespace headless {

const std::vector<std::string>& debug_lines() { return captured(); }

void clear_debug_lines() { captured().clear(); }

std::string debug_text() {
    std::string all;
    for (const auto& l : captured()) all += l;
    return all;
}

}  // namespace headless
