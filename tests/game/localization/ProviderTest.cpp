/*
 * Checks how the provider chooses its language, announces it and looks up texts. Providers are
 * built from small tables made in the test, and the results are read from their getters, the
 * captured log and the LocalizationEvent streams. Those streams are reached through static calls
 * and shared by every provider and listener, so what a test sees depends on whether it subscribes
 * before or after a provider is built, and on how long that provider lives.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Localization/ILanguageChangeListener.h"
#include "Localization/Impls/LocalizationProvider.h"
#include "Localization/LocalizationEvent.h"
#include "support/LogLines.h"

using namespace Localization;

namespace {

// Keys may be left out, which is enough for tests that only look at the choice of language.
LocalizationData Table(std::vector<ELanguage> languages, std::vector<Key> keys = {}) {
    LocalizationData d;
    d.languages = std::move(languages);
    d.keys = std::move(keys);
    return d;
}

// Each group pairs the languages it lists with the one they read instead: {{L::Basque},
// L::Catalan} sends Basque to Catalan.
LanguageGroups Groups(std::initializer_list<LanguageGroup> groups) {
    LanguageGroups g;
    g.groups = groups;
    return g;
}

struct SubstitutionCase {
    const char* name;
    std::vector<ELanguage> available;
    ELanguage desire;
    LanguageGroups groups;
    ELanguage expected;
};

}  // namespace

// An offered language is returned as it is. Otherwise the first group listing it names a
// substitute, which is tried in the same way; running out of groups or going round in a circle
// gives English, even when English is not offered.
TEST(LocalizationProvider, FindSubstitution) {
    using L = ELanguage;
    // In the chain case Basque leads to Catalan, which is not offered, and Catalan to Spanish,
    // which is. In the cycle cases Czech and Slovak point at each other, so the search has to
    // notice this and stop.
    const SubstitutionCase cases[] = {
        {"offered as asked", {L::English, L::French}, L::French, LanguageGroups::Default(), L::French},
        {"Ukrainian reads Russian", {L::Russian, L::English}, L::Ukrainian, LanguageGroups::Default(), L::Russian},
        {"Dutch: German not offered and in no group", {L::English, L::French}, L::Dutch, LanguageGroups::Default(),
         L::English},
        {"no group: English", {L::English, L::Russian}, L::Thai, LanguageGroups::Default(), L::English},
        {"chain of two substitutions", {L::English, L::Spanish}, L::Basque,
         Groups({{{L::Basque}, L::Catalan}, {{L::Catalan}, L::Spanish}}), L::Spanish},
        {"first group listing it wins", {L::English, L::German, L::Swedish}, L::Danish,
         Groups({{{L::Danish}, L::Swedish}, {{L::Danish}, L::German}}), L::Swedish},
        {"cycle ends in English", {L::English, L::French}, L::Czech,
         Groups({{{L::Czech}, L::Slovak}, {{L::Slovak}, L::Czech}}), L::English},
        {"cycle without English offered still gives English", {L::French}, L::Czech,
         Groups({{{L::Czech}, L::Slovak}, {{L::Slovak}, L::Czech}}), L::English},
        {"English not offered at all", {L::Russian}, L::Thai, LanguageGroups::Default(), L::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalizationProvider::FindSubstitution(c.available, c.desire, c.groups), c.expected) << c.name;
}

// The constructor applies the same substitution to the device language. Dutch ends at German here
// because this table offers German; without it the case above falls to English.
TEST(LocalizationProvider, DeviceLanguageChoosesTheCurrentLanguage) {
    using L = ELanguage;
    struct Case {
        ELanguage device;
        ELanguage expected;
    } cases[] = {{L::Ukrainian, L::Russian}, {L::Unknown, L::English}, {L::German, L::German}, {L::Dutch, L::German}};
    for (auto c : cases) {
        LocalizationProvider p(Table({L::English, L::Russian, L::German}), LanguageGroups::Default(), c.device);
        EXPECT_EQ(p.CurrentLanguage(), c.expected) << LanguageName(c.device);
        EXPECT_EQ(p.AvailableLanguages().size(), 3u);
    }
}

TEST(LocalizationProvider, StartRaisesLanguageChangedUnlessAfrikaans) {
    int raised = 0;
    // Subscribed before any provider exists, because the event is raised during construction.
    auto sub = LocalizationEvent::OnLanguageChanged().Subscribe([&] { ++raised; });
    LocalizationProvider afrikaans(Table({ELanguage::Afrikaans}), {}, ELanguage::Afrikaans);
    EXPECT_EQ(raised, 0);
    LocalizationProvider english(Table({ELanguage::English}), {}, ELanguage::English);
    EXPECT_EQ(raised, 1);
}

TEST(LocalizationProvider, SetCurrentLanguageRaisesOnlyOnChange) {
    LocalizationProvider p(Table({ELanguage::English, ELanguage::Russian}), {}, ELanguage::English);
    std::vector<ILocalizationProvider*> seen;
    // Subscribed after construction, so the provider's own start is not among the calls seen.
    auto sub = LocalizationEvent::OnLanguageChanged().Subscribe([&](ILocalizationProvider* x) { seen.push_back(x); });
    p.SetCurrentLanguage(ELanguage::English);
    EXPECT_TRUE(seen.empty());
    p.SetCurrentLanguage(ELanguage::Russian);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], &p);
    EXPECT_EQ(p.CurrentLanguage(), ELanguage::Russian);
}

// The two forms of Find treat a missing key differently: the one returning a string gives back the
// key and logs a line, while the one returning a bool empties the output and logs nothing. A key
// that exists without text in the current language counts as found, with an empty text and no fall
// back to English.
TEST(LocalizationProvider, Find) {
    using L = ELanguage;
    std::vector<Key> keys = {
        {"text_pizza", {{L::English, "Pizza"}, {L::Russian, "Пицца"}}},
        {"text_only_en", {{L::English, "Only"}}},
        {"text_pizza", {{L::English, "Second"}}},  // a later duplicate never wins
        {"Text_Case", {{L::English, "Upper"}}},
    };
    LocalizationProvider p(Table({L::English, L::Russian}, keys), {}, L::Russian);
    testsupport::LogLines log;

    EXPECT_EQ(p.Find("text_pizza"), "Пицца");
    EXPECT_EQ(p.Find("text_only_en"), "");  // no text in this language
    EXPECT_TRUE(log.All().empty());

    EXPECT_EQ(p.Find("text_case"), "text_case");  // ordinal: case matters
    EXPECT_EQ(p.Find("missing"), "missing");
    // One line for each of the two failed lookups above.
    ASSERT_EQ(log.All().size(), 2u);
    EXPECT_TRUE(log.Contains("[LocalizationProvider]  Can't get translate \"missing\""));

    log.Clear();
    // Starts non-empty to show that a failed lookup overwrites the caller's string.
    std::string value = "stale";
    EXPECT_FALSE(p.Find("missing", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(p.Find("text_only_en", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(p.Find("text_pizza", value));
    EXPECT_EQ(value, "Пицца");
    EXPECT_TRUE(log.All().empty());

    // The text follows the current language at the time of the call, and the first "text_pizza"
    // entry still wins over "Second".
    p.SetCurrentLanguage(L::English);
    EXPECT_EQ(p.Find("text_pizza"), "Pizza");
}

// The listener is declared outside the inner block so that it outlives the provider, and the
// second announcement can show that destroying the provider ended its subscription.
TEST(LocalizationProvider, AnswersListenersThatAnnounceThemselves) {
    struct Listener : ILanguageChangeListener {
        std::vector<ILocalizationProvider*> calls;
        void OnLanguageChanged(ILocalizationProvider& p) override { calls.push_back(&p); }
    } listener;
    {
        LocalizationProvider p(Table({ELanguage::English}), {}, ELanguage::English);
        LocalizationEvent::OnLanguageChangeListenerAdded().OnNext(&listener);
        ASSERT_EQ(listener.calls.size(), 1u);
        EXPECT_EQ(listener.calls[0], &p);
    }
    // A provider that is gone no longer answers.
    LocalizationEvent::OnLanguageChangeListenerAdded().OnNext(&listener);
    EXPECT_EQ(listener.calls.size(), 1u);
}
