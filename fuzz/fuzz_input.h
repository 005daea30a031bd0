// The byte reader and the check shared by the fuzz harnesses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// A broken promise is a finding: print it and abort, which libFuzzer reports
// as a crash with the input that caused it (and the replay run fails).
#define FUZZ_CHECK(cond, ...)                                                    \
    do {                                                                         \
        if (!(cond)) {                                                           \
            std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s:%d)\n  ", #cond, __FILE__, __LINE__); \
            std::fprintf(stderr, __VA_ARGS__);                                   \
            std::fprintf(stderr, "\n");                                          \
            std::abort();                                                        \
        }                                                                        \
    } while (0)

namespace fuzz {

// Reads the input front to back; past the end every read gives zeros, so any
// input, however short, is a complete script.
struct Reader {
    const uint8_t* p;
    size_t n;
    size_t at = 0;

    Reader(const uint8_t* data, size_t size) : p(data), n(size) {}
    bool done() const { return at >= n; }
    uint8_t byte() { return at < n ? p[at++] : 0; }
    template <class T>
    T raw() {
        T v{};
        unsigned char b[sizeof(T)] = {};
        for (size_t i = 0; i < sizeof(T); ++i) b[i] = byte();
        std::memcpy(&v, b, sizeof(T));
        return v;
    }
    // Up to max bytes, the length taken from the input.
    std::string bytes(size_t max) {
        const size_t len = byte() % (max + 1);
        std::string s;
        for (size_t i = 0; i < len && !done(); ++i) s.push_back(static_cast<char>(byte()));
        return s;
    }
    // A field of a text line: bytes up to the next tab or line end. "\n", "\t",
    // "\\" and "\xHH" stand for the byte they name, so any byte can be written.
    std::string field() {
        std::string s;
        while (at < n && p[at] != '\t' && p[at] != '\n') {
            char c = static_cast<char>(p[at++]);
            if (c == '\\' && at < n) {
                const char e = static_cast<char>(p[at++]);
                if (e == 'n') c = '\n';
                else if (e == 't') c = '\t';
                else if (e == 'x' && at + 1 < n) {
                    auto hex = [](char h) { return h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10; };
                    c = static_cast<char>(((hex(static_cast<char>(p[at])) & 15) << 4) | (hex(static_cast<char>(p[at + 1])) & 15));
                    at += 2;
                } else c = e;
            }
            s.push_back(c);
        }
        if (at < n && p[at] == '\t') ++at;
        return s;
    }
    // Skips the rest of the current line and its line end.
    void next_line() {
        while (at < n && p[at] != '\n') ++at;
        if (at < n) ++at;
    }
    bool at_line_end() const { return at >= n || p[at] == '\n'; }
};

}  // namespace fuzz
