#include "platform/program.h"

void mainProgram() {}
