// The fatal ends of the checked lists.
#include "platform/list.h"

#include <cstdio>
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

}  // namespace

void platform_fatal_bounds(long long size, long long index) {
    const std::string bounds = bracketed("bounds: ", size);
    const std::string access = bracketed("access: ", index);
    debug_output(bounds);
    debug_output(access);
    os::write_stderr(bounds + access);
    set_error_code(9);
    end_program();
}

void platform_fatal_memory() {
    (void)new_handler_installed;
    set_error_code(7);
    end_program();
}
