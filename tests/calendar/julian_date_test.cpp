/*
 * Checks the Julian Date converters against fixed values: navyDateToJd_Str turns a BC flag, year,
 * month, day and clock time into JD text, and navyJdToDate turns a JD back into a date, clock time
 * and BC flag. Years here have no zero, so 1 BC directly precedes 1 AD. The Julian calendar runs
 * through 4 October 1582 and 15 October follows it. A round trip over every minute of a day checks
 * that rounding never leaves a clock time one second short. The last test checks the single debug
 * line each conversion writes before it rounds.
 */
#include "calendar/calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One date-to-text case; text is the exact expected string, leading spaces included, and what
// names the case in failure messages.
struct ToJdCase {
    int isBC, y, m, d, h, mn, s;
    const char* text;
    const char* what;
};

TEST(NavyDateToJdStr, KnownDates) {
    // 18:30:15 is 66615 s, 0.7710069 day past the midnight JD 2456071.5, so five decimals give
    // .27101 and the sixth digit is 0. 54 s is 0.000625 day, an exact half, which rounds down to
    // .00062.
    const ToJdCase cases[] = {
        {0, 2000, 1, 1, 12, 0, 0, "  2451545.000000", "J2000"},
        {0, 2000, 1, 1, 0, 0, 0, "  2451544.500000", "midnight is half a day before noon"},
        {0, 1582, 10, 4, 12, 0, 0, "  2299160.000000", "last Julian day"},
        {0, 1582, 10, 15, 12, 0, 0, "  2299161.000000", "first Gregorian day"},
        {0, 1582, 10, 5, 12, 0, 0, "  2299161.000000", "the gap stays Julian"},
        {0, 1582, 10, 14, 12, 0, 0, "  2299170.000000", "the gap stays Julian"},
        {1, 4713, 1, 1, 12, 0, 0, "        0.000000", "Julian Date 0"},
        {1, 4714, 1, 1, 12, 0, 0, "     -365.000000", "negative Julian Date"},
        {1, 1, 12, 31, 12, 0, 0, "  1721423.000000", "31 December 1 BC"},
        {0, 1, 1, 1, 12, 0, 0, "  1721424.000000", "1 January 1 AD follows directly"},
        {0, 0, 12, 31, 12, 0, 0, "  1721423.000000", "year 0 AD is taken as 1 BC"},
        {0, 2012, 5, 24, 18, 30, 15, "  2456072.271010", "rounded to five decimals"},
        {0, 1999, 12, 31, 23, 59, 59, "  2451544.499990", "last second of a day"},
        {0, 2000, 1, 1, 12, 0, 54, "  2451545.000620", "exact half rounds down"},
        {0, 2000, 2, 29, 36, 0, 0, "  2451605.000000", "hours past 24 run on"},
        {0, 123456789, 1, 1, 12, 0, 0, "45093387317.000000", "longer text is not cut"},
    };
    for (const ToJdCase& c : cases) {
        EXPECT_EQ(navyDateToJd_Str(c.isBC, c.y, c.m, c.d, c.h, c.mn, c.s), c.text)
            << c.d << "." << c.m << "." << c.y << (c.isBC ? " BC " : " ") << c.h << ":" << c.mn
            << ":" << c.s << ": " << c.what;
    }
}

// One JD-to-date case; bc is the expected return, 1 for BC years and 0 otherwise.
struct FromJdCase {
    double jd;
    int day, month, year, hour, mins, secs, bc;
    const char* what;
};

