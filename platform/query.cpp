// System queries: platform name, local time, the user's language, graphics
// driver functions. The headless backend can override the first three.
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/os.h"
#include "platform/platform.h"

namespace {

#ifdef _WIN32
constexpr const char* kPlatformName = "WIN32";
#else
constexpr const char* kPlatformName = "LINUX";
#endif

std::optional<std::string> name_override, time_override, locale_override;

std::string upper_ascii(const std::string& t) {
    std::string r = t;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// "de_DE.UTF-8", "de-DE" and "zh-Hant-TW" name their language in the first two
// letters. "C", "POSIX", "" and anything without a two-letter language in
// front tell nothing; the answer then is "us", which no caller translates.
std::string language_of_locale(const std::string& name) {
    size_t n = 0;
    while (n < name.size() && is_alpha(name[n])) ++n;
    const bool ends_language = n == name.size() || name[n] == '_' || name[n] == '.' || name[n] == '@' || name[n] == '-';
    if (n != 2 || !ends_language) return "us";
    std::string code = name.substr(0, 2);
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return code;
}

void headless_clear_query_overrides() {
    name_override.reset();
    time_override.reset();
    locale_override.reset();
}

std::string query_platform(const std::string& key) {
    const std::string k = upper_ascii(key);
    if (k.empty()) return name_override ? *name_override : std::string(kPlatformName);
    if (k.rfind("GLEXT:", 0) == 0) {
        const auto offers = backend::current().gl_offers;
        return offers && offers(key.substr(6)) ? "1" : "0";
    }
    if (k == "TIME") return time_override ? *time_override : os::local_time_text();
    if (k == "LOCALE") return locale_override ? *locale_override : language_of_locale(os::user_locale_name());
    return "NO_DATA";
}

namespace headless {

void set_platform_name(const std::string& name) { name_override = name; }
void set_time(const std::string& time) { time_override = time; }
void set_locale(const std::string& code) { locale_override = code; }

}  // namespace headless
