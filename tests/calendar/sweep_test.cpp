// Every day of astronomical years -10000 to 10000 against a day counter that walks the calendar
// one day at a time (Julian months before 15 October 1582, Gregorian from it).

#include "calendar/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include "support/numbered.h"

namespace {

// Astronomical years swept, both ends included: 20001 years.
constexpr int kFirstYear = -10000;
constexpr int kLastYear = 10000;

// Returns a remainder in 0..b-1 even for negative a, where % alone would be negative. For example
// mod(-1, 4) is 3, so year -1 is not a Julian leap year, while -4 is.
int mod(int a, int b) { return ((a % b) + b) % b; }

// True for every date before 15 October 1582, the dates counted with Julian months.
bool before_gregorian(int y, int m, int d) {
    return y < 1582 || (y == 1582 && (m < 10 || (m == 10 && d < 15)));
}

// m runs 1 to 12, and only February depends on the year. The Julian rule makes every fourth year a
// leap year; the Gregorian rule also drops century years not divisible by 400.
int month_length(int y, int m, bool julian) {
    static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m != 2) return kLengths[m - 1];
    const bool leap = julian ? mod(y, 4) == 0
                             : (mod(y, 4) == 0 && (mod(y, 100) != 0 || mod(y, 400) == 0));
    return leap ? 29 : 28;
}

// Rejects out-of-range months and days and the ten dropped days 5 to 14 October 1582.
bool valid_date(int y, int m, int d) {
    if (m < 1 || m > 12 || d < 1) return false;
    if (y == 1582 && m == 10 && d > 4 && d < 15) return false;
    return d <= month_length(y, m, before_gregorian(y, m, d));
}

// A date and its Julian Day Number (the JD at its noon), advanced one day at a time.
struct Day {
    // y, m, d is an astronomical date; jdn is 64-bit and moves by exactly one on each call of
    // next_day.
    int y, m, d;
    std::int64_t jdn;
};

Day first_day() {
    // JDN 0 is 1 January -4712 (Julian); count back whole Julian years from there.
    std::int64_t jdn = 0;
    // Each year from kFirstYear through -4713 is taken off with its Julian length; -10000 and
    // -4712 are both divisible by 4.
    for (int y = kFirstYear; y < -4712; ++y) jdn -= (mod(y, 4) == 0) ? 366 : 365;
    return Day{kFirstYear, 1, 1, jdn};
}

// The month length is taken before the day moves, using the calendar of the current date. Because
// jdn always steps by one, 4 and 15 October 1582 become neighbours.
void next_day(Day& t) {
    ++t.jdn;
    const int length = month_length(t.y, t.m, before_gregorian(t.y, t.m, t.d));
    if (++t.d > length) {
        t.d = 1;
        if (++t.m > 12) {
            t.m = 1;
            ++t.y;
        }
    }
    // Stepping past 4 October 1582 lands on 5 October, which becomes 15 October without a further
    // jdn step.
    if (t.y == 1582 && t.m == 10 && t.d == 5) t.d = 15;
}

// Collects mismatches without a gtest assertion per call, keeping the sweep fast.
struct Faults {
    // Every fault is counted, but only the first ten are kept as text.
    int count = 0;
    std::ostringstream first;
    void add(const std::string& what) {
        if (count++ < 10) first << what << "\n";
    }
};

std::string date_str(const Day& t) {
    return std::to_string(t.y) + "-" + std::to_string(t.m) + "-" + std::to_string(t.d);
}

