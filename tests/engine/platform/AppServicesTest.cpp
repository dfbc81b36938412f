/*
 * Checks language detection, the data directory, the platform name and link opening of
 * AppServices, largely through tables of inputs and expected results. AppServices keeps its data
 * directory and URL opener between calls, so tests that set them reset them at the end.
 * Environment variables are changed through ScopedEnv, which undoes the change when it goes out of
 * scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "engine/files/Files.h"
#include "engine/platform/AppServices.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

using engine::AppServices;
using testsupport::LogLines;
using testsupport::TempDir;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // Only the first call for a name saves the old value. Setting LANG to "de" and then "fr" still
    // restores what was there before "de". Passing nullopt removes the variable.
    void Set(const char* name, std::optional<std::string> value) {
        if (!saved_.count(name)) {
            // Copied into a string at once, because a later setenv or unsetenv may invalidate the
            // pointer.
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        for (auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    // nullopt means the variable did not exist, which differs from an empty value: the first is
    // unset again, the second is set to "".
    std::map<std::string, std::optional<std::string>> saved_;
};

// The language is the part before "_", "-", "." or "@", in lower case. It must be two or three
// letters, so "fil" passes while "x", "12", "e1" and "toolong" fall back to "en".
TEST(AppServices, LanguageFromLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "ru"}, {"pt_BR", "pt"},     {"de", "de"},           {"EN_us", "en"},
        {"fr_FR@euro", "fr"},  {"zh-Hans", "zh"},   {"fil_PH.UTF-8", "fil"}, {"es.UTF-8", "es"},
        {"C", "en"},           {"POSIX", "en"},     {"C.UTF-8", "en"},      {"", "en"},
        {"x", "en"},           {"12_34", "en"},     {"toolong_XX", "en"},   {"e1_GB", "en"},
    };
    for (auto& [locale, language] : cases) EXPECT_EQ(AppServices::LanguageFromLocale(locale), language) << locale;
}

TEST(AppServices, SystemLanguageTakesTheFirstNonEmptyLocaleVariable) {
    struct Case {
        std::optional<std::string> lcAll, lcMessages, lang;
        const char* expected;
    } cases[] = {
        {"de_DE.UTF-8", "ru_RU", "fr_FR", "de"},
        {std::nullopt, "ru_RU", "fr_FR", "ru"},
        {"", "", "fr_FR", "fr"},  // empty counts as unset
        {std::nullopt, std::nullopt, "pt_BR.UTF-8", "pt"},
        {"C", "ru_RU", "fr_FR", "en"},  // an explicit C locale decides, it does not fall through
        {std::nullopt, std::nullopt, std::nullopt, "en"},
    };
    for (auto& c : cases) {
        // Created inside the loop so that each row starts from the original environment.
        ScopedEnv env;
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(AppServices::SystemLanguage(), c.expected)
            << c.lcAll.value_or("-") << " / " << c.lcMessages.value_or("-") << " / " << c.lang.value_or("-");
    }
}

TEST(AppServices, DataDirectoryOverrideIsCreated) {
    TempDir dir;
    // Neither "deep" nor "data" has been made here, so both levels have to be created.
    AppServices::SetDataDirectory(dir / "deep/data");
    EXPECT_EQ(AppServices::DataDirectory(), dir / "deep/data");
    EXPECT_TRUE(engine::Files::IsDirectory(dir / "deep/data"));
    AppServices::SetDataDirectory({});
}

// HOME is set in each row, but counts only when XDG_DATA_HOME is missing or not an absolute path.
TEST(AppServices, DefaultDataDirectoryFollowsXdgThenHome) {
    TempDir dir;
    struct Case {
        std::optional<std::string> xdg;
        std::filesystem::path expected;
    } cases[] = {
        {(dir / "xdg").string(), dir / "xdg/little-dishes"},
        {"relative/xdg", dir / "home/.local/share/little-dishes"},  // relative XDG_DATA_HOME is ignored
        {std::nullopt, dir / "home/.local/share/little-dishes"},
    };
    for (auto& c : cases) {
        ScopedEnv env;
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", (dir / "home").string());
        // The directory is remembered once resolved; without this reset the second row would get
        // the first row's path.
        AppServices::SetDataDirectory({});  // forget the resolved one
        EXPECT_EQ(AppServices::DataDirectory(), c.expected) << c.xdg.value_or("-");
        EXPECT_TRUE(engine::Files::IsDirectory(c.expected));
    }
    AppServices::SetDataDirectory({});
}

// Android defines __linux__ as well, so it has to be excluded by name. Elsewhere any non-empty
// name will do.
TEST(AppServices, PlatformName) {
#if defined(__linux__) && !defined(__ANDROID__)
    EXPECT_EQ(AppServices::Platform(), "Linux");
#else
    EXPECT_FALSE(AppServices::Platform().empty());
#endif
}

TEST(AppServices, OnlyHttpAndHttpsLinksReachTheBrowser) {
    std::vector<std::string> opened;
    // Stands in for the browser and records what it is given, so the test opens nothing.
    AppServices::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The scheme matches in any letter case and needs "//" and a host after it. Spaces, control
    // characters and backslashes are refused. The row with a NUL gives its length, 22 (20
    // characters, the NUL and "x"), because a plain literal would end at the NUL.
    struct Case {
        std::string url;
        bool opens;
    } cases[] = {
        {"https://example.com/terms", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Privacy?lang=ru#top", true},
        {"hTtP://127.0.0.1:8080/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:parents@example.com", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"ftp://example.com/file", false},
        {"example.com", false},
        {"https:example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\nSet-Cookie: x", false},
        {"https://example.com/\tx", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com\\@evil.com", false},
        {" https://example.com", false},
        {"", false},
    };
    for (auto& c : cases) {
        opened.clear();
        // A fresh log for each row, so the count below covers this link alone.
        LogLines log;
        const bool result = AppServices::OpenUrl(c.url);
        EXPECT_EQ(result, c.opens) << c.url;
        if (c.opens) {
            EXPECT_EQ(opened, std::vector<std::string>{c.url});
            EXPECT_TRUE(log.All().empty());
        } else {
            EXPECT_TRUE(opened.empty()) << c.url;
            // ASSERT, not EXPECT, because the next line reads the first entry.
            ASSERT_EQ(log.All().size(), 1u) << c.url;
            const std::string& line = log.All()[0].text;
            // rfind with position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(line.rfind("[AppServices] Refused to open link: ", 0), 0u) << line;
            // The log line stays one line, whatever the link held.
            for (char ch : line) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20) << c.url;
        }
    }
    // The opener refers to the local list, so it must not stay installed after the test.
    AppServices::SetUrlOpener(nullptr);
}

// The link itself is acceptable here, so the false can only be the opener's own result passed on.
TEST(AppServices, BrowserFailureIsReportedAsFailure) {
    AppServices::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(AppServices::OpenUrl("https://example.com"));
    AppServices::SetUrlOpener(nullptr);
}

}  // namespace
