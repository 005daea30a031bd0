#include "calendar/calendar.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

CalendarDebugSink g_debug_sink = nullptr;

// Double -> int, rounding toward zero; out-of-range values saturate and NaN gives 0, so no
// argument can reach an undefined conversion.
int to_int_sat(double x) {
    if (x >= 2147483647.0) return INT_MAX;
    if (x <= -2147483648.0) return INT_MIN;
    return (x == x) ? static_cast<int>(x) : 0;  // x != x only for NaN
}

int to_int_sat(std::int64_t x) {
    if (x > INT_MAX) return INT_MAX;
    if (x < INT_MIN) return INT_MIN;
    return static_cast<int>(x);
}

// Day numbers are clamped to this magnitude before the 64-bit integer steps: far beyond any
// calendar use, yet small enough that no step can overflow and doubles still hold them exactly.
constexpr double kDayLimit = 1e15;

std::int64_t to_day_number(double x) {
    if (x > kDayLimit) return static_cast<std::int64_t>(kDayLimit);
    if (x < -kDayLimit) return -static_cast<std::int64_t>(kDayLimit);
    return (x == x) ? static_cast<std::int64_t>(x) : 0;
}

std::int64_t floor_i64(double x) { return to_day_number(std::floor(x)); }

// Integer division rounding down; the counts must run on without a jump across zero.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The calendar switch: Thursday 4 October 1582 (Julian) was followed by Friday 15 October 1582
// (Gregorian), by the papal bull Inter gravissimas.
constexpr std::int64_t kGregorianStartJdn = 2299161;       // Julian Day Number of 15 October 1582
constexpr double kLastJulianDateCode = 15821004.1;         // year * 10000 + month * 100 + day of 4 October 1582
constexpr std::int64_t kGregorianStartMonthCode = 588829;  // (month + 12 * year) * 31 + day of 15 October 1582

// MJD 0 is 17 November 1858, 00:00 = JD 2400000.5 (the Smithsonian satellite-tracking epoch).
constexpr double kMjdToJd = 2400000.5;
// The day counts' offsets for dates counted from March (February ends the shifted year): the MJD
// one of Montenbruck and Pfleger, Astronomy on the Personal Computer (MJD = 365 * year - 679004
// + leap days + month days + day), and the JD one of Meeus, Astronomical Algorithms, ch. 7
// (1720994.5 there, taken at noon here).
constexpr double kMjdYearOffset = 679004.0;
constexpr double kJdnMarchEpoch = 1720995.0;

// The arithmetic of Meeus, Astronomical Algorithms, ch. 7: mean lengths of the Julian year, the
// Gregorian century and the month counted from March (30.6001, not 30.6, so that whole months
// never round down).
constexpr double kJulianYearDays = 365.25;
constexpr double kGregorianCenturyDays = 36524.25;
constexpr double kMonthDays = 30.6001;
// 1 March 400 (Gregorian), 00:00, less a quarter day: where the count of dropped leap days starts.
constexpr double kCenturyEpoch = 1867216.25;

struct CivilDate {
    std::int64_t day, month, year;  // year astronomical
};

// Civil date of the Julian Day Number `jdn` (the day whose noon has that JD): Julian calendar
// below 15 October 1582, Gregorian from it. Both converters use it; each one's own conventions
// (the MJD's day start at midnight, the JD's lack of a year 0) are its caller's.
CivilDate civil_from_jdn(std::int64_t jdn) {
    std::int64_t c;
    if (jdn < kGregorianStartJdn) {
        c = jdn + 1524;
    } else {
        // The leap days the Gregorian calendar dropped since its epoch.
        const std::int64_t b = floor_i64((static_cast<double>(jdn) - kCenturyEpoch) / kGregorianCenturyDays);
        c = (b - floor_div(b, 4)) + jdn + 1525;
    }
    const std::int64_t d = floor_i64((static_cast<double>(c) - 122.1) / kJulianYearDays);
    const std::int64_t e = 365 * d + floor_div(d, 4);
    const std::int64_t f = floor_i64(static_cast<double>(c - e) / kMonthDays);
    CivilDate out;
    out.day = (c - e) - floor_i64(kMonthDays * static_cast<double>(f));
    out.month = f - 1 - 12 * floor_div(f, 14);
    out.year = d - floor_div(out.month + 7, 10) - 4715;
    return out;
}

// Keeps a day fraction usable when the argument was NaN, infinite or past the clamp.
double sane_fraction(double frac) { return (frac >= 0.0 && frac <= 1.0) ? frac : 0.0; }

void write_debug_here(double x) {
    if (g_debug_sink == nullptr) return;
    // "%.10g" without depending on the C locale's decimal point.
    char buf[64];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 10);
    std::string line = "Here : ";
    if (r.ec == std::errc()) line.append(buf, r.ptr);
    line += '\n';
    g_debug_sink(line);
}

// JD text of `units` (0.00001 day each): six decimals, the last always 0, right-aligned to 16
// characters (a longer text is kept whole). Written from the integer, so it is exact at any size.
std::string jd_text(std::int64_t units) {
    const bool neg = units < 0;
    std::uint64_t v = static_cast<std::uint64_t>(units);
    if (neg) v = 0 - v;
    char buf[40];
    char* const end = buf + sizeof buf;
    char* p = end;
    *--p = '0';
    for (int k = 0; k < 5; ++k, v /= 10) *--p = static_cast<char>('0' + v % 10);
    *--p = '.';
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (neg) *--p = '-';
    while (end - p < 16) *--p = ' ';
    return std::string(p, end);
}

}  // namespace

