// The SDL window backend: an SDL2 window of the program's client size whose frames
// are the software canvas, presented through SDL's OpenGL renderer (its software
// renderer where no OpenGL exists). Keyboard and mouse come from SDL events.
#include "platform/sdl/window_sdl.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/glext.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/program.h"

namespace {

struct Window {
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    SDL_Texture* tex = nullptr;
    bool gl = false;  // the renderer draws through OpenGL
    Uint64 start = 0;
    bool repaint = false;  // the window system lost what the window showed
};

Window g;

// To the microsecond, so the frame pacing wakes once a frame, not twice.
void sleep_ms(double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }

double now_ms() {
    const Uint64 t = SDL_GetPerformanceCounter() - g.start;
    return static_cast<double>(t) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL's scan codes (USB HID usage) to the platform's named keys.
int pc_scancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        static const unsigned char letters[26] = {kKeyA, kKeyB, kKeyC, kKeyD, kKeyE, kKeyF, kKeyG, kKeyH, kKeyI,
                                                  kKeyJ, kKeyK, kKeyL, kKeyM, kKeyN, kKeyO, kKeyP, kKeyQ, kKeyR,
                                                  kKeyS, kKeyT, kKeyU, kKeyV, kKeyW, kKeyX, kKeyY, kKeyZ};
        return letters[sc - SDL_SCANCODE_A];
    }
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0) return kKey1 + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) return kKeyF1 + (sc - SDL_SCANCODE_F1);
    switch (sc) {
    case SDL_SCANCODE_ESCAPE: return kKeyEscape;
    case SDL_SCANCODE_MINUS: return kKeyMinus;
    case SDL_SCANCODE_EQUALS: return kKeyEquals;
    case SDL_SCANCODE_BACKSPACE: return kKeyBackspace;
    case SDL_SCANCODE_TAB: return kKeyTab;
    case SDL_SCANCODE_LEFTBRACKET: return kKeyLeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return kKeyRightBracket;
    case SDL_SCANCODE_RETURN: return kKeyReturn;
    case SDL_SCANCODE_LCTRL: return kKeyLeftCtrl;
    case SDL_SCANCODE_SEMICOLON: return kKeySemicolon;
    case SDL_SCANCODE_APOSTROPHE: return kKeyApostrophe;
    case SDL_SCANCODE_GRAVE: return kKeyGrave;
    case SDL_SCANCODE_LSHIFT: return kKeyLeftShift;
    case SDL_SCANCODE_BACKSLASH: return kKeyBackslash;
    case SDL_SCANCODE_COMMA: return kKeyComma;
    case SDL_SCANCODE_PERIOD: return kKeyPeriod;
    case SDL_SCANCODE_SLASH: return kKeySlash;
    case SDL_SCANCODE_RSHIFT: return kKeyRightShift;
    case SDL_SCANCODE_KP_MULTIPLY: return kKeyPadMultiply;
    case SDL_SCANCODE_LALT: return kKeyLeftAlt;
    case SDL_SCANCODE_SPACE: return kKeySpace;
    case SDL_SCANCODE_CAPSLOCK: return kKeyCapsLock;
    case SDL_SCANCODE_NUMLOCKCLEAR: return kKeyNumLock;
    case SDL_SCANCODE_SCROLLLOCK: return kKeyScrollLock;
    case SDL_SCANCODE_KP_7: return kKeyPad7;
    case SDL_SCANCODE_KP_8: return kKeyPad8;
    case SDL_SCANCODE_KP_9: return kKeyPad9;
    case SDL_SCANCODE_KP_MINUS: return kKeyPadMinus;
    case SDL_SCANCODE_KP_4: return kKeyPad4;
    case SDL_SCANCODE_KP_5: return kKeyPad5;
    case SDL_SCANCODE_KP_6: return kKeyPad6;
    case SDL_SCANCODE_KP_PLUS: return kKeyPadPlus;
    case SDL_SCANCODE_KP_1: return kKeyPad1;
    case SDL_SCANCODE_KP_2: return kKeyPad2;
    case SDL_SCANCODE_KP_3: return kKeyPad3;
    case SDL_SCANCODE_KP_0: return kKeyPad0;
    case SDL_SCANCODE_KP_PERIOD: return kKeyPadPeriod;
    case SDL_SCANCODE_NONUSBACKSLASH: return kKeyNonUsBackslash;
    case SDL_SCANCODE_F11: return kKeyF11;
    case SDL_SCANCODE_F12: return kKeyF12;
    case SDL_SCANCODE_KP_ENTER: return kKeyPadEnter;
    case SDL_SCANCODE_RCTRL: return kKeyRightCtrl;
    case SDL_SCANCODE_KP_DIVIDE: return kKeyPadDivide;
    case SDL_SCANCODE_PRINTSCREEN: return kKeyPrintScreen;
    case SDL_SCANCODE_RALT: return kKeyRightAlt;
    case SDL_SCANCODE_PAUSE: return kKeyPause;
    case SDL_SCANCODE_HOME: return kKeyHome;
    case SDL_SCANCODE_UP: return kKeyUp;
    case SDL_SCANCODE_PAGEUP: return kKeyPageUp;
    case SDL_SCANCODE_LEFT: return kKeyLeft;
    case SDL_SCANCODE_RIGHT: return kKeyRight;
    case SDL_SCANCODE_END: return kKeyEnd;
    case SDL_SCANCODE_DOWN: return kKeyDown;
    case SDL_SCANCODE_PAGEDOWN: return kKeyPageDown;
    case SDL_SCANCODE_INSERT: return kKeyInsert;
    case SDL_SCANCODE_DELETE: return kKeyDelete;
    case SDL_SCANCODE_LGUI: return kKeyLeftGui;
    case SDL_SCANCODE_RGUI: return kKeyRightGui;
    case SDL_SCANCODE_APPLICATION: return kKeyMenu;
    default: return 0;
    }
}

