/*
 * These tests pin down the platform's text and number helpers: byte-wise comparison, substring and
 * find, splitting, case and character codes, number-to-text and text-to-number conversion, fixed
 * formatting, and integer and sine utilities. Most tests walk a table of cases through one helper,
 * and each failure message names the inputs. One test switches the process locale to a
 * decimal-comma locale and restores it before its assertions. That way a failure or skip cannot
 * leak the changed locale into later tests.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "platform/text.h"
#include "support/platform_facts.h"

namespace {

using namespace std::string_literals;

// Bytes compare as unsigned, so "\xE4" (0xE4) sorts above "z" (0x7A). Texts are built with the s
// suffix so that embedded zero bytes stay part of the std::string.
TEST(TextCompare, OrderIsUnsignedBytesOverTheWholeText) {
    struct Case { std::string a, b; int order; };  // order: sign of a - b
    const Case cases[] = {
        {"", "", 0},
        {"", "a", -1},
        {"abc", "abd", -1},
        {"ab", "abc", -1},               // a prefix sorts first
        {"B", "a", -1},                  // byte order, not case-blind
        {"\xE4", "z", 1},                // Latin-1 bytes sort above ASCII
        {"\x7F", "\x80", -1},
        {"a\0b"s, "a\0c"s, -1},          // bytes after a zero byte still count
        {"a\0"s, "a", 1},                // the zero byte makes a longer text
        {"a\0b"s, "a\0b"s, 0},
        {"id\0x"s, "id\0y"s, -1},
    };
    for (const auto& c : cases) {
        // PrintToString escapes non-printable bytes, so a failing case stays readable in the
        // trace.
        SCOPED_TRACE(testing::PrintToString(c.a) + " vs " + testing::PrintToString(c.b));
        EXPECT_EQ(string_lt(c.a, c.b), c.order < 0);
        EXPECT_EQ(string_gt(c.a, c.b), c.order > 0);
        EXPECT_EQ(string_eq_literal(c.a, c.b), c.order == 0);
        EXPECT_EQ(string_eq(c.a, c.b), c.order == 0);
        // Swapping the arguments must flip the order, which checks that less-than is
        // antisymmetric.
        EXPECT_EQ(string_lt(c.b, c.a), c.order > 0);
    }
}

// A start outside the text gives "", and a negative count reads to the end. {"hello", INT_MAX,
// INT_MAX} checks that start plus count is not left to overflow.
TEST(TextSubstring, ClipsAndRefusesStartsOutside) {
    struct Case { std::string t; int start, count; std::string want; };
    const Case cases[] = {
        {"hello", 0, -1, "hello"},   {"hello", 1, 3, "ell"},    {"hello", 3, 100, "lo"},
        {"hello", 4, -5, "o"},       {"hello", 5, 1, ""},       {"hello", -1, 2, ""},
        {"hello", 2, 0, ""},         {"", 0, -1, ""},           {"hello", INT_MAX, INT_MAX, ""},
        {"hello", 0, INT_MAX, "hello"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(string_substring(c.t, c.start, c.count), c.want) << c.t << " " << c.start << " " << c.count;
}

// A negative start is expected to act as 0. An empty needle is found at the start, except in an
// empty text, where the result is -1. Matches may overlap: "aa" is found at 1 in "aaa".
TEST(TextFind, FirstPositionAtOrAfterStart) {
    struct Case { std::string t, what; int start, want; };
    const Case cases[] = {
        {"a|b|c", "|", 0, 1}, {"a|b|c", "|", 2, 3}, {"a|b|c", "|", 4, -1}, {"abc", "x", 0, -1},
        {"abc", "c", 3, -1},   {"abc", "", 1, 1},    {"abc", "a", -7, 0},   {"", "", 0, -1},
        {"aaa", "aa", 1, 1},   {"a\0b"s, "b", 0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(string_find_literal(c.t, c.what, c.start), c.want) << c.t << " / " << c.what << " @" << c.start;
}

TEST(TextSplit, DropsEmptyPiecesAndRefillsTheList) {
    List<std::string> parts;
    parts.append("stale");
    // Each character of " -:" separates, giving 2000, 01, 01, 12, 00, 00. The "stale" entry must
    // be gone, and index -1 is expected to give the last piece.
    EXPECT_EQ(string_split("2000-01-01 12:00:00", parts, " -:", 1), 6);
    ASSERT_EQ(parts.size(), 6);
    EXPECT_EQ(parts[0], "2000");
    EXPECT_EQ(parts[3], "12");
    EXPECT_EQ(parts[-1], "00");

    // Runs of separators and the ones at either end yield no empty pieces.
    EXPECT_EQ(string_split("||a||b|", parts, "|", 1), 2);
    EXPECT_EQ(parts[0], "a");
    EXPECT_EQ(parts[1], "b");

    EXPECT_EQ(string_split("", parts, "|", 1), 0);
    EXPECT_EQ(parts.size(), 0);
    EXPECT_EQ(string_split("|||", parts, "|", 1), 0);
    // With no separator characters the whole text is one piece.
    EXPECT_EQ(string_split("abc", parts, "", 1), 1);
    EXPECT_EQ(parts[0], "abc");
}

// Lowercasing must leave 0xC4 and the ASCII neighbours of A-Z ('@', '[', '`') untouched. char_code
// outside the text gives 0.
TEST(TextBytes, LowerCharCodesAndLatin1) {
    EXPECT_EQ(string_lower("AbZ09\xC4@[`"), "abz09\xC4@[`");  // only A-Z change
    EXPECT_EQ(string_from_char_code(65), "A");
    EXPECT_EQ(string_from_char_code(0xE4), "\xE4");
    EXPECT_EQ(string_from_char_code(0x141), "A");   // one byte: code & 0xFF
    EXPECT_EQ(string_from_char_code(0), "\0"s);
    EXPECT_EQ(string_char_code("\xE4", 0), 0xE4);
    EXPECT_EQ(string_char_code("ab", 1), 'b');
    EXPECT_EQ(string_char_code("ab", 2), 0);
    EXPECT_EQ(string_char_code("ab", -1), 0);
}

TEST(NumberText, FromInt) {
    EXPECT_EQ(string_from_int(0), "0");
    EXPECT_EQ(string_from_int(-42), "-42");
    // The magnitude 9223372036854775808 exceeds LLONG_MAX by one, so it cannot be formed by
    // negating in long long.
    EXPECT_EQ(string_from_int(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(string_from_int(INT_MAX), "2147483647");
}

// Ten significant digits, printf %g style. 12345678901 needs eleven, so it goes to exponent form,
// and 9999999999.5 rounds up to 10000000000, also eleven, hence "1e+10". 123456.78901234 rounds to
// 123456.7890 and drops the trailing zero.
TEST(NumberText, FromDoubleTenSignificantDigits) {
    struct Case { double v; const char* want; };
    const Case cases[] = {
        {1.0, "1"},                   {0.0, "0"},                 {-0.0, "0"},
        {-2.5, "-2.5"},               {0.1, "0.1"},               {1.0 / 3.0, "0.3333333333"},
        {51544.5, "51544.5"},         {2451545.0, "2451545"},     {-678575.75, "-678575.75"},
        {1234567890.0, "1234567890"}, {12345678901.0, "1.23456789e+10"},
        {0.0001, "0.0001"},           {0.00001, "1e-05"},         {1e300, "1e+300"},
        {123456.78901234, "123456.789"}, {9999999999.5, "1e+10"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(string_from_double(c.v), c.want) << c.v;
}

// The leading integer is read and the rest ignored: "1e3" gives 1 and "0x10" gives 0. Out-of-range
// values clamp to INT_MIN or INT_MAX. Many leading zeros ("000…12") must not count as overflow.
TEST(NumberText, ToIntReadsTheLeadingIntegerAndSaturates) {
    struct Case { std::string t; int want; };
    const Case cases[] = {
        {"12", 12},          {"12.7", 12},           {"  -7x", -7},        {"+5", 5},
        {"\t\n 3", 3},       {"", 0},                {"abc", 0},           {"-", 0},
        {"- 5", 0},          {"0x10", 0},            {"1e3", 1},           {"-0", 0},
        {"2147483647", INT_MAX},                    {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},                   {"-2147483649", INT_MIN},
        {"99999999999999999999999999", INT_MAX},    {"-99999999999999999999999", INT_MIN},
        {"000000000000000000000012", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(string_to_int(c.t), c.want) << "'" << c.t << "'";
}

// Only decimal text with an optional exponent is read. nan, inf and hex give 0. An exponent marker
// without digits ("1e", "2e-x") is left unread. Overflow clamps to ±DBL_MAX rather than infinity,
// and "0.0…1e400" is 1e375, so it clamps too.
TEST(NumberText, ToDoubleReadsDecimalWithExponentOnly) {
    const double huge = std::numeric_limits<double>::max();
    struct Case { std::string t; double want; };
    const Case cases[] = {
        {"51544.5", 51544.5},  {"  -2.25 days", -2.25}, {".5", 0.5},          {"5.", 5.0},
        {"+1e3", 1000.0},      {"1E-2", 0.01},          {"1e", 1.0},          {"1e+", 1.0},
        {"2e-x", 2.0},         {"", 0.0},               {".", 0.0},           {"-.e5", 0.0},
        {"nan", 0.0},          {"inf", 0.0},            {"-infinity", 0.0},   {"0x10", 0.0},
        {"1,5", 1.0},          {"1e999", huge},         {"-1e999", -huge},    {"1e-999", 0.0},
        {"0e99999999999999999999", 0.0},                {"1e99999999999999999999", huge},
        {"0.0000000000000000000000001e400", huge},     {"123456789012345678901234567890", 1.2345678901234568e29},
        {"2451545.000000", 2451545.0},
    };
    for (const auto& c : cases) EXPECT_EQ(string_to_double(c.t), c.want) << "'" << c.t << "'";
}

TEST(NumberText, IgnoresTheProcessLocale) {
    // A locale with a decimal comma: the one the test run made for it, whose
    // folder CORVANE_COMMA_LOCALE names and which must then be there; else the
    // machine's, when it has one; "C" otherwise.
    const char* made = std::getenv("CORVANE_COMMA_LOCALE");
    // An empty variable counts as unset.
    const bool promised = made != nullptr && *made != '\0';
    const char* old_path = std::getenv("LOCPATH");
    const std::string saved_path = old_path ? old_path : "";
    // LOCPATH must be set before setlocale runs, since each call reads it.
    if (promised) platform_facts::set_env("LOCPATH", made);  // read by each setlocale
    // A null name only queries the locale. The result is copied because the next setlocale call
    // may overwrite the returned text.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    bool comma = false;
    // The names cover glibc and Windows spellings, and the search stops at the first one whose
    // decimal point is a comma.
    for (const char* name : {"de_DE.UTF-8", "de-DE", "German_Germany.1252"})
        if (!comma) comma = std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',';
    // These checks run under whatever locale the search left, comma or not.
    EXPECT_EQ(string_to_double("1.5"), 1.5);
    EXPECT_EQ(string_from_double(1.5), "1.5");
    EXPECT_EQ(format_fixed(0, 2, 1.5), "1.50");
    // Restoring comes before the ASSERT and the skip, so neither can leave the locale or LOCPATH
    // changed for later tests.
    std::setlocale(LC_ALL, saved.c_str());
    // nullptr removes LOCPATH when it was unset at the start.
    platform_facts::set_env("LOCPATH", old_path ? saved_path.c_str() : nullptr);
    if (promised) {
        ASSERT_TRUE(comma) << "no de_DE.UTF-8 with a decimal comma in " << made << " (CORVANE_COMMA_LOCALE)";
    }
    if (!comma) GTEST_SKIP() << "no de_DE locale installed; checked under the current one only";
}

TEST(NumberText, FormatFixed) {
    struct Case { double width, decimals, value; const char* want; };
    const Case cases[] = {
        {0, 2, 1.0, "1.00"},
        {16, 6, 2451545.0, "  2451545.000000"},
        {16, 6, -0.5, "       -0.500000"},
        {3, 2, 123.456, "123.46"},          // never cut to the width
        {5.9, 1.9, 2.25, "  2.2"},          // both truncated; 2.25 rounds to even as printf does
        {0, 0, 2.5, "2"},
        {0, -3, 7.7, "8"},                  // a negative count of decimals counts as 0
        {-8, 1, 1.0, "1.0"},
        {0, 2, -0.0, "0.00"},
        {0, 2, 1e20, "100000000000000000000.00"},
        {0, 1e9, 1.0, nullptr},             // capped, not a huge allocation
    };
    for (const auto& c : cases) {
        const std::string got = format_fixed(c.width, c.decimals, c.value);
        // A null want only bounds the size: a decimals count of 1e9 must not produce a huge text.
        if (c.want) EXPECT_EQ(got, c.want) << c.width << " " << c.decimals << " " << c.value;
        else EXPECT_LE(got.size(), 200u);
    }
    EXPECT_EQ(format_fixed(0, 2, std::numeric_limits<double>::quiet_NaN()), "nan");
    // A width of 1e12 is expected to pad to exactly 4096 bytes.
    EXPECT_EQ(format_fixed(1e12, 0, 1.0).size(), 4096u);
}

// Values truncate toward zero and clamp to the int range, including infinities. NaN gives 0.
TEST(NumberConvert, IntFromDoubleTruncatesAndSaturates) {
    struct Case { double v; int want; };
    const Case cases[] = {
        {12.7, 12},   {-12.7, -12},   {0.999, 0},   {-0.999, 0},
        {2147483647.9, INT_MAX},     {2147483648.0, INT_MAX},   {1e300, INT_MAX},
        {-2147483648.0, INT_MIN},    {-2147483649.5, INT_MIN},  {-1e300, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(int_from_double(c.v), c.want) << c.v;
}

// The sign of int_mod follows the dividend, as C's % does: -7 % 3 = -1 and 7 % -3 = 1. A zero
// divisor gives 0, and so does INT_MIN % -1, which overflows in plain C.
TEST(NumberConvert, ModMinMaxSine) {
    EXPECT_EQ(int_mod(7, 3), 1);
    EXPECT_EQ(int_mod(-7, 3), -1);
    EXPECT_EQ(int_mod(7, -3), 1);
    EXPECT_EQ(int_mod(7, 0), 0);
    EXPECT_EQ(int_mod(INT_MIN, -1), 0);
    EXPECT_EQ(max_int(3, -4), 3);
    EXPECT_EQ(min_int(3, -4), -4);
    EXPECT_EQ(max_double(0.5, 0.25), 0.5);
    EXPECT_EQ(min_double(0.5, 0.25), 0.25);
    EXPECT_EQ(max_int_double(3, 3.9), 3);       // 3.9 truncated to 3 first
    EXPECT_EQ(max_int_double(3, 4.9), 4);
    // -2.9 truncates to -2, which is smaller than 3.
    EXPECT_EQ(min_int_double(3, -2.9), -2);
    EXPECT_EQ(min_int_double(3, 1e300), 3);
    // A NaN argument is expected to leave the int side, 3, as the result.
    EXPECT_EQ(max_int_double(3, std::nan("")), 3);
    EXPECT_NEAR(sin_degrees(30.0), 0.5, 1e-12);
    EXPECT_NEAR(sin_degrees(-90.0), -1.0, 1e-12);
    // An angle of a million whole turns plus 90 degrees must still give 1. The tolerance is looser
    // here because so large an angle keeps less precision.
    EXPECT_NEAR(sin_degrees(360.0 * 1e6 + 90.0), 1.0, 1e-9);
}

}  // namespace
