/*
 * Checks the answers of query_platform. The empty key gives the platform's name and unknown keys
 * give "NO_DATA". LOCALE gives a two-letter language, either from LC_ALL, LC_MESSAGES and LANG or
 * from the system, depending on kFacts.locale_from_env. TIME gives local time in fixed fields, and
 * GLEXT: asks the backend's gl_offers. The LocaleEnv fixture clears the query overrides and the
 * three variables, installs a copy of the headless backend, and restores all of these afterwards,
 * so no test sees another's settings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "support/platform_facts.h"

namespace {

using platform_facts::kFacts;

// Sets the locale variables for one test and puts the old values back.
class LocaleEnv : public testing::Test {
protected:
    void SetUp() override {
        headless_clear_query_overrides();
        // A backend whose driver was not asked: the headless one offers everything.
        backend_ = backend::kHeadless;
        backend_.gl_offers = nullptr;
        backend::use(backend_);
        // saved_[i] belongs to kVars[i]. nullopt records an unset variable, which differs from an
        // empty one, so TearDown can unset it again.
        for (const char* v : kVars) {
            const char* old = std::getenv(v);
            saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
            platform_facts::set_env(v, nullptr);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < saved_.size(); ++i) {
            platform_facts::set_env(kVars[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        }
        headless_clear_query_overrides();
        // backend_ is a member and goes away with the fixture, so the stock headless backend is
        // put back.
        backend::use(backend::kHeadless);
    }
    // The order is the order of precedence, and the tests index their own value arrays by it.
    static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
    backend::Backend backend_{};
};

TEST_F(LocaleEnv, KeysAreCaseBlindAndUnknownKeysHaveNoData) {
    EXPECT_EQ(query_platform(""), kFacts.name);
    EXPECT_EQ(query_platform("no_such_key"), "NO_DATA");
    // "TIMEX" shows that a key must match whole, not merely begin with a known key. GLEXT gives
    // "0" because gl_offers was cleared in SetUp.
    EXPECT_EQ(query_platform("TIMEX"), "NO_DATA");
    EXPECT_EQ(query_platform("GLEXT:GL_ARB_multitexture"), "0");  // no driver asked
    EXPECT_EQ(query_platform("locale"), query_platform("LoCaLe"));
    EXPECT_EQ(query_platform("locale").size(), 2u);
}

// Run with CORVANE_EXPECT_LOCALE set by a test that starts the suite under a
// given user locale (the Windows build under Wine with a German one).
TEST_F(LocaleEnv, TheUsersLanguageComesFromTheSystem) {
    const char* want = std::getenv("CORVANE_EXPECT_LOCALE");
    if (!want || !*want) GTEST_SKIP() << "no user locale given (CORVANE_EXPECT_LOCALE)";
    // Where the environment decides, this fixture has just cleared it.
    if (!kFacts.locale_from_env) GTEST_SKIP() << "the language follows LC_ALL, LC_MESSAGES and LANG here";
    EXPECT_EQ(query_platform("LOCALE"), want);
}

TEST(LocaleName, TheLanguageIsTheFirstTwoLettersOfTheSystemsName) {
    // Only the first two letters count, in lower case ("DE_de" gives "de"). "C", "POSIX", the
    // three-letter "fil", a path and the empty name all fall back to "us".
    const struct { const char* name; const char* want; } cases[] = {
        {"de-DE", "de"}, {"fr-FR", "fr"}, {"zh-Hant-TW", "zh"}, {"", "us"},        // Windows
        {"de_DE.UTF-8", "de"}, {"DE_de", "de"}, {"it", "it"}, {"es_ES@euro", "es"},  // POSIX
        {"C", "us"}, {"POSIX", "us"}, {"C.UTF-8", "us"}, {"fil_PH.UTF-8", "us"}, {"../../etc", "us"},
    };
    for (const auto& c : cases) EXPECT_EQ(language_of_locale(c.name), c.want) << c.name;
}

TEST_F(LocaleEnv, LocaleIsTheTwoLetterLanguageOfTheFirstVariableSet) {
    if (kFacts.locale_from_env) GTEST_SKIP() << kFacts.locale_from_env;
    struct Case { const char* lc_all; const char* lc_messages; const char* lang; const char* want; };
    // Precedence is LC_ALL, then LC_MESSAGES, then LANG, and an empty value is skipped. A "C" in
    // LC_ALL still decides, giving "us" although LANG names German.
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, "DE_de", "de"},
        {nullptr, nullptr, "it", "it"},
        {nullptr, nullptr, "es_ES@euro", "es"},
        {nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", "fr"},
        {"en_GB.UTF-8", "fr_FR", "de_DE", "en"},
        {"", "", "de_AT", "de"},          // empty counts as unset
        {"C", nullptr, "de_DE.UTF-8", "us"},  // C decides, and tells nothing
        {nullptr, nullptr, "POSIX", "us"},
        {nullptr, nullptr, "C.UTF-8", "us"},
        {nullptr, nullptr, "fil_PH.UTF-8", "us"},
        {nullptr, nullptr, "../../etc", "us"},
        {nullptr, nullptr, nullptr, "us"},
    };
    for (const auto& c : cases) {
        const char* vals[] = {c.lc_all, c.lc_messages, c.lang};
        // All three variables are set on every round, with nullptr unsetting, so no case inherits
        // values from the one before it.
        for (int i = 0; i < 3; ++i) {
            platform_facts::set_env(kVars[i], vals[i]);
        }
        EXPECT_EQ(query_platform("LOCALE"), c.want)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST_F(LocaleEnv, TimeIsLocalTimeInFixedFields) {
    const std::string t = query_platform("time");
    // Shape "dddd-dd-dd dd:dd:dd", each field zero-padded.
    const std::string shape = "dddd-dd-dd dd:dd:dd";
    ASSERT_EQ(t.size(), shape.size()) << t;
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == 'd') EXPECT_TRUE(t[i] >= '0' && t[i] <= '9') << t;
        else EXPECT_EQ(t[i], shape[i]) << t;
    }
    // The offsets 5, 8 and 11 are the month, day and hour fields of the shape. Only ranges are
    // checked because the clock is real.
    const int month = std::stoi(t.substr(5, 2)), day = std::stoi(t.substr(8, 2));
    EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31) << t;
    EXPECT_LE(std::stoi(t.substr(11, 2)), 23) << t;
}

// LANG is set so that the locale override can be seen to win over it, and after the overrides are
// cleared, LANG decides again.
TEST_F(LocaleEnv, HeadlessOverridesAndTheirRemoval) {
    platform_facts::set_env("LANG", "de_DE.UTF-8");
    headless::set_platform_name("GP2X");
    headless::set_time("1999-12-31 23:59:59");
    headless::set_locale("it");
    EXPECT_EQ(query_platform(""), "GP2X");
    EXPECT_EQ(query_platform("TIME"), "1999-12-31 23:59:59");
    EXPECT_EQ(query_platform("LOCALE"), "it");
    headless::set_time("");
    EXPECT_EQ(query_platform("TIME"), "");  // an empty override stays empty
    headless_clear_query_overrides();
    EXPECT_EQ(query_platform(""), kFacts.name);
    if (!kFacts.locale_from_env) {
        EXPECT_EQ(query_platform("LOCALE"), "de");
    }
    EXPECT_NE(query_platform("TIME"), "");
}

TEST_F(LocaleEnv, GlextAsksTheBackendWithTheNameAsGiven) {
    backend_.gl_offers = [](const std::string& name) { return name == "GL_ARB_texture_rectangle"; };
    // The "GLEXT:" prefix matches in any case, but the extension name goes to gl_offers unchanged.
    // The lowercase name is therefore not offered, and an empty name gives "0".
    EXPECT_EQ(query_platform("GLEXT:GL_ARB_texture_rectangle"), "1");
    EXPECT_EQ(query_platform("glext:GL_ARB_texture_rectangle"), "1");
    EXPECT_EQ(query_platform("GLEXT:gl_arb_texture_rectangle"), "0");
    EXPECT_EQ(query_platform("GLEXT:"), "0");
}

}  // namespace
