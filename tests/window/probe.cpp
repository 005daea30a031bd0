// The window tests' helper: one quick native call for each look at the real
// program's window, where a scripting language would take seconds to start on
// a loaded machine, and the same program drawn on the headless backend to say
// what the window should show.
//
//   probe lit WID                 pixels of the window that aren't black
//   probe region WID X Y W H      digest of a box of the window's pixels
//   probe close WID               asks the window to close as a window manager does
//   probe layout ID...            "x y w h" of converter widgets on either page, one line each
//   probe expect ID TEXT          digest of widget ID's box when it holds TEXT
//   probe expect ID TEXT focused  the same with the field focused, caret at the end
//   probe frame TIME              digest of the whole idle frame of a program started
//                                 at TIME ("YYYY-MM-DD HH:MM:SS")
//
// Digests hash the red, green and blue bytes of every pixel row by row, so a
// window dump and a headless frame of the same picture give the same digest.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/converter.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

#ifndef CORVANE_SOURCE_DIR
#define CORVANE_SOURCE_DIR "."
#endif

namespace {

struct Digest {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    void add(unsigned byte) {
        h ^= byte & 0xFFu;
        h *= 1099511628211ULL;
    }
    void add_rgb(unsigned r, unsigned g, unsigned b) {
        add(r);
        add(g);
        add(b);
    }
};

int usage() {
    std::fprintf(stderr,
                 "usage: probe lit WID | region WID X Y W H | close WID | layout ID... | expect ID TEXT [focused] | "
                 "frame TIME\n");
    return 2;
}

// ---- The real window ----

Display* open_display() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "probe: no display\n");
        std::exit(1);
    }
    return d;
}

// The window's pixels in the box (clipped to the window); nullptr when it is gone.
XImage* grab(Display* d, Window w, int& x, int& y, int& bw, int& bh) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return nullptr;
    if (bw < 0) {
        bw = a.width;
        bh = a.height;
    }
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (x + bw > a.width) bw = a.width - x;
    if (y + bh > a.height) bh = a.height - y;
    if (bw <= 0 || bh <= 0) return nullptr;
    return XGetImage(d, w, x, y, static_cast<unsigned>(bw), static_cast<unsigned>(bh), AllPlanes, ZPixmap);
}

unsigned channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const unsigned long v = (pixel & mask) >> shift;
    const unsigned long max = mask >> shift;
    return static_cast<unsigned>(v * 255 / max);
}

int window_pixels(Window w, int x, int y, int bw, int bh, bool digest) {
    // A window that vanished mid-call (the program ended) reads as nothing.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* d = open_display();
    XImage* img = grab(d, w, x, y, bw, bh);
    Digest dg;
    long lit = 0;
    if (img) {
        for (int row = 0; row < bh; ++row) {
            for (int col = 0; col < bw; ++col) {
                const unsigned long p = XGetPixel(img, col, row);
                const unsigned r = channel(p, img->red_mask), g = channel(p, img->green_mask),
                               b = channel(p, img->blue_mask);
                dg.add_rgb(r, g, b);
                if (r || g || b) ++lit;
            }
        }
        XDestroyImage(img);
    }
    XCloseDisplay(d);
    if (digest)
        std::printf("%016" PRIx64 "\n", dg.h);
    else
        std::printf("%ld\n", lit);
    return 0;
}

int close_window(Window w) {
    Display* d = open_display();
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &ev);
    XFlush(d);
    XCloseDisplay(d);
    return 0;
}

// ---- The program drawn headless ----

// The converter as the program starts it (at `time` when one is given), the
// pointer where the window tests park it while they take a picture.
void start_headless(const char* time = nullptr) {
    headless::reset(320, 240);
    if (time) headless::set_time(time);
    set_current_dir(CORVANE_SOURCE_DIR);
    if (!startConverter()) {
        std::fprintf(stderr, "probe: the converter did not start\n");
        std::exit(1);
    }
    headless::set_mouse(300, 232);
}

