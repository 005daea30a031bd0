// How the program ends. A fatal check exits with its recorded code so a failure
// is never reported as success; an ordinary end (ESC, Alt+F4, closing the
// window, mainProgram returning) exits with 0.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/os.h"
#include "platform/platform.h"

namespace {

int error_code = 0;
bool ending = false;

const char* reason_of(int code) {
    switch (code) {
    case 0: return "normal end";
    case 3: return "frame limit reached";
    case 7: return "out of memory";
    case 9: return "index out of range";
    default: return "error";
    }
}

}  // namespace

int platform_error_code() { return error_code; }

void set_error_code(int code) { error_code = code; }

void end_program() {
    const int code = error_code;
    if (ending) {
        // Reached again while the window closes or from a destructor that runs
        // during exit: leave at once, exit must not be re-entered.
        std::fflush(nullptr);
        os::exit_now(code);
    }
    ending = true;
    debug_output("end_program: " + std::to_string(code) + " (" + reason_of(code) + ")\n");
    backend::close();
    // std::exit, not os::exit_now: static destructors and the sanitizers' exit checks
    // still run. The stack frames of the loops we leave are never resumed.
    std::exit(code);
}

void end_program_normally() {
    set_error_code(0);
    end_program();
}
