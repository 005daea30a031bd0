// The yardstick for tools/idle_bench.sh: the least a program can do that shows a
// 320 x 240 software picture the way Corvane's window backend does (an SDL2
// window, SDL's OpenGL renderer, one streaming texture), uploading and
// presenting it 60 times a second whether it changed or not. ESC or closing
// the window ends it.
//
// With the argument "idle" it keeps the same loop (60 wake-ups a second, the
// window's events polled) but presents only when the window asks for it: the
// least any program costs that wakes every frame, whatever it draws.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    constexpr int w = 320, h = 240;
    const bool idle = argc > 1 && std::string(argv[1]) == "idle";
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare presenter: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* win = SDL_CreateWindow(idle ? "Bare idle loop" : "Bare presenter", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_OPENGL);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_Texture* tex =
        ren ? SDL_CreateTexture(ren, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, w, h) : nullptr;
    if (!tex) {
        std::fprintf(stderr, "bare presenter: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * w + x] = static_cast<uint32_t>((x * 255 / w) | (y * 255 / h) << 8 | 0x80 << 16);

    const double period = 1000.0 / 60.0;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    auto now_ms = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / freq; };
    double next = 0;
    bool repaint = true;
    for (;;) {
        if (repaint || !idle) {
            SDL_UpdateTexture(tex, nullptr, px.data(), w * 4);
            SDL_RenderClear(ren);
            SDL_RenderCopy(ren, tex, nullptr, nullptr);
            SDL_RenderPresent(ren);
            repaint = false;
        }
        double t = now_ms();
        if (t < next) {
            SDL_Delay(static_cast<Uint32>(next - t));
            while ((t = now_ms()) < next) SDL_Delay(1);
        }
        next = t - next > period ? t + period : next + period;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return 0;
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) return 0;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) repaint = true;
        }
    }
}
