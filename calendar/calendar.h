#pragma once

#include <string>

// Calendar date <-> Modified Julian Date (MJD) and Julian Date (JD).
//
// Both pairs use the Julian calendar up to 4 October 1582 and the Gregorian calendar from
// 15 October 1582 on. They keep no state and report no errors: every combination of arguments
// gives a result, and no argument (infinities, NaN, INT_MIN/INT_MAX fields) leads to undefined
// behaviour. Arguments whose day number leaves the 32-bit range give unspecified values.

// MJD (days since 17 November 1858, 00:00) of the date at `hour` (fraction allowed, divided by
// 24). `year` is astronomical (0 is 1 BC, -1 is 2 BC). Dates after 4 October 1582 count as
// Gregorian, so 5..14 October 1582 are Gregorian dates here; callers refuse those themselves.
double dateToMjd(int day, int month, int year, double hour);

// Date and whole hour (0..23) of the MJD `value`. A time within 18 seconds before a whole hour
// reads as that hour (carrying into the next day at midnight). Returns 1 for astronomical years
// 0 and later (AD, year written as is) and 0 for negative ones (BC, `year` written without sign).
int mjdToDate(double value, int& day, int& month, int& year, int& hour);

// JD of the date and time as text: rounded to 5 decimals (an exact half goes down), written with
// 6 decimals right-aligned in at least 16 characters, e.g. "  2451545.000000". With isBC == 0 `y`
// is a year AD (0 or less taken as astronomical); otherwise `y` is a year BC (1 is 1 BC).
// Writes one line "Here : <JD * 100000>\n" to the debug sink, if one is set.
std::string navyDateToJd_Str(int isBC, int y, int m, int d, int h, int mn, int s);

// Date and time (hour 0..23, mins 0..59, secs 0..59, rounded to the nearest second, an exact half
// going down) of the JD `jd`. `year` is always 1 or more; returns 1 for BC and 0 for AD.
int navyJdToDate(double jd, int& day, int& month, int& year, int& hour, int& mins, int& secs);

// Receives each diagnostic line, line feed included. Default: none, nothing is written.
using CalendarDebugSink = void (*)(const std::string&);
void calendar_set_debug_sink(CalendarDebugSink sink);