// Reads "  -123.456780" into units of 0.00001 day; false unless it is the JD text form.
bool parse_jd_text(const std::string& text, std::int64_t& units) {
    // Example: "  2451545.000620" gives 245154500062, the integer digits followed by the five
    // decimals, with the sixth digit required to be 0.
    const char* p = text.data();
    const char* const end = p + text.size();
    if (text.size() < 16) return false;
    while (p != end && *p == ' ') ++p;
    const bool neg = (p != end && *p == '-');
    if (neg) ++p;
    const char* const start = p;
    std::int64_t value = 0;
    while (p != end && *p >= '0' && *p <= '9') value = value * 10 + (*p++ - '0');
    // After the integer digits, p must sit on the point with exactly seven characters left, the
    // point and six digits, the last of which is 0.
    if (p == start || end - p != 7 || *p != '.' || p[6] != '0') return false;
    // Reads the five decimals between the point and the final 0.
    for (++p; p != end - 1; ++p) {
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + (*p - '0');
    }
    units = neg ? -value : value;
    return true;
}

// Checks the counter against known Julian Day Numbers: 2451545 for 1 January 2000 and 2299161 for
// 15 October 1582. Also 2400001 for 17 November 1858, whose midnight is MJD 0.
TEST(CalendarDayCounter, Anchors) {
    Day t = first_day();
    bool saw_2000 = false, saw_1582 = false, saw_1858 = false;
    for (; t.y <= 2000; next_day(t)) {
        if (t.y == 2000 && t.m == 1 && t.d == 1) saw_2000 = (t.jdn == 2451545);
        if (t.y == 1582 && t.m == 10 && t.d == 15) saw_1582 = (t.jdn == 2299161);
        if (t.y == 1858 && t.m == 11 && t.d == 17) saw_1858 = (t.jdn == 2400001);
    }
    EXPECT_TRUE(saw_2000);
    EXPECT_TRUE(saw_1582);
    EXPECT_TRUE(saw_1858);
}

// The sweep runs in blocks of years, each its own test, so that ctest can spread them over cores.
constexpr int kBlocks = 8;
// Rounds up so eight blocks cover all 20001 years: (20000 + 8) / 8 = 2501 years each. Block 7
// would run from 7507 to 10007, so year_block clips it to 10000.
constexpr int kBlockYears = (kLastYear - kFirstYear + kBlocks) / kBlocks;

struct YearBlock {
    int first, last;
};

YearBlock year_block(int k) {
    const int first = kFirstYear + k * kBlockYears;
    const int last = first + kBlockYears - 1;
    return YearBlock{first, last < kLastYear ? last : kLastYear};
}

// Walks the counter from kFirstYear, so every block starts from the same anchor the Anchors test
// checks.
Day first_day_of(int year) {
    Day t = first_day();
    while (t.y < year) next_day(t);
    return t;
}

class CalendarSweep : public testing::TestWithParam<int> {};

// Parameter names may hold only letters, digits and underscores, so a negative year is given an
// "m" prefix and its magnitude, negated as long long.
std::string block_name(const testing::TestParamInfo<int>& info) {
    const YearBlock b = year_block(info.param);
    auto year = [](int y) { return numbered(y < 0 ? "m" : "", y < 0 ? -static_cast<long long>(y) : y); };
    return std::string("years_").append(year(b.first)).append("_to_").append(year(b.last));
}

// One test per block, with parameters 0 to 7.
INSTANTIATE_TEST_SUITE_P(AllYears, CalendarSweep, testing::Range(0, kBlocks), block_name);

// The blocks must start at kFirstYear, follow each other without gap or overlap, and end at
// kLastYear.
TEST(CalendarSweepBlocks, CoverEveryYearOnce) {
    EXPECT_EQ(year_block(0).first, kFirstYear);
    for (int k = 1; k < kBlocks; ++k) EXPECT_EQ(year_block(k).first, year_block(k - 1).last + 1);
    EXPECT_EQ(year_block(kBlocks - 1).last, kLastYear);
}

