// The busy screen: a darkened snapshot of the screen as it was when the busy
// period began, with five grey bars whose brightness runs across them as a
// wave. One call draws and presents at most one frame; the caller keeps
// calling while it works and ends the period with bWait 0.
#include <cmath>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/dialogs/dialogs.h"
#include "tavix/model/runtime.h"

int Tavix_waitscreen(int bWait, int iSpriteId) {
    if (bWait == 0) {
        tavix_runtime.wait_next_time = 0;  // the next busy period draws its first frame at once
        if (tavix_runtime.wait_sprite >= 0) {
            grab_sprite(tavix_runtime.wait_sprite, 0, 0, 0, 0);
            tavix_runtime.wait_sprite = -1;
        }
        return 0;
    }

    double time = timer_ms();
    if (time <= tavix_runtime.wait_next_time) return 0;
    tavix_runtime.wait_next_time = time + 16.7;

    int scx = 0, scy = 0;
    screen_size(scx, scy);

    if (tavix_runtime.wait_sprite < 0) {
        if (iSpriteId < 0) iSpriteId = free_sprite_slot();
        // No free slot: no snapshot this frame rather than overwriting a slot
        // someone else holds; the next frame looks again.
        if (iSpriteId >= 0) {
            tavix_runtime.wait_sprite = iSpriteId;
            grab_sprite(tavix_runtime.wait_sprite, 0, 0, scx, scy);
        }
    }
    if (tavix_runtime.wait_sprite >= 0) draw_sprite(tavix_runtime.wait_sprite, 0, 0);

    set_alpha_mode(-0.5);
    draw_rect(0, 0, scx, scy, 0);
    set_alpha_mode(0);

    time *= 0.1;  // one degree every 10 ms
    scx /= 2;
    scy /= 2;
    for (int k = 0; k < 5; ++k) {
        const double i = k;
        const double x = scx + (i - 2) * 24;
        const int level = int_from_double(std::fabs(sin_degrees(i / 5 * 90 + time)) * 225 + 30) & 0xFF;
        const int col = level + 256 * level + 65536 * level;
        draw_rect(int_from_double(x - 8), scy - 16, 16, 32, col);
    }

    show_frame();
    return 0;
}
