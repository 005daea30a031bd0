// The coordinate arithmetic of the show and the layout. Positions and sizes
// come from the application and may be anything in the int range, so they are
// added and subtracted in 64 bits, where no sum of a few of them can overflow,
// and turned back into an int, saturated, wherever one is needed (a drawing
// call, a record's field): an absurd size clips instead of wrapping around.
//
//   const TAVIX_COORD right = TAVIX_COORD(x) + width - 1;   // no overflow
//   draw_line(x, y, right, y, col);                          // saturated here
#pragma once

#include <algorithm>
#include <compare>
#include <concepts>

#include "platform/text.h"

struct TAVIX_COORD {
    long long v = 0;
    constexpr TAVIX_COORD() = default;
    constexpr explicit TAVIX_COORD(long long value) : v(value) {}
    operator int() const { return int_from_wide(v); }
};

template <class T>
concept TavixCoordOperand = std::same_as<T, TAVIX_COORD> || std::integral<T>;
template <class A, class B>
concept TavixCoordOperands = TavixCoordOperand<A> && TavixCoordOperand<B> &&
    (std::same_as<A, TAVIX_COORD> || std::same_as<B, TAVIX_COORD>);

constexpr long long tavix_wide(TAVIX_COORD c) { return c.v; }
constexpr long long tavix_wide(std::integral auto i) { return static_cast<long long>(i); }

// Exact matches, so they are chosen over the built-in int operators.
template <class A, class B>
requires TavixCoordOperands<A, B>
constexpr TAVIX_COORD operator+(A a, B b) { return TAVIX_COORD(tavix_wide(a) + tavix_wide(b)); }
template <class A, class B>
requires TavixCoordOperands<A, B>
constexpr TAVIX_COORD operator-(A a, B b) { return TAVIX_COORD(tavix_wide(a) - tavix_wide(b)); }
template <class A, class B>
requires TavixCoordOperands<A, B>
constexpr TAVIX_COORD operator*(A a, B b) { return TAVIX_COORD(tavix_wide(a) * tavix_wide(b)); }
template <class A, class B>
requires TavixCoordOperands<A, B>
constexpr TAVIX_COORD operator/(A a, B b) { return TAVIX_COORD(tavix_wide(a) / tavix_wide(b)); }
template <class A, class B>
requires TavixCoordOperands<A, B>
constexpr std::strong_ordering operator<=>(A a, B b) { return tavix_wide(a) <=> tavix_wide(b); }
template <class A, class B>
requires TavixCoordOperands<A, B>
constexpr bool operator==(A a, B b) { return tavix_wide(a) == tavix_wide(b); }
constexpr TAVIX_COORD& operator+=(TAVIX_COORD& a, TavixCoordOperand auto b) { return a = a + b; }
constexpr TAVIX_COORD& operator-=(TAVIX_COORD& a, TavixCoordOperand auto b) { return a = a - b; }

template <class A, class B>
requires TavixCoordOperands<A, B>
constexpr TAVIX_COORD tavix_max(A a, B b) { return TAVIX_COORD(std::max(tavix_wide(a), tavix_wide(b))); }