void turns(int n) {
    for (int i = 0; i < n; ++i) {
        Tavix_show(0);
        show_frame();
    }
}

void box_of(const std::string& id, int& x, int& y, int& w, int& h) {
    x = static_cast<int>(Tavix_get(id, "XPOS"));
    y = static_cast<int>(Tavix_get(id, "YPOS"));
    w = static_cast<int>(Tavix_get(id, "WIDTH"));
    h = static_cast<int>(Tavix_get(id, "HEIGHT"));
}

// A widget of the second page has a place only while that page shows.
int layout(int argc, char** argv) {
    start_headless();
    std::vector<std::string> boxes(static_cast<size_t>(argc));
    for (const int page : {0, 1}) {
        Tavix_selecttab("tab", page);
        turns(3);
        for (int i = 2; i < argc; ++i) {
            if (!boxes[static_cast<size_t>(i)].empty() || Tavix_get(argv[i], "HIDE") != 0) continue;
            int x, y, w, h;
            box_of(argv[i], x, y, w, h);
            boxes[static_cast<size_t>(i)] = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) +
                                            " " + std::to_string(h);
        }
    }
    for (int i = 2; i < argc; ++i) std::printf("%s\n", boxes[static_cast<size_t>(i)].c_str());
    return 0;
}

uint64_t presented_digest(int x, int y, int w, int h) {
    Digest dg;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            const uint32_t p = headless::presented_pixel(col, row);  // 0xBBGGRR
            dg.add_rgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
        }
    }
    return dg.h;
}

uint64_t box_digest(const std::string& id) {
    int x, y, w, h;
    box_of(id, x, y, w, h);
    return presented_digest(x, y, w, h);
}

// What the window shows once the program, started at `time`, sits idle: long
// past the frames in which its layout settles.
int idle_frame(const char* time) {
    start_headless(time);
    turns(10);
    std::printf("%016" PRIx64 "\n", presented_digest(0, 0, headless::canvas_width(), headless::canvas_height()));
    return 0;
}

// A focused field shows its caret after the text, drawn full or dimmed by the
// clock: both pictures are right, so both digests are printed.
int expect(const std::string& id, const std::string& text, bool focused) {
    start_headless();
    Tavix_set(id, "TEXT", text);
    // The first frame selects the tab page, which hides and shows its widgets
    // and so gives up any focus set before.
    turns(1);
    // A widget of the second page shows only with its page.
    if (Tavix_get(id, "HIDE") != 0) {
        Tavix_selecttab("tab", 1);
        turns(1);
    }
    if (focused) {
        Tavix_set("", "FOCUS", id);
        Tavix_set(id, "SELSTART", string_from_int(static_cast<int>(text.size())));
        Tavix_set(id, "SELEND", string_from_int(static_cast<int>(text.size())));
    }
    turns(3);
    std::printf("%016" PRIx64 "\n", box_digest(id));
    if (focused) {
        headless::advance_clock(512);
        turns(1);
        std::printf("%016" PRIx64 "\n", box_digest(id));
    }
    return 0;
}

Window window_arg(const char* s) { return static_cast<Window>(std::strtoul(s, nullptr, 0)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string cmd = argv[1];
    if (cmd == "lit" && argc == 3) return window_pixels(window_arg(argv[2]), 0, 0, -1, -1, false);
    if (cmd == "region" && argc == 7)
        return window_pixels(window_arg(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                             std::atoi(argv[6]), true);
    if (cmd == "close" && argc == 3) return close_window(window_arg(argv[2]));
    if (cmd == "layout" && argc >= 3) return layout(argc, argv);
    if (cmd == "expect" && argc == 4) return expect(argv[2], argv[3], false);
    if (cmd == "expect" && argc == 5 && std::string(argv[4]) == "focused") return expect(argv[2], argv[3], true);
    if (cmd == "frame" && argc == 3) return idle_frame(argv[2]);
    return usage();
}
