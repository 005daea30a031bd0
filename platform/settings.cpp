/*
 * Holds the settings and title that setProgramDefaults assigns before the window opens.
 */
#include "platform/program.h"

// Starts with the struct's defaults, 640 x 480 at 60 fps.
PlatformSettings platform_settings;
std::string program_title;
