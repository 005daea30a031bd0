// Texts and numbers. Everything here works on bytes and the "C" conventions
// only (std::to_chars / std::from_chars), so the user's locale never changes a
// decimal point, and no input can make an operation throw or overflow.
#include "platform/text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

// -1, 0, 1: all bytes compared as unsigned values, a zero byte included; a
// text sorts before every longer text that begins with it.
int compare_bytes(const std::string& a, const std::string& b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    if (n > 0) {
        const int c = std::memcmp(a.data(), b.data(), n);  // memcmp compares unsigned bytes
        if (c != 0) return c < 0 ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

size_t skip_space(const std::string& t) {
    size_t i = 0;
    while (i < t.size() && is_space(t[i])) ++i;
    return i;
}

}  // namespace

bool string_eq(const std::string& a, const std::string& b) { return a == b; }
bool string_eq_literal(const std::string& a, const std::string& b) { return compare_bytes(a, b) == 0; }
bool string_lt(const std::string& a, const std::string& b) { return compare_bytes(a, b) < 0; }
bool string_gt(const std::string& a, const std::string& b) { return compare_bytes(a, b) > 0; }

std::string string_substring(const std::string& t, int start, int count) {
    if (start < 0 || static_cast<size_t>(start) >= t.size()) return std::string();
    const size_t rest = t.size() - static_cast<size_t>(start);
    const size_t n = count < 0 ? rest : (static_cast<size_t>(count) < rest ? static_cast<size_t>(count) : rest);
    return t.substr(static_cast<size_t>(start), n);
}

int string_find_literal(const std::string& t, const std::string& what, int start) {
    // A negative start searches from the beginning.
    const size_t from = start < 0 ? 0 : static_cast<size_t>(start);
    if (from >= t.size()) return -1;
    const size_t p = t.find(what, from);
    if (p == std::string::npos || p > static_cast<size_t>(INT_MAX)) return -1;
    return static_cast<int>(p);
}

int string_split(const std::string& t, List<std::string>& parts, const std::string& delimiters, int mode) {
    (void)mode;
    parts.reset_size(0);
    size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && delimiters.find(t[i]) != std::string::npos) ++i;
        const size_t begin = i;
        while (i < t.size() && delimiters.find(t[i]) == std::string::npos) ++i;
        if (i > begin) parts.append(t.substr(begin, i - begin));
    }
    return parts.size();
}

std::string string_lower(const std::string& t) {
    std::string r = t;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string string_from_char_code(int code) {
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code & 0xFF)));
}

bool latin1_printable(unsigned char c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0); }

int string_char_code(const std::string& t, int pos) {
    if (pos < 0 || static_cast<size_t>(pos) >= t.size()) return 0;
    return static_cast<unsigned char>(t[static_cast<size_t>(pos)]);
}

std::string string_from_int(long long v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string string_from_double(double v) {
    // A zero that came out negative is still zero to the reader.
    if (v == 0.0) v = 0.0;
    // Like "%.10g": trailing zeros and a bare point dropped, exponent form
    // below 1e-4 and from 1e10 on; "nan", "inf" and "-inf" for the non-finite.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10);
    return std::string(buf, r.ptr);
}

int string_to_int(const std::string& t) {
    size_t i = skip_space(t);
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    // Accumulate as a negative number so INT_MIN fits; saturate on overflow.
    long long acc = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : static_cast<long long>(INT_MAX);
    for (; i < t.size() && is_digit(t[i]); ++i) {
        acc = acc * 10 + (t[i] - '0');
        if (acc > limit) {
            acc = limit;
            // Keep consuming digits: the result stays saturated.
        }
    }
    return static_cast<int>(negative ? -acc : acc);
}

double string_to_double(const std::string& t) {
    size_t i = skip_space(t);
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    const size_t begin = i;
    const size_t int_begin = i;
    while (i < t.size() && is_digit(t[i])) ++i;
    const size_t int_end = i;
    size_t frac_begin = i, frac_end = i;
    if (i < t.size() && t[i] == '.') {
        ++i;
        frac_begin = i;
        while (i < t.size() && is_digit(t[i])) ++i;
        frac_end = i;
    }
    if (int_end == int_begin && frac_end == frac_begin) return 0.0;  // no digit: no number
    size_t end = i;
    // The exponent counts only when at least one digit follows "e" and its sign.
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        bool exp_negative = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            exp_negative = t[j] == '-';
            ++j;
        }
        if (j < t.size() && is_digit(t[j])) {
            for (; j < t.size() && is_digit(t[j]); ++j)
                if (exponent < 1000000000) exponent = exponent * 10 + (t[j] - '0');
            if (exp_negative) exponent = -exponent;
            end = j;
        }
    }

    double value = 0.0;
    const auto r = std::from_chars(t.data() + begin, t.data() + end, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Decide overflow or underflow from the position of the first non-zero
        // digit: a value that far up saturates at the largest finite number,
        // one that far down is zero.
        long long magnitude = 0;
        bool found = false;
        for (size_t k = int_begin; k < int_end && !found; ++k)
            if (t[k] != '0') {
                magnitude = static_cast<long long>(int_end - k);
                found = true;
            }
        for (size_t k = frac_begin; k < frac_end && !found; ++k)
            if (t[k] != '0') {
                magnitude = -static_cast<long long>(k - frac_begin);
                found = true;
            }
        value = found && magnitude + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (r.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

std::string format_fixed(double width, double decimals, double value) {
    // Bounds keep a hostile width or precision from asking for huge buffers.
    int w = int_from_double(width);
    int d = int_from_double(decimals);
    if (d < 0) d = 0;
    if (d > 100) d = 100;
    if (w > 4096) w = 4096;
    if (value == 0.0) value = 0.0;
    char buf[512];  // 309 integer digits + sign + point + 100 decimals fit
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, d);
    std::string s = r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
    if (w > 0 && s.size() < static_cast<size_t>(w)) s.insert(0, static_cast<size_t>(w) - s.size(), ' ');
    return s;
}

int int_from_double(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);  // in range now: truncates toward zero
}

int int_from_wide(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int int_mod(int a, int b) {
    if (b == 0 || b == -1) return 0;  // -1 also keeps INT_MIN % -1 from overflowing
    return a % b;
}

int max_int(int a, int b) { return a > b ? a : b; }
int min_int(int a, int b) { return a < b ? a : b; }
double max_double(double a, double b) { return a > b ? a : b; }
double min_double(double a, double b) { return a < b ? a : b; }
int max_int_double(int a, double b) { return max_int(a, int_from_double(b)); }
int min_int_double(int a, double b) { return min_int(a, int_from_double(b)); }

double sin_degrees(double angle) {
    // Reducing first keeps large angles accurate.
    const double reduced = std::fmod(angle, 360.0);
    return std::sin(reduced * (3.14159265358979323846 / 180.0));
}
