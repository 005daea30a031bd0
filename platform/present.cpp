// Which frames go to the screen. The toolkit redraws the whole canvas every
// frame, so a frame is worth uploading and swapping only when its pixels differ
// from the ones already on screen, or when the window system has lost or
// damaged what it showed. Comparing 320 x 240 pixels costs a few microseconds;
// an upload and a swap cost a good part of a frame.
#include "platform/present.h"

#include <cstring>

#include "platform/canvas.h"

namespace present {

namespace {

struct Presented {
    canvas::Surface frame;  // what the screen shows
    bool valid = false;     // false until the first frame went out
    long long count = 0;
};

Presented& p() {
    static Presented s;
    return s;
}

bool same_as_presented(const canvas::Surface& s) {
    const Presented& ps = p();
    return ps.valid && ps.frame.w == s.w && ps.frame.h == s.h &&
           std::memcmp(ps.frame.px.data(), s.px.data(), s.px.size() * sizeof s.px[0]) == 0;
}

}  // namespace

bool due(bool repaint) {
    const canvas::Surface& s = canvas::screen;
    if (!repaint && same_as_presented(s)) return false;
    Presented& ps = p();
    ps.frame.w = s.w;
    ps.frame.h = s.h;
    ps.frame.px.assign(s.px.begin(), s.px.end());  // reuses the buffer's storage
    ps.valid = true;
    ++ps.count;
    return true;
}

const canvas::Surface& last() { return p().frame; }

long long count() { return p().count; }

void reset() {
    Presented& ps = p();
    ps.frame.w = canvas::screen.w;
    ps.frame.h = canvas::screen.h;
    ps.frame.px.assign(canvas::screen.px.size(), 0u);
    ps.valid = false;
    ps.count = 0;
}

}  // namespace present
