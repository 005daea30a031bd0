// The clipboard: Latin-1 on our side, UTF-8 on the system's, converted exactly
// both ways; the headless backend's clipboard that tests set and read.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Each case pairs UTF-8 input with the Latin-1 that latin1_from_utf8 must return: code points
// above U+00FF, overlong forms and invalid bytes vanish, while a cut-off sequence drops only its
// partial bytes (in "\xC3 z" the space survives).
TEST(Utf8, Latin1CharactersArriveAsTheirBytesAndNothingElseDoes) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string latin1;
    };
    const Case cases[] = {
        {"plain ASCII with line breaks and controls", "12.5\r\n\t\x01", "12.5\r\n\t\x01"},
        {"two-byte forms up to U+00FF", "\xC2\xA0\xC3\xA4\xC3\x9F\xC3\xBF", "\xA0\xE4\xDF\xFF"},
        {"C1 controls are Latin-1 code points", "\xC2\x80\xC2\x9F", "\x80\x9F"},
        {"beyond Latin-1: U+0100, the euro sign, an emoji", "a\xC4\x80" "b\xE2\x82\xAC" "c\xF0\x9F\x98\x80" "d",
         "abcd"},
        {"overlong forms of Latin-1 characters", "\xC0\xAF\xC1\xBF\xE0\x83\xA4\xF0\x80\x83\xA4!", "!"},
        {"stray continuation bytes and invalid leads", "\x80x\xBF\xF8\xFEy\xFF", "xy"},
        {"a cut-off sequence keeps the byte that broke it", "\xC3 z\xE2\x82" "5\xC3", " z5"},
        {"empty", "", ""},
    };
    // The case text is streamed so a failure names the case that broke.
    for (const Case& c : cases) EXPECT_EQ(latin1_from_utf8(c.utf8), c.latin1) << c.what;
}

TEST(Utf8, EveryLatin1ByteMakesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = utf8_from_latin1(all);
    // Bytes 0..127 stay one byte and 128..255 each become two, so 256 input bytes give 384.
    EXPECT_EQ(utf8.size(), 128u + 2 * 128u);
    EXPECT_EQ(utf8_from_latin1("\xE4"), "\xC3\xA4");
    // Decoding all 384 bytes must give back the 256 in order, so the two conversions invert each
    // other on Latin-1.
    EXPECT_EQ(latin1_from_utf8(utf8), all);
}

TEST(Utf16, Latin1IsTheFirst256CodeUnitsAndNothingElseComesThrough) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::u16string utf16 = utf16_from_latin1(all);
    // Each byte becomes one code unit of the same value, so the length matches the input.
    ASSERT_EQ(utf16.size(), 256u);
    EXPECT_EQ(utf16[0xE4], u'\u00E4');
    EXPECT_EQ(latin1_from_utf16(utf16), all);
    // U+0100, the euro sign and an emoji (a surrogate pair) are dropped.
    EXPECT_EQ(latin1_from_utf16(u"a\u0100b\u20AC" "c\U0001F600" "d\u00FF\r\n"), "abcd\xFF\r\n");
}

// clipboard_text and set_clipboard_text use Latin-1 while headless::clipboard holds UTF-8, so the
// sharp s 0xDF is stored as C3 9F.
TEST(HeadlessClipboard, HoldsUtf8AndIsReadAndWrittenAsLatin1) {
    headless::reset();
    EXPECT_EQ(clipboard_text(), "");
    set_clipboard_text("Stra\xDF" "e 5\n");
    EXPECT_EQ(headless::clipboard(), "Stra\xC3\x9F" "e 5\n");
    EXPECT_EQ(clipboard_text(), "Stra\xDF" "e 5\n");
    // On reading, the euro sign set from the system side is lost, since it lies beyond Latin-1.
    headless::set_clipboard("\xE2\x82\xAC" "12,5 \xC3\xA4");
    EXPECT_EQ(clipboard_text(), "12,5 \xE4");
    headless::reset();
    EXPECT_EQ(headless::clipboard(), "") << "a reset empties the clipboard";
}

}  // namespace
