// What the platform's own units share beyond the backend contract: the headless
// backend's query overrides, the recorded error code, locale names and text
// conversions. Not for the toolkit or the program.
#pragma once

#include <string>
#include <string_view>

// Drops every override made by headless::set_platform_name, set_time and
// set_locale: the queries answer from the system again.
void headless_clear_query_overrides();

// The code end_program exits with (0 until set_error_code records another).
int platform_error_code();

// The two-letter language code of a locale name as the system gives it
// ("de_DE.UTF-8" or "de-DE" -> "de"); "us" when the name tells none.
std::string language_of_locale(const std::string& name);

// Latin-1 from UTF-8: characters beyond Latin-1 and malformed, overlong or cut-off
// sequences are dropped; everything else, control characters included, is kept.
std::string latin1_from_utf8(std::string_view utf8);
// UTF-8 of a Latin-1 text, byte for byte.
std::string utf8_from_latin1(std::string_view latin1);
// The same for UTF-16, whose code units up to 0xFF are the Latin-1 characters.
std::string latin1_from_utf16(std::u16string_view utf16);
std::u16string utf16_from_latin1(std::string_view latin1);