TEST_P(CalendarSweep, MjdPairEveryDayAtWholeHours) {
    const YearBlock block = year_block(GetParam());
    Faults faults;
    Day t = first_day_of(block.first);
    for (std::int64_t i = t.jdn; t.y <= block.last; next_day(t), ++i) {
        // Hours 0 and 23, plus one that changes with the day. i tracks t.jdn, and (i % 24 + 24) %
        // 24 keeps that hour in 0..23 for negative day numbers.
        const int hours[3] = {0, 23, static_cast<int>((i % 24 + 24) % 24)};
        for (int h : hours) {
            // The midnight of a date with JDN n is JD n - 0.5, which is MJD n - 2400001; whole
            // hours add h/24. The comparison is exact.
            const double expected = static_cast<double>(t.jdn - 2400001) + h / 24.0;
            const double value = dateToMjd(t.d, t.m, t.y, h);
            if (value != expected) {
                faults.add("dateToMjd " + date_str(t) + " h" + std::to_string(h) + " gave " +
                           std::to_string(value));
            }
            int day, month, year, hour;
            const int ad = mjdToDate(expected, day, month, year, hour);
            // mjdToDate must return the year as a magnitude, with ad 1 from astronomical year 0
            // on.
            if (day != t.d || month != t.m || hour != h || ad != (t.y >= 0 ? 1 : 0) ||
                year != (t.y >= 0 ? t.y : -t.y)) {
                faults.add("mjdToDate " + date_str(t) + " h" + std::to_string(h) + " gave " +
                           std::to_string(day) + "." + std::to_string(month) + "." +
                           std::to_string(year) + " h" + std::to_string(hour) + " ad" +
                           std::to_string(ad));
            }
        }
    }
    EXPECT_EQ(faults.count, 0) << faults.first.str();
}

TEST_P(CalendarSweep, JdPairEveryDayAtSetTimes) {
    const YearBlock block = year_block(GetParam());
    Faults faults;
    Day t = first_day_of(block.first);
    for (std::int64_t i = t.jdn; t.y <= block.last; next_day(t), ++i) {
        // Astronomical year 0 is 1 BC and -4712 is 4713 BC.
        const int isBC = t.y <= 0 ? 1 : 0;
        const int year = isBC ? 1 - t.y : t.y;
        // Midnight, the last second before noon, noon, the last second of the day, and a time that
        // varies from day to day.
        const int times[5] = {0, 11 * 3600 + 59 * 60 + 59, 12 * 3600, 86399,
                              static_cast<int>((i * 7919 % 86400 + 86400) % 86400)};
        for (int sec : times) {
            const int hh = sec / 3600, mm = sec / 60 % 60, ss = sec % 60;
            const std::string text = navyDateToJd_Str(isBC, year, t.m, t.d, hh, mm, ss);
            // Exact JD in 0.00001 day: noon-based day plus sec * 100000 / 86400, an exact half
            // going down.
            const std::int64_t num = std::int64_t{sec} * 125, den = 108;
            // sec × 100000 / 86400 reduces to sec × 125 / 108, and -50000 moves the noon-based day
            // to midnight. Rounding goes up only above half, so 54 s gives 6750 / 108 = 62
            // remainder 54, and 108 is not above 108, so it stays 62.
            std::int64_t expected = t.jdn * 100000 - 50000 + num / den;
            if ((num % den) * 2 > den) ++expected;
            std::int64_t units = 0;
            if (!parse_jd_text(text, units) || units != expected) {
                faults.add("navyDateToJd_Str " + date_str(t) + " " + std::to_string(sec) +
                           "s gave '" + text + "', want units " + std::to_string(expected));
                // A malformed text has no value to read back, so its round trip is skipped.
                continue;
            }
            int d, m, y, h, mn, s;
            // The round trip must return exactly the date and time the text was made from.
            const int bc = navyJdToDate(static_cast<double>(units) / 100000.0, d, m, y, h, mn, s);
            if (d != t.d || m != t.m || y != year || bc != isBC || h != hh || mn != mm || s != ss) {
                faults.add("navyJdToDate '" + text + "' gave " + std::to_string(d) + "." +
                           std::to_string(m) + "." + std::to_string(y) + " bc" +
                           std::to_string(bc) + " " + std::to_string(h) + ":" +
                           std::to_string(mn) + ":" + std::to_string(s) + ", want " +
                           date_str(t) + " " + std::to_string(sec) + "s");
            }
        }
    }
    EXPECT_EQ(faults.count, 0) << faults.first.str();
}