TEST(NavyJdToDate, KnownValues) {
    // 2451545.0034722 is 12:04:59.998, so rounding to the whole second must carry to 12:05:00
    // rather than show 12:04:60.
    const FromJdCase cases[] = {
        {2451545.0, 1, 1, 2000, 12, 0, 0, 0, "J2000"},
        {2451544.5, 1, 1, 2000, 0, 0, 0, 0, "midnight"},
        {2451544.49999, 31, 12, 1999, 23, 59, 59, 0, "last second of the day"},
        {2456072.27101, 24, 5, 2012, 18, 30, 15, 0, "seconds rounded to nearest"},
        {2451545.0034722, 1, 1, 2000, 12, 5, 0, 0, "seconds carry into the minutes (no :60)"},
        {2451544.58333, 1, 1, 2000, 2, 0, 0, 0, "a whole hour reads whole"},
        {2451545.4999999, 2, 1, 2000, 0, 0, 0, 0, "seconds carry into the next day"},
        {2299159.5, 4, 10, 1582, 0, 0, 0, 0, "last Julian day"},
        {2299161.0, 15, 10, 1582, 12, 0, 0, 0, "first Gregorian day"},
        // The civil day after 4 October 1582 is 15 October, from its midnight on.
        {2299160.5, 15, 10, 1582, 0, 0, 0, 0, "midnight after 4 October 1582"},
        {2299160.75, 15, 10, 1582, 6, 0, 0, 0, "morning after 4 October 1582"},
        {2299160.4999999, 15, 10, 1582, 0, 0, 0, 0, "rounding into 15 October 1582"},
        {2299160.49999, 4, 10, 1582, 23, 59, 59, 0, "last second of the Julian calendar"},
        // Mornings of 1 March in century years that are not leap years.
        {2342031.75, 1, 3, 1700, 6, 0, 0, 0, "1 March 1700"},
        {2378555.75, 1, 3, 1800, 6, 0, 0, 0, "1 March 1800"},
        {2415079.75, 1, 3, 1900, 6, 0, 0, 0, "1 March 1900"},
        {2488128.75, 1, 3, 2100, 6, 0, 0, 0, "1 March 2100"},
        {2451603.75, 29, 2, 2000, 6, 0, 0, 0, "2000 is a leap year"},
        {2341972.75, 1, 1, 1700, 6, 0, 0, 0, "ordinary morning"},
        {0.0, 1, 1, 4713, 12, 0, 0, 1, "Julian Date 0"},
        {-0.5, 1, 1, 4713, 0, 0, 0, 1, "midnight before Julian Date 0"},
        {-0.5000001, 1, 1, 4713, 0, 0, 0, 1, "rounding up to that midnight"},
        {-1.0, 31, 12, 4714, 12, 0, 0, 1, "negative Julian Date"},
        {-1e-20, 1, 1, 4713, 12, 0, 0, 1, "tiny negative Julian Date"},
        {1721423.0, 31, 12, 1, 12, 0, 0, 1, "31 December 1 BC"},
        {1721424.0, 1, 1, 1, 12, 0, 0, 0, "1 January 1 AD"},
    };
    for (const FromJdCase& c : cases) {
        // Outputs start at -99, so any output the call leaves unwritten fails its check.
        int day = -99, month = -99, year = -99, hour = -99, mins = -99, secs = -99;
        const int bc = navyJdToDate(c.jd, day, month, year, hour, mins, secs);
        const std::string at = testing::PrintToString(c.jd) + ": " + c.what;
        EXPECT_EQ(day, c.day) << at;
        EXPECT_EQ(month, c.month) << at;
        EXPECT_EQ(year, c.year) << at;
        EXPECT_EQ(hour, c.hour) << at;
        EXPECT_EQ(mins, c.mins) << at;
        EXPECT_EQ(secs, c.secs) << at;
        EXPECT_EQ(bc, c.bc) << at;
    }
}

// Every whole minute of a day must come back whole, never as hh:mm-1:60 or one second short.
TEST(NavyJdToDate, WholeMinutesOfADayComeBackWhole) {
    // Covers all 1440 minutes of 1 January 2000; std::stod skips the leading spaces. Day, hour and
    // minute are packed as day*10000 + hour*100 + minute, so 13:45 must come back as 11345.
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const std::string text = navyDateToJd_Str(0, 2000, 1, 1, minute / 60, minute % 60, 0);
        int day, month, year, hour, mins, secs;
        navyJdToDate(std::stod(text), day, month, year, hour, mins, secs);
        EXPECT_EQ(day * 10000 + hour * 100 + mins, 10000 + minute / 60 * 100 + minute % 60)
            << text;
        EXPECT_EQ(secs, 0) << text;
    }
}

// Collects every debug line written while this sink is set.
std::vector<std::string> g_lines;
void capture(const std::string& line) { g_lines.push_back(line); }

struct DebugLineCase {
    int isBC, y, m, d, h, mn, s;
    const char* line;
};

// The line carries the JD scaled by 100000 before it is rounded to five decimals. Noon of J2000
// gives 2451545 × 100000 and one day after JD 0 gives 100000. One second past the midnight before
// JD 0 gives (-0.5 + 1/86400) × 100000 = -49998.84259.
TEST(NavyDateToJdStr, DebugLineShowsTheUnroundedValue) {
    const DebugLineCase cases[] = {
        {0, 2000, 1, 1, 12, 0, 0, "Here : 2.451545e+11\n"},
        {0, 2000, 1, 1, 12, 0, 54, "Here : 2.451545001e+11\n"},
        {1, 4713, 1, 1, 12, 0, 0, "Here : 0\n"},
        {1, 4713, 1, 2, 12, 0, 0, "Here : 100000\n"},
        {1, 4713, 1, 1, 0, 0, 1, "Here : -49998.84259\n"},
        {1, 4440, 1, 1, 12, 0, 0, "Here : 9971400000\n"},
    };
    calendar_set_debug_sink(&capture);
    for (const DebugLineCase& c : cases) {
        g_lines.clear();
        navyDateToJd_Str(c.isBC, c.y, c.m, c.d, c.h, c.mn, c.s);
        // Each conversion writes exactly one line.
        ASSERT_EQ(g_lines.size(), 1u);
        EXPECT_EQ(g_lines[0], c.line);
    }
    // With the sink cleared, the conversion still returns its text, but capture must not be
    // called.
    calendar_set_debug_sink(nullptr);
    g_lines.clear();
    EXPECT_EQ(navyDateToJd_Str(0, 2000, 1, 1, 12, 0, 0), "  2451545.000000");
    EXPECT_TRUE(g_lines.empty()) << "nothing is written without a sink";
}

}  // namespace
