/*
 * Sets the platform's start-up settings: a 320 x 240 windowed client area at 60 frames a second,
 * with debug mode on and the pointer hidden.
 */
#include "platform/program.h"

void setProgramDefaults() {
    platform_settings.client_width = 320;
    platform_settings.client_height = 240;
    platform_settings.fullscreen = 0;
    platform_settings.fps = 60;
    platform_settings.debug_mode = 1;
    platform_settings.hide_pointer = 1;
    platform_settings.multisampling = 0;
    program_title = "Corvane";
}
