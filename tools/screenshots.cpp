// Draws the README's pictures with the program itself on the headless
// backend: both pages of the converter after a conversion, and an error box.
// Usage: corvane_screenshots <source dir> <output dir>
#include <cstdio>
#include <string>

#include "app/converter.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"
#include "tavix/model/records.h"
#include "tavix/model/runtime.h"
#include "tavix/widgets/widgets.h"

namespace {

std::string out_dir;

void turn() {
    Tavix_show(0);
    show_frame();
    handleConverterClicks();
}

// Saves the frame the user saw last.
void shoot(const std::string& name) {
    const std::string path = out_dir + "/" + name;
    if (!headless::save_png(path, true)) std::fprintf(stderr, "could not write %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source dir> <output dir>\n", argv[0]);
        return 2;
    }
    out_dir = argv[2];
    headless::reset(320, 240);
    tavix_reset();
    headless::set_time("2026-12-14 17:30:00");
    set_current_dir(argv[1]);
    if (!startConverter()) return 1;
    for (int i = 0; i < 3; ++i) turn();

    convertToValue();
    turn();
    shoot("page1.png");

    Tavix_selecttab("tab", 1);
    Tavix_set("value", "TEXT", "51544.5");
    for (int i = 0; i < 3; ++i) turn();
    convertToDate();
    for (int i = 0; i < 2; ++i) turn();
    shoot("page2.png");

    // The error box: a conversion of an empty value, photographed from inside
    // the box's own loop and closed from there.
    Tavix_set("value", "TEXT", "");
    int phase = 0;
    headless::set_frame_hook([&phase](int) {
        if (tavix_stack.size() < 2) return;
        if (phase == 1) shoot("error.png");
        if (phase >= 2 && phase <= 3) {
            headless::mouse(static_cast<int>(Tavix_get("bt_yes", "XPOS")) + 10,
                            static_cast<int>(Tavix_get("bt_yes", "YPOS")) + 10, phase == 2);
        }
        ++phase;
    });
    convertToDate();
    headless::set_frame_hook(nullptr);
    return 0;
}
