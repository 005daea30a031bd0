// The Win32 window backend: a Win32 window whose client area is the
// software canvas, presented through OpenGL (WGL, one texture, nothing beyond
// OpenGL 1.1) or, where no OpenGL context can be made, through GDI. Keyboard
// and mouse come from the window's messages.
#include "platform/win32/window_win32.h"

#include <windows.h>
#include <GL/gl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/glext.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/present.h"
#include "platform/program.h"

namespace {

const wchar_t kClassName[] = L"CorvaneWindow";

struct Window {
    HWND hwnd = nullptr;
    HDC dc = nullptr;
    HGLRC glrc = nullptr;  // null: frames go through GDI
    GLuint tex = 0;
    int tex_w = 0, tex_h = 0;  // powers of two, for OpenGL 1.1
    LARGE_INTEGER freq{}, start{};
    bool quit = false;          // the window was asked to close
    bool repaint = false;       // the window system lost what the window showed
    std::vector<uint32_t> bgr;  // GDI's byte order
};

Window g;

double now_ms() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart - g.start.QuadPart) * 1000.0 / static_cast<double>(g.freq.QuadPart);
}

void sleep_ms(double ms) { Sleep(static_cast<DWORD>(ms)); }

std::wstring wide(const std::string& latin1) {
    std::wstring w;
    for (unsigned char c : latin1) w.push_back(static_cast<wchar_t>(c));
    return w;
}

int next_power_of_two(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

void client_size(int& w, int& h) {
    RECT r{};
    GetClientRect(g.hwnd, &r);
    w = r.right - r.left;
    h = r.bottom - r.top;
}

void present_gl(const canvas::Surface& f, int cw, int ch) {
    const int w = f.w, h = f.h;
    glViewport(0, 0, cw, ch);
    glBindTexture(GL_TEXTURE_2D, g.tex);
    // 0x00BBGGRR in memory is red, green, blue, unused: RGBA bytes.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, f.px.data());
    const float u = static_cast<float>(w) / static_cast<float>(g.tex_w);
    const float v = static_cast<float>(h) / static_cast<float>(g.tex_h);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, 1);
    glTexCoord2f(u, 0);
    glVertex2f(1, 1);
    glTexCoord2f(u, v);
    glVertex2f(1, -1);
    glTexCoord2f(0, v);
    glVertex2f(-1, -1);
    glEnd();
    SwapBuffers(g.dc);
}

void present_gdi(const canvas::Surface& f, int cw, int ch) {
    const int w = f.w, h = f.h;
    g.bgr.resize(f.px.size());
    for (size_t i = 0; i < f.px.size(); ++i) {
        const uint32_t p = f.px[i];
        g.bgr[i] = ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
    }
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;  // top row first
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(g.dc, 0, 0, cw, ch, 0, 0, w, h, g.bgr.data(), &bmi, DIB_RGB_COLORS, SRCCOPY);
}

void upload_and_swap(const canvas::Surface& f) {
    g.repaint = false;
    if (!g.hwnd || f.w <= 0 || f.h <= 0 || f.px.size() != static_cast<size_t>(f.w) * static_cast<size_t>(f.h)) return;
    int cw = 0, ch = 0;
    client_size(cw, ch);
    if (cw <= 0 || ch <= 0) return;  // minimised
    if (g.glrc)
        present_gl(f, cw, ch);
    else
        present_gdi(f, cw, ch);
}

// The PC keyboard's set-1 scan code with the extended keys (E0 prefix) at
// 128 + code, as lParam carries them.
int scancode_of(LPARAM lp) {
    const int sc = static_cast<int>((lp >> 16) & 0xFF);
    return (lp & (1 << 24)) ? 128 + sc : sc;
}

// Keys held when the window loses the keyboard would otherwise stay down.
void release_everything() {
    for (int k = 1; k < 256; ++k) input::release_key(k);
    input::release_left();
    input::release_right();
}

void set_mouse(LPARAM lp) {
    int cw = 0, ch = 0;
    client_size(cw, ch);
    input::set_mouse_in_window(GET_X_LPARAM(lp), GET_Y_LPARAM(lp), cw, ch);
}

void button_up() {
    if (!(GetKeyState(VK_LBUTTON) & 0x8000) && !(GetKeyState(VK_RBUTTON) & 0x8000)) ReleaseCapture();
}

LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CLOSE: g.quit = true; return 0;
    case WM_PAINT: {
        // The system lost part of the window: the frame on screen goes out
        // again at once, and with the next frame as well.
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        upload_and_swap(present::last());
        g.repaint = true;
        return 0;
    }
    case WM_SIZE: g.repaint = true; break;
    case WM_ERASEBKGND: return 1;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        input::press_key(scancode_of(lp));
        // Judged when the key goes down, so a quick Alt+F4 whose Alt is
        // released within the same poll still counts.
        input::check_quit_keys();
        // The system's own Alt handling would open the window menu and take
        // the next key; F10 likewise.
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP: input::release_key(scancode_of(lp)); return 0;
    case WM_CHAR: {
        // UTF-16 units; ours are the Latin-1 ones. Return types a line break
        // (its auto-repeat again); Backspace and Tab are queued as keys by
        // press_key, and Ctrl's control characters are no typing.
        const unsigned c = static_cast<unsigned>(wp);
        if (c == 0x0D)
            input::queue_typed(0x0A);
        else if (c <= 0xFF && latin1_printable(static_cast<unsigned char>(c)))
            input::queue_typed(static_cast<unsigned char>(c));
        return 0;
    }
    case WM_SYSCHAR:
        // Alt+Space opens the window menu, as in every Windows program. The
        // program reads no Alt+character, and for any other the system only beeps.
        if (wp == ' ') break;
        return 0;
    case WM_ENTERMENULOOP:
        // The menu's own loop takes the releases of the keys that opened it.
        release_everything();
        break;
    case WM_KILLFOCUS: release_everything(); return 0;
    case WM_MOUSEMOVE: set_mouse(lp); return 0;
    case WM_LBUTTONDOWN:
        set_mouse(lp);
        SetCapture(hwnd);
        input::press_left();
        return 0;
    case WM_RBUTTONDOWN:
        set_mouse(lp);
        SetCapture(hwnd);
        input::press_right();
        return 0;
    case WM_LBUTTONUP:
        set_mouse(lp);
        input::release_left();
        button_up();
        return 0;
    case WM_RBUTTONUP:
        set_mouse(lp);
        input::release_right();
        button_up();
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lp) == HTCLIENT && !input::state.pointer_shown) {
            SetCursor(nullptr);
            return TRUE;
        }
        break;
    default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

