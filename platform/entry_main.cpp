// The program's entry: the program's defaults first, then the platform's start-up,
// then the program itself.
#include "platform/program.h"

int main() {
    setProgramDefaults();
    mainProgram();
    return 0;
}
