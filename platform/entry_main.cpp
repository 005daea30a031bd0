// The program's entry: the program's defaults first, then the platform's start-up
// (window, input, the program's folder as the current directory, a default
// font), then the program itself.
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/program.h"

namespace {

// The program reads its files (Media/) relative to its own folder.
void enter_program_folder() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return;
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return;
    if (chdir(path.substr(0, slash + 1).c_str()) != 0) debug_output("start: cannot enter the program's folder\n");
}

}  // namespace

int main() {
    setProgramDefaults();
    enter_program_folder();
    if (!backend::window_start()) return 1;
    canvas::load_builtin_font(0);
    set_font(0);
    mainProgram();
    end_program();
}
