// The debug output: one sink. Lines reach the outside only while a debugger is
// attached (the operating system layer tells and delivers). On the headless
// backend every line is also captured in memory for tests; the real program
// keeps none.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/os.h"
#include "platform/platform.h"

namespace {

// The capture keeps the most recent lines: when it reaches twice this many it
// drops the older half, so a long run can't grow it without bound.
constexpr size_t kKeptLines = 10000;

std::vector<std::string>& captured() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

void debug_output(const std::string& t) {
    if (!backend::window_active()) {
        auto& lines = captured();
        if (lines.size() >= 2 * kKeptLines) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kKeptLines));
        lines.push_back(t);
    }

    if (!os::debugger_attached()) return;
    // "TX" and the text as given; the caller supplies any line feed.
    os::debugger_write("TX" + t);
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