void set_mouse_from_window(int wx, int wy) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(g.win, &ww, &wh);
    input::set_mouse_in_window(wx, wy, ww, wh);
}

SDL_Texture* make_texture() {
    return SDL_CreateTexture(g.ren, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, canvas::screen.w,
                             canvas::screen.h);
}

void recreate_texture() {
    if (g.tex) SDL_DestroyTexture(g.tex);
    g.tex = make_texture();
    if (!g.tex) {
        std::fprintf(stderr, "Corvane: cannot create the frame texture (%s)\n", SDL_GetError());
        set_error_code(1);
        end_program();
    }
}

void handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: end_program_normally();
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: end_program_normally();
        // The window's contents are gone or stretched anew: the same frame
        // has to go out again although the canvas did not change.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: g.repaint = true; break;
        default: break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET: g.repaint = true; break;
    case SDL_RENDER_DEVICE_RESET:
        // The renderer's context was lost, and every texture with it.
        recreate_texture();
        g.repaint = true;
        break;
    case SDL_MOUSEMOTION: set_mouse_from_window(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
        set_mouse_from_window(e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_LEFT) input::press_left();
        if (e.button.button == SDL_BUTTON_RIGHT) input::press_right();
        break;
    case SDL_MOUSEBUTTONUP:
        set_mouse_from_window(e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_LEFT) input::release_left();
        if (e.button.button == SDL_BUTTON_RIGHT) input::release_right();
        break;
    case SDL_KEYDOWN: {
        input::press_key(pc_scancode(e.key.keysym.scancode));
        // Judged when the key goes down, so a quick Alt+F4 whose Alt is
        // released within the same poll still counts.
        input::check_quit_keys();
        // Return types a line break; Backspace and Tab are queued as keys by
        // press_key. Auto-repeat presses of a held Return type again, as
        // held letters do.
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) input::queue_typed(0x0A);
        break;
    }
    case SDL_KEYUP: input::release_key(pc_scancode(e.key.keysym.scancode)); break;
    case SDL_TEXTINPUT: input::queue_utf8(e.text.text); break;
    default: break;
    }
}