// Deterministic spread of sample values over the swept range.
struct Lcg {
    // A fixed seed and update, so every run samples the same values.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    double unit() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The state's top 53 bits divided by 2^53 give a double in [0, 1).
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
};

constexpr double kLowJd = -1931077.0;  // about 1 January -10000
constexpr double kHighJd = 5373850.0;  // about 31 December 10000

TEST(CalendarSampledValues, MjdComeBackToTheirHour) {
    Faults faults;
    Lcg rng;
    for (int k = 0; k < 200000; ++k) {
        double value = (kLowJd - 2400000.5) + rng.unit() * (kHighJd - kLowJd);
        // Every fourth sample is set 1e-6 day before a midnight, where carrying into the next day
        // is most likely.
        if (k % 4 == 0) value = std::floor(value) - 1e-6;  // just before midnight
        int day, month, year, hour;
        const int ad = mjdToDate(value, day, month, year, hour);
        // Converts back to an astronomical year for dateToMjd.
        const int astro = ad ? year : -year;
        const double back = dateToMjd(day, month, astro, hour);
        // The hour is truncated, reading up to 18 seconds early as the next whole hour.
        const double lag = value - back;
        // lag is how far the value lies past the returned hour. It may go down to -18 s (0.005 h)
        // when the value was read as the next hour, and must stay under one hour. The negated
        // comparisons also fail on NaN.
        if (!valid_date(astro, month, day) || hour < 0 || hour > 23 ||
            !(lag >= -0.005 / 24 - 1e-7) || !(lag < 1.0 / 24 + 1e-7)) {
            faults.add("value " + std::to_string(value) + " -> " + std::to_string(day) + "." +
                       std::to_string(month) + "." + std::to_string(astro) + " h" +
                       std::to_string(hour) + " -> " + std::to_string(back));
        }
    }
    EXPECT_EQ(faults.count, 0) << faults.first.str();
}

TEST(CalendarSampledValues, JdComeBackToTheirSecond) {
    Faults faults;
    Lcg rng;
    for (int k = 0; k < 200000; ++k) {
        double jd = kLowJd + rng.unit() * (kHighJd - kLowJd);
        // floor(jd) + 0.5 is a midnight, so this takes a value 1e-6 day before one.
        if (k % 4 == 0) jd = std::floor(jd) + 0.5 - 1e-6;  // just before midnight
        int d, m, y, h, mn, s;
        const int bc = navyJdToDate(jd, d, m, y, h, mn, s);
        const int astro = bc ? 1 - y : y;
        std::int64_t units = 0;
        const std::string text = navyDateToJd_Str(bc, y, m, d, h, mn, s);
        // Half a second from the seconds, half a unit from the five decimals.
        const double slack = 0.5 / 86400 + 0.5e-5 + 1e-8;
        // The date must be valid, the year at least 1, and the text must parse and lie within
        // slack of the sampled JD.
        if (y < 1 || !valid_date(astro, m, d) || h < 0 || h > 23 || mn < 0 || mn > 59 ||
            s < 0 || s > 59 || !parse_jd_text(text, units) ||
            !(std::fabs(static_cast<double>(units) / 100000.0 - jd) <= slack)) {
            faults.add("jd " + std::to_string(jd) + " -> " + std::to_string(d) + "." +
                       std::to_string(m) + "." + std::to_string(astro) + " " + std::to_string(h) +
                       ":" + std::to_string(mn) + ":" + std::to_string(s) + " -> '" + text + "'");
        }
    }
    EXPECT_EQ(faults.count, 0) << faults.first.str();
}

}  // namespace
