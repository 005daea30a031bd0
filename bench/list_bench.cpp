// One frame (show and present) of a dialog holding a list, and of a combo box's
// pop-up list over its dimmed dialog, with 10 and with 100,000 items. A list
// draws only the rows in its box, so the long list should cost about what the
// short one costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"
#include "tavix/model/runtime.h"
#include "tavix/widgets/widgets.h"

namespace {

std::string numbered_items(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += (i > 0 ? "|Item " : "Item ") + std::to_string(i);
    return t;
}

void fresh_stack() {
    headless::reset(320, 240);
    headless::set_frame_limit(INT_MAX);
    tavix_reset();
}

// Eight rows in the box, so both lists draw a screenful with a scrollbar; the
// list scrolled to its middle item with that item selected and the mouse over
// a row, so selection bar and hover frame are drawn too.
void BM_ListDialogFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    fresh_stack();
    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_list("l", numbered_items(n), 200, 8 * 16);
    Tavix_set("l", "SELECT", std::to_string(n / 2));
    Tavix_set("l", "SCROLL", std::to_string(n / 2));
    Tavix_show(0);
    show_frame();
    headless::set_mouse(40, 30);
    for (auto _ : state) {
        Tavix_show(0);
        show_frame();
    }
    benchmark::DoNotOptimize(Tavix_get("l", "COUNT"));
    tavix_stack.reset_size(0);
}
BENCHMARK(BM_ListDialogFrame)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

// What each turn of the pop-up's loop shows: the combo box's dialog dimmed
// beneath, the pop-up's dialog with its list "lst" on top, sized as the pop-up
// sizes them (no taller than the items need), opened at the middle item.
void BM_PopUpListFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string items_Str = numbered_items(n);
    fresh_stack();
    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_combo("c", items_Str, 120, 0);
    Tavix_set("c", "SELECT", std::to_string(n / 2));
    Tavix_show(0);
    show_frame();
    const int h = std::min(234, n * 16 + 8);
    Tavix_pushdialog(2, 2, 122, h + 2, 0);
    Tavix_list("lst", items_Str, 116, h);
    Tavix_set("lst", "SELECT", std::to_string(n / 2));
    Tavix_set("lst", "SCROLL", std::to_string(n / 2));
    headless::set_mouse(40, 30);
    for (auto _ : state) {
        Tavix_show(0);
        show_frame();
    }
    benchmark::DoNotOptimize(Tavix_get("lst", "COUNT"));
    tavix_stack.reset_size(0);
}
BENCHMARK(BM_PopUpListFrame)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
