// The program's entry: the program's defaults first, then the platform's start-up
// (window, input, the program's folder as the current directory, a default
// font), then the program itself.
#include <string>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/os.h"
#include "platform/platform.h"
#include "platform/program.h"

namespace {

// The program reads its files (Media/) relative to its own folder.
void enter_program_folder() {
    if (os::enter_program_folder() == os::ProgramFolder::refused)
        debug_output("start: cannot enter the program's folder\n");
}

}  // namespace

int main() {
    setProgramDefaults();
    enter_program_folder();
    if (!backend::start(backend::kWindow)) return 1;
    canvas::load_builtin_font(0);
    set_font(0);
    mainProgram();
    end_program();
}
