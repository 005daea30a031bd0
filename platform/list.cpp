// The fatal ends of the checked lists and of the other fatal checks.
#include "platform/list.h"

#include <cstdio>
#include <initializer_list>
#include <new>
#include <string>

#include "platform/os.h"
#include "platform/platform.h"

namespace {

std::string bracketed(const char* label, long long n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s[%4lld]\n", label, n);
    return buf;
}

// Every allocation that fails ends the program the way a list that cannot
// grow does, instead of throwing through code that never expects it.
void out_of_memory() { platform_fatal_memory(); }

const bool new_handler_installed = (std::set_new_handler(out_of_memory), true);

// Each line is one debug line; the error stream gets them in one write.
[[noreturn]] void fatal_lines(std::initializer_list<std::string> lines, int code) {
    std::string all;
    for (const std::string& line : lines) {
        debug_output(line);
        all += line;
    }
    os::write_stderr(all);
    set_error_code(code);
    end_program();
}

}  // namespace

void platform_fatal_bounds(long long size, long long index) {
    fatal_lines({bracketed("bounds: ", size), bracketed("access: ", index)}, 9);
}

void platform_fatal(const std::string& line, int code) { fatal_lines({line}, code); }

void platform_fatal_memory() {
    (void)new_handler_installed;
    set_error_code(7);
    end_program();
}
