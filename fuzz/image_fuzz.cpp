// The PNG decoder that every build ships, with arbitrary bytes: it must refuse
// or decode without a sanitizer report, and what it decodes has the size it
// says.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int w = -1, h = -1;
    std::vector<uint32_t> rgba;
    if (!canvas::decode_png(data, size, w, h, rgba)) return 0;
    if (w < 1 || h < 1 || w > 16384 || h > 16384 || rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
        std::abort();
    return 0;
}
