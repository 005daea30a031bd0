// The PNG decoder with files a PNG writer may legally produce but ours never
// does (empty IDAT chunks around the image data), and with broken ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "tests/support/rgba_png.h"

namespace {

// An IDAT chunk without data, CRC included.
std::vector<unsigned char> empty_idat() {
    std::vector<unsigned char> chunk;
    test_png::put_chunk(chunk, "IDAT", {});
    return chunk;
}

// Where the first chunk after IHDR starts: signature, then IHDR's 13 bytes
// framed by length, type and CRC.
constexpr size_t kAfterHeader = 8 + 12 + 13;

// A 3 x 2 image with six different opaque colours.
std::vector<unsigned char> plain_png(std::vector<uint32_t>& pixels) {
    pixels = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF123456, 0xFF000000, 0xFFFFFFFF};
    return test_png::rgba_bytes(3, 2, pixels);
}

TEST(Image, EmptyIdatChunksDecodeToTheSameImage) {
    std::vector<uint32_t> pixels;
    const std::vector<unsigned char> plain = plain_png(pixels), idat = empty_idat();
    ASSERT_GT(plain.size(), kAfterHeader + 12);
    ASSERT_EQ(std::string(plain.begin() + kAfterHeader + 4, plain.begin() + kAfterHeader + 8), "IDAT");
    const size_t iend = plain.size() - 12;

    struct Case {
        const char* name;
        std::vector<size_t> at;   // offsets into the plain file, each gets one empty IDAT
    };
    const Case cases[] = {
        {"before the data", {kAfterHeader}},
        {"two before the data", {kAfterHeader, kAfterHeader}},
        {"after the data", {iend}},
        {"around the data", {kAfterHeader, iend}},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> file;
        size_t from = 0;
        for (size_t at : c.at) {
            file.insert(file.end(), plain.begin() + static_cast<std::ptrdiff_t>(from), plain.begin() + static_cast<std::ptrdiff_t>(at));
            file.insert(file.end(), idat.begin(), idat.end());
            from = at;
        }
        file.insert(file.end(), plain.begin() + static_cast<std::ptrdiff_t>(from), plain.end());
        int w = 0, h = 0;
        std::vector<uint32_t> rgba;
        ASSERT_TRUE(canvas::decode_png(file.data(), file.size(), w, h, rgba)) << c.name;
        EXPECT_EQ(w, 3) << c.name;
        EXPECT_EQ(h, 2) << c.name;
        EXPECT_EQ(rgba, pixels) << c.name;
    }
}

void set_be32(std::vector<unsigned char>& file, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

TEST(Image, BrokenFilesAreRefused) {
    std::vector<uint32_t> pixels;
    const std::vector<unsigned char> plain = plain_png(pixels), idat = empty_idat();
    int w = -1, h = -1;
    std::vector<uint32_t> rgba;

    // The header, one empty IDAT and the end: a file with no pixels.
    std::vector<unsigned char> no_data(plain.begin(), plain.begin() + kAfterHeader);
    no_data.insert(no_data.end(), idat.begin(), idat.end());
    no_data.insert(no_data.end(), plain.end() - 12, plain.end());
    EXPECT_FALSE(canvas::decode_png(no_data.data(), no_data.size(), w, h, rgba));

    // The image data claiming 2 GB, and a header claiming 16384 x 16384.
    std::vector<unsigned char> long_claim = plain;
    set_be32(long_claim, kAfterHeader, 0x7FFFFFF0);
    EXPECT_FALSE(canvas::decode_png(long_claim.data(), long_claim.size(), w, h, rgba));
    std::vector<unsigned char> huge = plain;
    set_be32(huge, 16, 16384);
    set_be32(huge, 20, 16384);
    EXPECT_FALSE(canvas::decode_png(huge.data(), huge.size(), w, h, rgba));

    // Cut short inside a chunk, and not a PNG at all.
    EXPECT_FALSE(canvas::decode_png(plain.data(), kAfterHeader + 6, w, h, rgba));
    const unsigned char text[] = "not a picture";
    EXPECT_FALSE(canvas::decode_png(text, sizeof text, w, h, rgba));
    EXPECT_TRUE(rgba.empty());
    EXPECT_EQ(w, -1);

    // The decoder never reads the end chunk's checksum: a file cut there still decodes.
    ASSERT_TRUE(canvas::decode_png(plain.data(), plain.size() - 4, w, h, rgba));
    EXPECT_EQ(rgba, pixels);
}

TEST(Image, CorruptStreamsNeverShowUnwrittenMemory) {
    // 1 x 2 grey: row 0 is filter 0 and grey 7, then a copy of 3 bytes with
    // the deflate distance code 30, which no table has: the decoder reads it
    // as distance 0, a copy of bytes it hasn't written. Row 1's filter byte
    // and pixel come from that copy.
    const unsigned char file[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
        0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02,
        0x08, 0x00, 0x00, 0x00, 0x00, 0xBC, 0xEA, 0xE9, 0xFB, 0x00, 0x00, 0x00,
        0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x01, 0x63, 0x60, 0x07, 0x3E, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x89, 0xD8, 0xA3, 0x43, 0x00, 0x00, 0x00, 0x00,
        0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
    };
    // Fresh heap blocks hold old data (the sanitizer build fills them with
    // 0xBE): the copied bytes must be zeros, and no other pixels than these.
    int w = 0, h = 0;
    std::vector<uint32_t> rgba;
    ASSERT_TRUE(canvas::decode_png(file, sizeof file, w, h, rgba));
    EXPECT_EQ(rgba, (std::vector<uint32_t>{0xFF070707, 0xFF000000}));
}

}  // namespace
