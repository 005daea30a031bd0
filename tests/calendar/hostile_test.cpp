// Arguments no caller should pass still give a result without undefined behaviour; run these
// under the sanitizer build to see that.

#include "calendar/calendar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Infinity and quiet NaN, which no integer conversion can represent.
const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

// Non-finite values, the largest finite magnitudes, the smallest denormal and negative zero. Also
// values one past each end of the 32-bit int range, values just beyond the 64-bit integer range,
// and large day counts of both signs.
const double kHostileNumbers[] = {
    kInf, -kInf, kNan, 1e300, -1e300, std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(), -0.0,
    2147483648.0, -2147483649.0, 9.3e18, -9.3e18, 1e15, -1e15, 4e15, 1e10, -1e10,
};

// Both ends of int and their neighbours, plus small fields including zero and 13, one past the
// last month.
const int kHostileInts[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 2, 13, INT_MAX - 1, INT_MAX};

TEST(CalendarHostile, MjdToDateGivesAnHourOfTheDay) {
    for (double v : kHostileNumbers) {
        // Outputs start at -99 so an unwritten one fails the range checks; the return must be the
        // 0 or 1 era flag, and the year a magnitude.
        int day = -99, month = -99, year = -99, hour = -99;
        const int ad = mjdToDate(v, day, month, year, hour);
        EXPECT_TRUE(ad == 0 || ad == 1) << v;
        EXPECT_GE(year, 0) << v;
        EXPECT_GE(hour, 0) << v;
        EXPECT_LE(hour, 23) << v;
    }
}

TEST(CalendarHostile, NavyJdToDateGivesATimeOfTheDay) {
    for (double jd : kHostileNumbers) {
        // The year here counts from 1 as a BC or AD year, so even NaN or an infinite day must
        // yield year 1 or later and a valid clock time.
        int day = -99, month = -99, year = -99, hour = -99, mins = -99, secs = -99;
        const int bc = navyJdToDate(jd, day, month, year, hour, mins, secs);
        EXPECT_TRUE(bc == 0 || bc == 1) << jd;
        EXPECT_GE(year, 1) << jd;
        EXPECT_TRUE(hour >= 0 && hour <= 23 && mins >= 0 && mins <= 59 && secs >= 0 && secs <= 59)
            << jd << " gave " << hour << ":" << mins << ":" << secs;
    }
}

// MJD -2400001.0 and JD -0.5 are the same instant, so NaN must land there in both converters. Day,
// month and year are packed into one number for a single check; hours are not compared.
TEST(CalendarHostile, NanReadsAsDayNumberZero) {
    int d1, m1, y1, h1, d2, m2, y2, h2;
    EXPECT_EQ(mjdToDate(kNan, d1, m1, y1, h1), mjdToDate(-2400001.0, d2, m2, y2, h2));
    EXPECT_EQ(d1 * 1000000 + m1 * 10000 + y1, d2 * 1000000 + m2 * 10000 + y2);
    int mi1, s1, mi2, s2;
    EXPECT_EQ(navyJdToDate(kNan, d1, m1, y1, h1, mi1, s1),
              navyJdToDate(-0.5, d2, m2, y2, h2, mi2, s2));
    EXPECT_EQ(d1 * 1000000 + m1 * 10000 + y1, d2 * 1000000 + m2 * 10000 + y2);
}

TEST(CalendarHostile, DateToMjdWithExtremeFields) {
    // All 729 combinations of extreme day, month and year must give a finite MJD; the hour loop
    // below only has to finish.
    for (int day : kHostileInts) {
        for (int month : kHostileInts) {
            for (int year : kHostileInts) {
                EXPECT_TRUE(std::isfinite(dateToMjd(day, month, year, 0.0)))
                    << day << "." << month << "." << year;
            }
        }
    }
    for (double hour : kHostileNumbers) dateToMjd(1, 1, 2000, hour);  // must merely not fail
}

// Accepts the JD text form: at least 16 characters, optional leading spaces and minus sign, and at
// least one digit. Then a point followed by exactly six digits, the last of them 0.
bool is_jd_text(const std::string& text) {
    if (text.size() < 16) return false;
    const std::size_t point = text.find('.');
    if (point == std::string::npos || text.size() - point != 7 || text.back() != '0') return false;
    // The point found above guarantees a non-space character, so i stays inside the text.
    std::size_t i = text.find_first_not_of(' ');
    if (text[i] == '-') ++i;
    if (i == point) return false;
    for (; i < text.size(); ++i) {
        if (i != point && (text[i] < '0' || text[i] > '9')) return false;
    }
    return true;
}

// Counts only lines in the form the sink receives: a "Here : " prefix and a trailing newline.
int g_debug_lines = 0;
void count_line(const std::string& line) {
    if (line.rfind("Here : ", 0) == 0 && line.back() == '\n') ++g_debug_lines;
}

TEST(CalendarHostile, NavyDateToJdStrWithExtremeFields) {
    calendar_set_debug_sink(&count_line);
    g_debug_lines = 0;
    // 3 × 9 × 6^5 = 209952 calls, some with an isBC of INT_MIN, must each return JD text and write
    // exactly one debug line. The sink is removed before the checks.
    const int bcs[] = {0, 1, INT_MIN};
    const int few[] = {INT_MIN, -1, 0, 1, 13, INT_MAX};
    int calls = 0, bad = 0;
    std::string first_bad;
    for (int isBC : bcs)
        for (int y : kHostileInts)
            for (int m : few)
                for (int d : few)
                    for (int h : few)
                        for (int mn : few)
                            for (int s : few) {
                                const std::string text = navyDateToJd_Str(isBC, y, m, d, h, mn, s);
                                ++calls;
                                if (!is_jd_text(text) && bad++ == 0) first_bad = text;
                            }
    calendar_set_debug_sink(nullptr);
    EXPECT_EQ(bad, 0) << "first: '" << first_bad << "'";
    EXPECT_EQ(g_debug_lines, calls);
}

}  // namespace
