// Texts and numbers. Texts are byte strings (Latin-1 in this system), held by
// value. Every operation here is locale-independent and never throws.
#pragma once

#include <string>

#include "platform/list.h"

// Comparison. string_eq: same length and bytes. The order compares all bytes as
// unsigned values; a text sorts before every longer text that begins with it.
bool string_eq(const std::string& a, const std::string& b);
bool string_eq_literal(const std::string& a, const std::string& b);
bool string_lt(const std::string& a, const std::string& b);
bool string_gt(const std::string& a, const std::string& b);

// 0-based; count < 0: to the end; clipped; "" when start < 0 or start >= length.
std::string string_substring(const std::string& t, int start, int count);
// First position of `what` at or after start; -1 when none or start >= length.
int string_find_literal(const std::string& t, const std::string& what, int start);
// Refills parts with the non-empty pieces between any of the delimiter bytes;
// returns their count. `mode` is accepted for the callers' sake (they pass 1).
int string_split(const std::string& t, List<std::string>& parts, const std::string& delimiters, int mode);
std::string string_lower(const std::string& t);  // A-Z to a-z only
std::string string_from_char_code(int code);     // one byte (code & 0xFF)
// Whether a Latin-1 byte is a character that can be shown and typed: none of
// the control bytes 0x00..0x1F, 0x7F and 0x80..0x9F. What the window takes as
// typing and what a text field takes from any source both follow it.
bool latin1_printable(unsigned char c);
int string_char_code(const std::string& t, int pos);  // byte at pos as 0..255, 0 outside

// Numbers as text.
std::string string_from_int(long long v);  // decimal, "-" before negatives
// At most 10 significant digits, no point for whole values (1.0 -> "1"),
// exponent form for very large or small magnitudes.
std::string string_from_double(double v);
// The leading number after white space ("." as decimal point), 0 when none.
// string_to_int saturates at the int range; string_to_double reads an optional
// exponent but no hex, inf or nan.
int string_to_int(const std::string& t);
double string_to_double(const std::string& t);
// Fixed point with `decimals` decimals, right-aligned with blanks in at least
// `width` characters (both truncated).
std::string format_fixed(double width, double decimals, double value);

// A number turned into an integer: truncated toward zero, saturated at the int
// range, NaN gives 0. Every double-to-int conversion in the system goes through it.
int int_from_double(double v);
// A 64-bit sum of ints back into an int, saturated at the int range.
int int_from_wide(long long v);

int int_mod(int a, int b);  // sign of a; 0 when b == 0
int max_int(int a, int b);
int min_int(int a, int b);
double max_double(double a, double b);
double min_double(double a, double b);
int max_int_double(int a, double b);  // b truncated first
int min_int_double(int a, double b);
double sin_degrees(double angle);
