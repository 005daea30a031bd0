#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Sets the locale variables for one test and puts the old values back.
class LocaleEnv : public testing::Test {
protected:
    void SetUp() override {
        headless_clear_query_overrides();
        platform_set_glext_hook(nullptr);   // the headless backend installs one
        for (const char* v : kVars) {
            const char* old = std::getenv(v);
            saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(v);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
            else unsetenv(kVars[i]);
        }
        headless_clear_query_overrides();
        platform_set_glext_hook(nullptr);
    }
    static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnv, KeysAreCaseBlindAndUnknownKeysHaveNoData) {
    EXPECT_EQ(query_platform(""), "LINUX");
    EXPECT_EQ(query_platform("no_such_key"), "NO_DATA");
    EXPECT_EQ(query_platform("TIMEX"), "NO_DATA");
    EXPECT_EQ(query_platform("GLEXT:GL_ARB_multitexture"), "0");  // no driver asked
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(query_platform("locale"), "fr");
    EXPECT_EQ(query_platform("LoCaLe"), "fr");
}

TEST_F(LocaleEnv, LocaleIsTheTwoLetterLanguageOfTheFirstVariableSet) {
    struct Case { const char* lc_all; const char* lc_messages; const char* lang; const char* want; };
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
        for (int i = 0; i < 3; ++i) {
            if (vals[i]) setenv(kVars[i], vals[i], 1);
            else unsetenv(kVars[i]);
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
    const int month = std::stoi(t.substr(5, 2)), day = std::stoi(t.substr(8, 2));
    EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31) << t;
    EXPECT_LE(std::stoi(t.substr(11, 2)), 23) << t;
}

TEST_F(LocaleEnv, HeadlessOverridesAndTheirRemoval) {
    setenv("LANG", "de_DE.UTF-8", 1);
    headless::set_platform_name("GP2X");
    headless::set_time("1999-12-31 23:59:59");
    headless::set_locale("it");
    EXPECT_EQ(query_platform(""), "GP2X");
    EXPECT_EQ(query_platform("TIME"), "1999-12-31 23:59:59");
    EXPECT_EQ(query_platform("LOCALE"), "it");
    headless::set_time("");
    EXPECT_EQ(query_platform("TIME"), "");  // an empty override stays empty
    headless_clear_query_overrides();
    EXPECT_EQ(query_platform(""), "LINUX");
    EXPECT_EQ(query_platform("LOCALE"), "de");
    EXPECT_NE(query_platform("TIME"), "");
}

TEST_F(LocaleEnv, GlextAsksTheBackendWithTheNameAsGiven) {
    platform_set_glext_hook([](const std::string& name) { return name == "GL_ARB_texture_rectangle"; });
    EXPECT_EQ(query_platform("GLEXT:GL_ARB_texture_rectangle"), "1");
    EXPECT_EQ(query_platform("glext:GL_ARB_texture_rectangle"), "1");
    EXPECT_EQ(query_platform("GLEXT:gl_arb_texture_rectangle"), "0");
    EXPECT_EQ(query_platform("GLEXT:"), "0");
}

}  // namespace