void pump_events(int wait_ms) {
    SDL_Event e;
    if (wait_ms > 0 && SDL_WaitEventTimeout(&e, wait_ms)) handle(e);
    while (SDL_PollEvent(&e)) handle(e);
}

bool repaint_needed() { return g.repaint; }

void present_frame(const canvas::Surface& frame) {
    g.repaint = false;
    SDL_UpdateTexture(g.tex, nullptr, frame.px.data(), frame.w * 4);
    SDL_RenderClear(g.ren);
    SDL_RenderCopy(g.ren, g.tex, nullptr, nullptr);
    SDL_RenderPresent(g.ren);
}

void close_window() {
    if (g.tex) SDL_DestroyTexture(g.tex);
    if (g.ren) SDL_DestroyRenderer(g.ren);
    if (g.win) SDL_DestroyWindow(g.win);
    g = Window{};
    SDL_Quit();
}

bool has_extension(const char* name) { return SDL_GL_ExtensionSupported(name) == SDL_TRUE; }

const char* gl_version() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* v = get_string ? get_string(0x1F02 /* GL_VERSION */) : nullptr;
    return reinterpret_cast<const char*>(v);
}

bool has_function(const char* name) { return SDL_GL_GetProcAddress(name) != nullptr; }

bool gl_offers(const std::string& name) {
    return g.gl && glext::offers(name, gl_version(), &has_extension, &has_function);
}

void show_pointer(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

bool open_window(int w, int h) {
    // Only drivers that open a real window. Left to itself SDL falls back to
    // its "offscreen" or "dummy" driver when the display refuses the
    // connection, and the program would run on drawing into no window at all.
    // The override wins over an SDL_VIDEODRIVER from the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Corvane: no display: no X11 or Wayland display could be opened (%s)\n", SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (platform_settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, platform_settings.multisampling ? 1 : 0);
    g.win = SDL_CreateWindow(program_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!g.win) {
        // No OpenGL at all: an ordinary window for the software renderer.
        flags &= ~static_cast<Uint32>(SDL_WINDOW_OPENGL);
        g.win = SDL_CreateWindow(program_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    }
    if (!g.win) {
        std::fprintf(stderr, "Corvane: cannot open a window (%s)\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    g.ren = SDL_CreateRenderer(g.win, -1, SDL_RENDERER_ACCELERATED);
    if (!g.ren) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        g.ren = SDL_CreateRenderer(g.win, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!g.ren) {
        std::fprintf(stderr, "Corvane: cannot draw into the window (%s)\n", SDL_GetError());
        SDL_DestroyWindow(g.win);
        SDL_Quit();
        g = Window{};
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(g.ren, &info) == 0 && info.name && std::string(info.name).rfind("opengl", 0) == 0)
        g.gl = true;
    g.tex = make_texture();
    if (!g.tex) {
        std::fprintf(stderr, "Corvane: cannot create the frame texture (%s)\n", SDL_GetError());
        close_window();
        return false;
    }
    SDL_StartTextInput();
    g.start = SDL_GetPerformanceCounter();
    return true;
}

}  // namespace

namespace backend {

constinit const Backend kWindow = {
    .open = &open_window,
    .close = &close_window,
    .pump_events = &pump_events,
    .timer_ms = &now_ms,
    .sleep_ms = &sleep_ms,
    .repaint_needed = &repaint_needed,
    .present = &present_frame,
    .show_pointer = &show_pointer,
    .clipboard_text = &window_clipboard_text,
    .set_clipboard_text = &window_set_clipboard_text,
    .gl_offers = &gl_offers,
};

}  // namespace backend
