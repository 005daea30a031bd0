/*
 * Checks dateToMjd and mjdToDate on fixed values. dateToMjd takes a fractional hour and an
 * astronomical year, so year 0 and negative years are accepted. Months, days and hours out of
 * range run on into the following period. mjdToDate returns the year as a magnitude and returns 1
 * for astronomical years from 0 on and 0 before them. Its whole hour reads a value up to 18
 * seconds before the next hour as that next hour.
 */
#include "calendar/calendar.h"

#include <gtest/gtest.h>

namespace {

// Day, month and astronomical year with a fractional hour, and the MJD expected for them.
struct ToMjdCase {
    int day, month, year;
    double hour;
    double mjd;
    const char* what;
};

TEST(DateToMjd, KnownDates) {
    // 5 October 1582 gives -100850, ten days before the -100840 of 15 October, because dates in
    // the gap are read with Gregorian rules. MJD 0 is the midnight starting 17 November 1858.
    const ToMjdCase cases[] = {
        {4, 10, 1582, 0, -100841, "last Julian day"},
        {15, 10, 1582, 0, -100840, "first Gregorian day, adjacent to 4 October"},
        {5, 10, 1582, 0, -100850, "dates of the gap count as Gregorian"},
        {17, 11, 1858, 0, 0, "epoch"},
        {1, 1, 2000, 12, 51544.5, "J2000"},
        {15, 10, 1582, 6.5, -100839.72916666667, "fractional hour"},
        {1, 1, 0, 0, -678943, "year 0"},
        {1, 1, 1, 0, -678577, "year 0 has 366 days"},
        {1, 1, -4712, 12, -2400000.5, "Julian Date 0"},
        // Before March -4716 the Julian term must round down, or the count jumps by a day.
        {1, 1, -4716, 0, -2401462, "continuous count before March -4716"},
        {28, 2, -4716, 0, -2401404, "continuous count before March -4716"},
        {29, 2, -4716, 0, -2401403, "leap day -4716"},
        {1, 3, -4716, 0, -2401402, "March -4716"},
        {1, 1, -4717, 0, -2401827, "year -4717 (365 days)"},
        {1, 1, -4720, 0, -2402923, "year -4720"},
        {1, 13, 1999, 0, 51544, "month 13 runs on into the next year"},
        {0, 1, 2000, 0, 51543, "day 0 is the day before"},
        {1, 1, 2000, 36, 51545.5, "hours past 24 run on"},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, which the fractional-hour value
    // needs.
    for (const ToMjdCase& c : cases) {
        EXPECT_DOUBLE_EQ(dateToMjd(c.day, c.month, c.year, c.hour), c.mjd)
            << c.day << "." << c.month << "." << c.year << " h" << c.hour << ": " << c.what;
    }
}

// ad is the expected return: 1 for astronomical years 0 and later, 0 for negative ones.
struct FromMjdCase {
    double mjd;
    int day, month, year, hour, ad;
    const char* what;
};

TEST(MjdToDate, KnownValues) {
    // 0.0001 day is 8.64 s, inside the 18-second tolerance, so 51543.9999 reads as the next
    // midnight. 0.000209 day is 18.06 s, just outside it, so 51543.999791 stays in hour 23.
    const FromMjdCase cases[] = {
        {0, 17, 11, 1858, 0, 1, "epoch"},
        {51544.5, 1, 1, 2000, 12, 1, "J2000"},
        {-100841, 4, 10, 1582, 0, 1, "last Julian day"},
        {-100840, 15, 10, 1582, 0, 1, "first Gregorian day"},
        {-100850, 25, 9, 1582, 0, 1, "value of 5 October 1582 read back in the Julian calendar"},
        {51543.99, 31, 12, 1999, 23, 1, "14 minutes before midnight"},
        {51543.9999, 1, 1, 2000, 0, 1, "9 seconds before midnight carries into the next day"},
        {51543.999791, 31, 12, 1999, 23, 1, "just outside the 18-second tolerance"},
        {51543.25 - 0.0002, 31, 12, 1999, 6, 1, "within the tolerance of a whole hour"},
        {-678943, 1, 1, 0, 0, 1, "year 0 is AD here"},
        {-678944, 31, 12, 1, 0, 0, "astronomical -1 comes back as 1 with result 0"},
        {-2400000.5, 1, 1, 4712, 12, 0, "Julian Date 0"},
        // Values below Julian Date -0.5 round down to their own day.
        {-2400001.5, 31, 12, 4713, 12, 0, "Julian Date -1"},
        {-2400001.0, 1, 1, 4712, 0, 0, "Julian Date -0.5"},
        {-2400001.0 - 1e-9, 1, 1, 4712, 0, 0, "tolerance carries into the next day"},
        {-2401403, 29, 2, 4716, 0, 0, "leap day -4716"},
        {-2401462, 1, 1, 4716, 0, 0, "1 January -4716"},
        {-2401463, 31, 12, 4717, 0, 0, "no impossible date below -2401402"},
        {-2401441.5, 21, 1, 4716, 12, 0, "noon before -4716 March"},
        {-4053000.25, 2, 5, 9238, 18, 0, "far back: 18 h, not negative"},
    };
    for (const FromMjdCase& c : cases) {
        // Outputs start at -99, so one the call leaves unwritten fails.
        int day = -99, month = -99, year = -99, hour = -99;
        const int ad = mjdToDate(c.mjd, day, month, year, hour);
        EXPECT_EQ(day, c.day) << c.mjd << ": " << c.what;
        EXPECT_EQ(month, c.month) << c.mjd << ": " << c.what;
        EXPECT_EQ(year, c.year) << c.mjd << ": " << c.what;
        EXPECT_EQ(hour, c.hour) << c.mjd << ": " << c.what;
        EXPECT_EQ(ad, c.ad) << c.mjd << ": " << c.what;
    }
}

}  // namespace
