// System queries: platform name, local time, the user's language, graphics
// driver functions. The headless backend can override the first three.
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

std::optional<std::string> name_override, time_override, locale_override;
bool (*glext_hook)(const std::string&) = nullptr;

std::string upper_ascii(const std::string& t) {
    std::string r = t;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string local_time_text() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &tm)) return std::string();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4d-%.2d-%.2d %.2d:%.2d:%.2d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The language of the first locale variable that is set, as in "de_DE.UTF-8"
// -> "de". "C", "POSIX" and anything without a two-letter language in front
// tell nothing; the answer then is "us", which no caller translates.
std::string locale_code() {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* var : vars) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        const std::string s = v;
        size_t n = 0;
        while (n < s.size() && is_alpha(s[n])) ++n;
        const bool ends_language = n == s.size() || s[n] == '_' || s[n] == '.' || s[n] == '@' || s[n] == '-';
        if (n != 2 || !ends_language) return "us";
        std::string code = s.substr(0, 2);
        for (char& c : code)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return code;
    }
    return "us";
}

}  // namespace

void platform_set_glext_hook(bool (*hook)(const std::string& name)) { glext_hook = hook; }

void headless_clear_query_overrides() {
    name_override.reset();
    time_override.reset();
    locale_override.reset();
}

std::string query_platform(const std::string& key) {
    const std::string k = upper_ascii(key);
    if (k.empty()) return name_override ? *name_override : std::string("LINUX");
    if (k.rfind("GLEXT:", 0) == 0) return glext_hook && glext_hook(key.substr(6)) ? "1" : "0";
    if (k == "TIME") return time_override ? *time_override : local_time_text();
    if (k == "LOCALE") return locale_override ? *locale_override : locale_code();
    return "NO_DATA";
}

namespace headless {

void set_platform_name(const std::string& name) { name_override = name; }
void set_time(const std::string& time) { time_override = time; }
void set_locale(const std::string& code) { locale_override = code; }

}  // namespace headless
