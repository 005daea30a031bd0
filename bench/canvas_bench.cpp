// One frame's canvas work on the 320 x 240 client area: clear, 200 rectangles
// (some translucent), 50 two-colour strips, 500 glyphs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Six vertices in pairs across the width, at the top, at 35% of the height and at the bottom:
// colour c1 on the top pair and c2 on the rest.
void strip(double x, double y, double dx, double dy, int c1, int c2) {
    poly_begin(-1, 2);
    poly_vertex(x + dx, y, 0, 0, c1);
    poly_vertex(x, y, 0, 0, c1);
    poly_vertex(x + dx, y + 0.35 * dy, 0, 0, c2);
    poly_vertex(x, y + 0.35 * dy, 0, 0, c2);
    poly_vertex(x + dx, y + dy, 0, 0, c2);
    poly_vertex(x, y + dy, 0, 0, c2);
    poly_end();
}

void BM_CanvasFrame(benchmark::State& state) {
    headless::reset(320, 240);   // font slot 0: the built-in font, smalfont.png's glyphs
    const std::string line = "Convert To Modified Julian Date value 2451545.0000";
    // Pins the line at 50 characters plus the terminator, so ten rows print the 500 glyphs.
    static_assert(sizeof "Convert To Modified Julian Date value 2451545.0000" == 51);
    for (auto _ : state) {
        set_alpha_mode(0);
        set_viewport(0, 0, 0, 0);
        draw_rect(0, 0, 320, 240, 0xC0C0C0);   // clear
        for (int i = 0; i < 200; ++i) {
            // Every fourth rectangle, 50 of the 200, uses the translucent mode.
            set_alpha_mode(i % 4 == 0 ? -0.5 : 0);
            // Positions wrap within 300 x 220 and the colours step through multiples of 0x102030,
            // seven in all.
            draw_rect((i * 37) % 300, (i * 53) % 220, 20 + i % 40, 12 + i % 20, 0x102030 * (i % 7));
        }
        set_alpha_mode(0);
        for (int i = 0; i < 50; ++i) strip((i * 29) % 260 + 0.5, (i * 41) % 200, 60, 18.5, 0xFFFFFF, 0xC0C0C0);
        set_alpha_mode(-0.7);
        for (int row = 0; row < 10; ++row) print_text(line, 2, row * 14, 1);   // 10 x 50 glyphs
        // Reading a pixel back keeps the frame's drawing from being optimised away.
        benchmark::DoNotOptimize(headless::pixel(160, 120));
    }
    // One item per iteration, so the item rate is frames per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
