// The four calendar routines with arbitrary doubles and ints (every bit
// pattern: NaN, infinities, denormals, INT_MIN ...), checking what they promise
// for any argument, and for valid dates that each pair gives the date back.
//
// Input: raw bytes. Every input makes one call of each routine with raw values,
// then one round trip of each pair with the values folded into valid dates.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "calendar/calendar.h"
#include "fuzz/fuzz_input.h"

namespace {

// Proleptic Julian calendar up to 4 October 1582, Gregorian from 15 October 1582.
bool gregorian(int y, int m, int d) { return y > 1582 || (y == 1582 && (m > 10 || (m == 10 && d >= 15))); }
int month_length(int y, int m, bool greg) {
    static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m != 2) return kLengths[m - 1];
    const int r4 = ((y % 4) + 4) % 4, r100 = ((y % 100) + 100) % 100, r400 = ((y % 400) + 400) % 400;
    const bool leap = greg ? (r4 == 0 && (r100 != 0 || r400 == 0)) : r4 == 0;
    return leap ? 29 : 28;
}

// Folds arbitrary ints into a valid astronomical date (not in the 1582 gap).
void fold_date(int& y, int& m, int& d, int range) {
    y = static_cast<int>(static_cast<long long>(y) % range);
    m = static_cast<int>((static_cast<unsigned>(m) % 12) + 1);
    d = static_cast<int>((static_cast<unsigned>(d) % 31) + 1);
    d = std::min(d, month_length(y, m, gregorian(y, m, d)));
    if (y == 1582 && m == 10 && d > 4 && d < 15) d = 4;
}

void raw_calls(fuzz::Reader& in) {
    {
        const double v = in.raw<double>();
        int day = -99, month = -99, year = -99, hour = -99;
        const int ad = mjdToDate(v, day, month, year, hour);
        FUZZ_CHECK(ad == 0 || ad == 1, "mjdToDate(%.17g) returned %d", v, ad);
        FUZZ_CHECK(year >= 0 && hour >= 0 && hour <= 23, "mjdToDate(%.17g) gave year %d hour %d", v, year, hour);
        if (std::fabs(v) < 1e9) {
            FUZZ_CHECK(month >= 1 && month <= 12 && day >= 1 && day <= 31, "mjdToDate(%.17g) gave %d.%d.", v, day,
                       month);
        }
    }
    {
        const double jd = in.raw<double>();
        int day = -99, month = -99, year = -99, hour = -99, mins = -99, secs = -99;
        const int bc = navyJdToDate(jd, day, month, year, hour, mins, secs);
        FUZZ_CHECK(bc == 0 || bc == 1, "navyJdToDate(%.17g) returned %d", jd, bc);
        FUZZ_CHECK(year >= 1 && hour >= 0 && hour <= 23 && mins >= 0 && mins <= 59 && secs >= 0 && secs <= 59,
                   "navyJdToDate(%.17g) gave year %d %d:%d:%d", jd, year, hour, mins, secs);
        if (std::fabs(jd) < 1e9) {
            FUZZ_CHECK(month >= 1 && month <= 12 && day >= 1 && day <= 31, "navyJdToDate(%.17g) gave %d.%d.", jd,
                       day, month);
        }
    }
    {
        const int d = in.raw<int>(), m = in.raw<int>(), y = in.raw<int>();
        const double h = in.raw<double>();
        (void)dateToMjd(d, m, y, h);
    }
    {
        const int bc = in.raw<int>(), y = in.raw<int>(), m = in.raw<int>(), d = in.raw<int>();
        const int h = in.raw<int>(), mn = in.raw<int>(), s = in.raw<int>();
        const std::string t = navyDateToJd_Str(bc, y, m, d, h, mn, s);
        FUZZ_CHECK(t.size() >= 16, "navyDateToJd_Str gave '%s'", t.c_str());
    }
}

void round_trips(fuzz::Reader& in) {
    {
        int y = in.raw<int>(), m = in.raw<int>(), d = in.raw<int>();
        fold_date(y, m, d, 1000000);
        const int h = in.byte() % 24;
        const double v = dateToMjd(d, m, y, h);
        int day, month, year, hour;
        const int ad = mjdToDate(v, day, month, year, hour);
        const int astro = ad ? year : -year;
        FUZZ_CHECK(day == d && month == m && astro == y && hour == h,
                   "%d.%d.%d %dh -> MJD %.17g -> %d.%d.%d%s %dh", d, m, y, h, v, day, month, year, ad ? "" : " BC",
                   hour);
    }
    {
        int y = in.raw<int>(), m = in.raw<int>(), d = in.raw<int>();
        fold_date(y, m, d, 1000000);
        const int h = in.byte() % 24, mn = in.byte() % 60, s = in.byte() % 60;
        // Years BC are written as such (1 BC is astronomical 0); no year 0.
        const int isBC = y <= 0 ? 1 : 0;
        const int shown = isBC ? 1 - y : y;
        const std::string t = navyDateToJd_Str(isBC, shown, m, d, h, mn, s);
        char* end = nullptr;
        const double jd = std::strtod(t.c_str(), &end);
        FUZZ_CHECK(end != t.c_str() && *end == '\0', "navyDateToJd_Str gave '%s'", t.c_str());
        int day, month, year, hour, mins, secs;
        const int bc = navyJdToDate(jd, day, month, year, hour, mins, secs);
        FUZZ_CHECK(day == d && month == m && year == shown && bc == isBC && hour == h && mins == mn && secs == s,
                   "%d.%d.%d%s %d:%d:%d -> '%s' -> %d.%d.%d%s %d:%d:%d", d, m, shown, isBC ? " BC" : "", h, mn, s,
                   t.c_str(), day, month, year, bc ? " BC" : "", hour, mins, secs);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Reader in(data, size);
    raw_calls(in);
    round_trips(in);
    return 0;
}
