// Latin-1 texts to and from UTF-8 and UTF-16, the encodings in which the
// window systems hand text over (typed text and the clipboard).
#include <string>
#include <string_view>

#include "platform/internal.h"

std::string latin1_from_utf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        unsigned cp = 0;
        int extra = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1Fu;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0Fu;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07u;
            extra = 3;
        } else {
            ++i;  // a stray continuation byte or no UTF-8 lead at all
            continue;
        }
        size_t j = i + 1;
        bool whole = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
                whole = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3Fu);
        }
        if (!whole) {
            // A cut-off sequence: only its lead is dropped, so the byte that
            // broke it is read afresh.
            ++i;
            continue;
        }
        i = j;
        // Only one- and two-byte forms can hold a Latin-1 character; a longer
        // or overlong form of one is not UTF-8 and is dropped like any
        // character beyond Latin-1.
        if (extra == 0 || (extra == 1 && cp >= 0x80 && cp <= 0xFF)) out.push_back(static_cast<char>(cp));
    }
    return out;
}

std::string utf8_from_latin1(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size() * 2);
    for (const char ch : latin1) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string latin1_from_utf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    // A surrogate pair stands for a character beyond U+FFFF: both halves lie
    // above 0xFF and go with it.
    for (const char16_t unit : utf16)
        if (unit <= 0xFF) out.push_back(static_cast<char>(unit));
    return out;
}

std::u16string utf16_from_latin1(std::string_view latin1) {
    std::u16string out;
    out.reserve(latin1.size());
    for (const char ch : latin1) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(ch)));
    return out;
}
