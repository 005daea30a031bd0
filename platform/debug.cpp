// The debug output: one sink. Lines reach the outside only while a debugger is
// attached (the operating system layer tells and delivers). A backend may keep
// them as well: the headless one does, for tests. The real program runs on the
// headless backend before its window opens and after it closes, so it keeps
// the lines of those moments too (a bounded number of them).
#include <string>

#include "platform/backend.h"
#include "platform/os.h"
#include "platform/platform.h"

void debug_output(const std::string& t) {
    if (const auto keep = backend::current().keep_debug_line) keep(t);

    if (!os::debugger_attached()) return;
    // "TX" and the text as given; the caller supplies any line feed.
    os::debugger_write("TX" + t);
}
