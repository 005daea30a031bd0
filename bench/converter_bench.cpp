// One frame of the converter: its two-page dialog built once, then shown per
// iteration on the headless canvas (layout, handlers without input, drawing),
// once alone and once with the frame presented as the main loop does.
#include <benchmark/benchmark.h>

#include "app/converter.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tavix/frame/frame.h"
#include "tavix/model/records.h"
#include "tavix/model/runtime.h"

namespace {

void build() {
    headless::reset(320, 240);   // font slot 0: the built-in font, smalfont.png's glyphs
    tavix_reset();
    buildConverterDialog("2026", "03", "05", "07", "04", "09");
    // Sizes written in a frame take effect in the next.
    for (int i = 0; i < 2; ++i) {
        Tavix_show(0);
        show_frame();
    }
}

void BM_ConverterShow(benchmark::State& state) {
    build();
    for (auto _ : state) {
        Tavix_show(0);
        benchmark::DoNotOptimize(headless::pixel(160, 120));
    }
    tavix_stack.reset_size(0);
}
BENCHMARK(BM_ConverterShow)->Unit(benchmark::kMicrosecond);

void BM_ConverterFrame(benchmark::State& state) {
    build();
    for (auto _ : state) {
        Tavix_show(0);
        show_frame();
        handleConverterClicks();
    }
    tavix_stack.reset_size(0);
}
BENCHMARK(BM_ConverterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