void calendar_set_debug_sink(CalendarDebugSink sink) { g_debug_sink = sink; }

double dateToMjd(int day, int month, int year, double hour) {
    // The calendar switch looks at the date as given, before January and February are shifted.
    const double a0 =
        (static_cast<double>(month) * 100.0 + static_cast<double>(year) * 10000.0) + static_cast<double>(day);
    std::int64_t m = month;
    std::int64_t y = year;
    if (m <= 2) {
        m += 12;
        y -= 1;
    }
    std::int64_t b;
    if (a0 > kLastJulianDateCode) {
        b = y / 400 - y / 100 + y / 4;
    } else {
        // Rounded down so the count does not jump where y + 4716 turns negative.
        b = floor_div(y + 4716, 4) - 1181;
    }
    const double a = 365.0 * static_cast<double>(y) - kMjdYearOffset;
    double mjd = static_cast<double>(b) + a;
    mjd += to_int_sat(kMonthDays * static_cast<double>(m + 1));
    mjd += day;
    mjd += hour / 24.0;
    return mjd;
}

int mjdToDate(double value, int& day, int& month, int& year, int& hour) {
    const double jd = value + kMjdToJd;
    // Rounded down, not toward zero: days before JD -0.5 must not borrow the next day's number.
    const double jd0 = std::floor(jd + 0.5);
    std::int64_t jdn = to_day_number(jd0);
    const double frac = sane_fraction((0.5 + jd) - jd0);
    int h = to_int_sat(frac * 24.0 + 0.005);
    if (h >= 24) {  // the tolerance reached midnight: that is hour 0 of the next day
        h = 0;
        ++jdn;
    }
    const CivilDate c = civil_from_jdn(jdn);
    day = to_int_sat(c.day);
    month = to_int_sat(c.month);
    hour = h;
    if (c.year < 0) {
        year = to_int_sat(-c.year);
        return 0;
    }
    year = to_int_sat(c.year);
    return 1;
}

std::string navyDateToJd_Str(int isBC, int y, int m, int d, int h, int mn, int s) {
    std::int64_t yy = y;
    if (isBC != 0) yy = 1 - yy;
    std::int64_t Y, M;
    if (m > 2) {
        Y = yy;
        M = std::int64_t{m} + 1;
    } else {
        Y = yy - 1;
        M = std::int64_t{m} + 13;
    }
    double N = std::floor(kJulianYearDays * static_cast<double>(Y)) + std::floor(kMonthDays * static_cast<double>(M)) +
               d + kJdnMarchEpoch;
    if ((std::int64_t{m} + 12 * yy) * 31 + d >= kGregorianStartMonthCode) {
        const int A = to_int_sat(std::floor(0.01 * static_cast<double>(Y)));
        N = N + ((2 - static_cast<double>(A)) + std::floor(0.25 * A));
    }
    const double noon_day = N;
    double F = h / 24.0 - 0.5;  // the JD day starts at noon
    if (F < 0) {
        F = F + 1;
        N = N - 1;
    }
    const double X = (N + (F + ((s / 60.0 + mn) / 60.0) / 24.0)) * 100000.0;
    write_debug_here(X);
    // X rounded to the nearest 0.00001 day with an exact half going down. Done on the exact
    // value (whole days, and seconds * 100000 / 86400 = seconds * 125 / 108) rather than on X,
    // whose last bits decide some halves either way.
    const std::int64_t seconds = std::int64_t{h} * 3600 + std::int64_t{mn} * 60 + s;
    const std::int64_t scaled = seconds * 125;
    std::int64_t part = floor_div(scaled, 108);
    if ((scaled - part * 108) * 2 > 108) ++part;
    // However F was folded, N + F is the date's noon-based day number, less half a day, plus
    // h / 24. For int arguments that day number stays below 1e12, so the units fit easily.
    const std::int64_t units = to_day_number(noon_day) * 100000 - 50000 + part;
    return jd_text(units);
}

int navyJdToDate(double jd, int& day, int& month, int& year, int& hour, int& mins, int& secs) {
    std::int64_t N = to_day_number(std::floor(jd));
    double Q = jd - static_cast<double>(N);
    if (!(Q >= 0.0 && Q < 1.0)) {
        // jd - floor(jd) can round up to 1 for tiny negative jd; anything else here comes from
        // NaN, infinities or values past the clamp.
        if (Q >= 1.0 && Q < 2.0) {
            Q -= 1.0;
            ++N;
        } else {
            Q = 0.0;
        }
    }
    // Move to the civil day (starting at midnight) before anything looks at the day number, so
    // the Gregorian test sees the civil day itself.
    double F = Q + 0.5;
    if (F >= 1) {
        F = F - 1;
        N = N + 1;
    }
    // One rounding to whole seconds, carried through minutes and hours into the next day.
    const double S = F * 86400.0;
    std::int64_t sec_of_day = floor_i64(S);
    if (S - static_cast<double>(sec_of_day) > 0.5) ++sec_of_day;
    if (sec_of_day >= 86400) {
        sec_of_day -= 86400;
        ++N;
    }
    const CivilDate c = civil_from_jdn(N);
    std::int64_t yr = c.year;
    if (yr <= 0) yr -= 1;  // no year 0: the year before 1 AD is 1 BC

    day = to_int_sat(c.day);
    month = to_int_sat(c.month);
    hour = static_cast<int>(sec_of_day / 3600);
    mins = static_cast<int>(sec_of_day / 60 % 60);
    secs = static_cast<int>(sec_of_day % 60);
    if (yr < 0) {
        year = to_int_sat(-yr);
        return 1;
    }
    year = to_int_sat(yr);
    return 0;
}