void pump_events(int wait_ms) {
    if (wait_ms > 0) MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(wait_ms), QS_ALLINPUT);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) g.quit = true;
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    if (g.quit) end_program_normally();
}

bool start_gl() {
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.iLayerType = PFD_MAIN_PLANE;
    const int format = ChoosePixelFormat(g.dc, &pfd);
    if (format == 0 || !SetPixelFormat(g.dc, format, &pfd)) return false;
    g.glrc = wglCreateContext(g.dc);
    if (!g.glrc) return false;
    if (!wglMakeCurrent(g.dc, g.glrc)) {
        wglDeleteContext(g.glrc);
        g.glrc = nullptr;
        return false;
    }
    g.tex_w = next_power_of_two(canvas::screen.w);
    g.tex_h = next_power_of_two(canvas::screen.h);
    glGenTextures(1, &g.tex);
    glBindTexture(GL_TEXTURE_2D, g.tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g.tex_w, g.tex_h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (glGetError() != GL_NO_ERROR) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(g.glrc);
        g.glrc = nullptr;
        return false;
    }
    return true;
}

void close_window() {
    if (g.glrc) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(g.glrc);
    }
    if (g.dc) ReleaseDC(g.hwnd, g.dc);
    if (g.hwnd) DestroyWindow(g.hwnd);
    UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
    timeEndPeriod(1);
    g = Window{};
}

bool has_extension(const char* name) {
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!all) return false;
    const size_t n = std::strlen(name);
    for (const char* p = all; (p = std::strstr(p, name)) != nullptr; p += n)
        if ((p == all || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

bool has_function(const char* name) {
    // wglGetProcAddress answers for what lies beyond OpenGL 1.1 (some drivers
    // with small numbers instead of null); opengl32.dll itself holds the rest.
    const auto p = reinterpret_cast<intptr_t>(wglGetProcAddress(name));
    if (p != 0 && p != 1 && p != 2 && p != 3 && p != -1) return true;
    HMODULE gl = GetModuleHandleW(L"opengl32.dll");
    return gl && GetProcAddress(gl, name) != nullptr;
}

bool gl_offers(const std::string& name) {
    if (!g.glrc) return false;
    return glext::offers(name, reinterpret_cast<const char*>(glGetString(GL_VERSION)), &has_extension, &has_function);
}

bool repaint_needed() { return g.repaint; }

void present_frame(const canvas::Surface& frame) { upload_and_swap(frame); }

void show_pointer(bool) {
    // The cursor follows at the next WM_SETCURSOR; ask for one now.
    POINT p;
    if (GetCursorPos(&p)) SetCursorPos(p.x, p.y);
}

bool open_window(int w, int h) {
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = &window_proc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    wc.lpszClassName = kClassName;
    if (!RegisterClassExW(&wc)) {
        std::fprintf(stderr, "Corvane: cannot register the window class\n");
        return false;
    }
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT, ww = w, wh = h;
    if (platform_settings.fullscreen) {
        style = WS_POPUP;
        x = 0;
        y = 0;
        ww = GetSystemMetrics(SM_CXSCREEN);
        wh = GetSystemMetrics(SM_CYSCREEN);
    } else {
        // The client area, not the whole window, has the program's size.
        RECT r{0, 0, w, h};
        AdjustWindowRectEx(&r, style, FALSE, 0);
        ww = r.right - r.left;
        wh = r.bottom - r.top;
        x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - ww) / 2);
        y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - wh) / 2);
    }
    g.hwnd = CreateWindowExW(0, kClassName, wide(program_title).c_str(), style, x, y, ww, wh, nullptr, nullptr, inst,
                             nullptr);
    if (!g.hwnd) {
        std::fprintf(stderr, "Corvane: cannot open a window (error %lu)\n", GetLastError());
        UnregisterClassW(kClassName, inst);
        return false;
    }
    g.dc = GetDC(g.hwnd);
    if (!start_gl()) debug_output("window: no OpenGL context, frames go through GDI\n");
    // Sleep's default granularity (about 16 ms) would make 60 fps impossible.
    timeBeginPeriod(1);
    QueryPerformanceFrequency(&g.freq);
    QueryPerformanceCounter(&g.start);
    ShowWindow(g.hwnd, SW_SHOW);
    SetForegroundWindow(g.hwnd);
    return true;
}

}  // namespace

namespace backend {

HWND window_handle() { return g.hwnd; }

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
