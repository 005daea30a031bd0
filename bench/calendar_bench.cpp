/*
 * Benchmarks the four calendar conversions. Each benchmark varies its argument from one iteration
 * to the next, so the same input is not repeated.
 */
#include "calendar/calendar.h"

#include <benchmark/benchmark.h>

namespace {

void BM_dateToMjd(benchmark::State& state) {
    int day = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dateToMjd(day, 7, 1987, 13.5));
        // Cycles through days 1..28, which are valid in July.
        day = day % 28 + 1;
    }
}
BENCHMARK(BM_dateToMjd);

void BM_mjdToDate(benchmark::State& state) {
    double value = 51544.5;
    int day, month, year, hour;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mjdToDate(value, day, month, year, hour));
        benchmark::DoNotOptimize(day);
        // Steps of 0.37 day move both the hour and the date.
        value += 0.37;
    }
}
BENCHMARK(BM_mjdToDate);

void BM_navyDateToJd_Str(benchmark::State& state) {
    int sec = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(navyDateToJd_Str(0, 2012, 5, 24, 18, 30, sec));
        // Seconds cycle through 0..59, so the rounding of the fifth decimal varies.
        sec = (sec + 1) % 60;
    }
}
BENCHMARK(BM_navyDateToJd_Str);

void BM_navyJdToDate(benchmark::State& state) {
    double jd = 2456072.27101;
    int day, month, year, hour, mins, secs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(navyJdToDate(jd, day, month, year, hour, mins, secs));
        benchmark::DoNotOptimize(secs);
        jd += 0.37;
    }
}
BENCHMARK(BM_navyJdToDate);

}  // namespace
