// Program settings that the platform's entry reads before it opens the window,
// and the two routines every program built on the platform provides.
#pragma once

#include <string>

struct PlatformSettings {
    int client_width = 640;
    int client_height = 480;
    int fullscreen = 0;
    int fps = 60;
    int debug_mode = 0;    // keep running when the window loses the focus
    int hide_pointer = 0;  // hide the system pointer at start
    int multisampling = 0;
};

extern PlatformSettings platform_settings;
extern std::string program_title;

// Provided by the program: assigns platform_settings and program_title.
void setProgramDefaults();
// Provided by the program: runs after the window exists; returning ends the
// program with the recorded error code (0 when none).
void mainProgram();
