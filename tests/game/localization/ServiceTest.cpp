/*
 * Checks how LocalizationService builds its provider from the device locale and from two JSON
 * tables under the asset directory, and how it keeps a shared instance. The environment, the asset
 * directory and that instance belong to the whole process, so scope objects and Reset calls keep
 * one test from leaking into the next. Damaged tables are written into a temporary directory one
 * step at a time, each step getting past the previous error to reach the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "Localization/LocalizationService.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"

using namespace Localization;

namespace {

// Sets the locale variables for one test and puts the old ones back.
class LocaleScope {
public:
    // Clears all three variables and then sets only LANG. LC_ALL and LC_MESSAGES take precedence
    // over LANG, so a value left from the machine running the tests could override the case.
    explicit LocaleScope(const char* lcAll) {
        for (const char* v : kVars) {
            const char* old = std::getenv(v);
            // The value is copied because the pointer from getenv may not survive the unsetenv
            // below. An empty optional records that the variable was not set, which differs from
            // being set to an empty value.
            saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(v);
        }
        setenv("LANG", lcAll, 1);
    }
    ~LocaleScope() {
        for (size_t i = 0; i < 3; ++i) {
            if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
            else unsetenv(kVars[i]);
        }
    }

private:
    static constexpr const char* kVars[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// The previous directory is not remembered, so these scopes cannot be nested.
class AssetDirScope {
public:
    explicit AssetDirScope(const std::string& dir) { engine::Resources::SetAssetDir(dir); }
    ~AssetDirScope() { engine::Resources::SetAssetDir(""); }
};

void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // service reads it. An existing file is replaced.
    std::ofstream(p) << text;
}

std::string ErrorOfCreate() {
    try {
        LocalizationService::Create(ELanguage::English);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(LocalizationService, DeviceLocaleResolvesThroughTheShippedTables) {
    struct Case {
        const char* locale;
        ELanguage expected;
    } cases[] = {
        {"uk_UA.UTF-8", ELanguage::Ukrainian},  {"ru_RU.UTF-8", ELanguage::Russian},
        {"be_BY.UTF-8", ELanguage::Russian},    {"da_DK.UTF-8", ELanguage::Swedish},
        {"pt_BR.UTF-8", ELanguage::Portuguese}, {"tr_TR.UTF-8", ELanguage::Turkish},
        {"ja_JP.UTF-8", ELanguage::English},    {"xx_YY.UTF-8", ELanguage::English},
        {"C", ELanguage::English},
    };
    // The tables send Belarusian to Russian and Danish to Swedish, while Japanese, an unknown code
    // and "C" end at English. The scope must stay alive while Create reads the locale.
    for (auto c : cases) {
        LocaleScope locale(c.locale);
        auto provider = LocalizationService::Create();
        EXPECT_EQ(provider->CurrentLanguage(), c.expected) << c.locale;
    }
}

TEST(LocalizationService, InstanceIsCreatedOnceUntilReset) {
    // Drops an instance that an earlier test may have left; the last Reset leaves none behind.
    LocalizationService::Reset();
    auto a = LocalizationService::Instance();
    EXPECT_EQ(LocalizationService::Instance(), a);
    LocalizationService::Reset();
    EXPECT_NE(LocalizationService::Instance(), a);
    LocalizationService::Reset();
}

TEST(LocalizationService, MissingOrDamagedTablesAreReported) {
    // Declared before the asset scope, so the asset directory is switched back before the
    // temporary directory object is destroyed.
    testsupport::TempDir dir;
    AssetDirScope assets(dir.Path().string());
    EXPECT_EQ(ErrorOfCreate(),
              "[LocalizationService] You must create 'Localization/LocalizationData' int resources");

    Write(dir / "Localization/LocalizationData.json", R"({"languages": ["English"], "keys": []})");
    EXPECT_EQ(ErrorOfCreate(),
              "[LocalizationService] You must create 'Localization/LanguageGroups' int resources");

    Write(dir / "Localization/LanguageGroups.json", R"({"groups": [)");
    EXPECT_NE(ErrorOfCreate().find("'Localization/LanguageGroups' is damaged"), std::string::npos);

    // The groups are repaired before the data is damaged, so the error can only come from the data
    // table. It must also pass on the offending name.
    Write(dir / "Localization/LanguageGroups.json", R"({"groups": []})");
    Write(dir / "Localization/LocalizationData.json", R"({"languages": ["Elvish"]})");
    auto error = ErrorOfCreate();
    EXPECT_NE(error.find("'Localization/LocalizationData' is damaged"), std::string::npos) << error;
    EXPECT_NE(error.find("Elvish"), std::string::npos) << error;

    Write(dir / "Localization/LocalizationData.json", R"({"languages": ["English"], "keys": []})");
    EXPECT_EQ(ErrorOfCreate(), "no error");
}
