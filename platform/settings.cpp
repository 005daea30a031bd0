#include "platform/program.h"

PLATFORM_SETTINGS platform_settings;
std::string program_title;
