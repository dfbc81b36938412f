// The event catalogue, the nested parameter map, the log line and what reaches the SDK and
// its JSON-lines file.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Tools/Analytic/AnalyticConstants.h"
#include "Tools/Analytic/AnalyticService.h"
#include "engine/analytics/AnalyticsSdk.h"
#include "engine/analytics/AnalyticsStartup.h"
#include "engine/analytics/JsonLinesReporter.h"
#include "engine/files/Files.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

using engine::analytics::AnalyticsSdk;
using engine::analytics::AnalyticsStartup;
using engine::analytics::ParamMap;
using Tools::Analytic::AnalyticConstants;
using Tools::Analytic::AnalyticService;
using Tools::Analytic::EventMessage;

namespace {

// One event as the reporter received it. The ordered JSON keeps the keys in the order they were
// set.
struct Reported {
    std::string name;
    nlohmann::ordered_json params;
};

// Stands in for a real reporter and stores each parameter map as JSON at once, so the record
// doesn't depend on how long the caller's map lives.
class RecordingReporter : public engine::analytics::IAnalyticsReporter {
public:
    std::vector<Reported> events;
    void Report(const std::string& name, const ParamMap& params) override { events.push_back({name, params.ToJson()}); }
};

class AnalyticsTest : public ::testing::Test {
protected:
    // The SDK's state is shared by the whole process. The reset comes first so that nothing left
    // by an earlier test remains when this test's reporter goes in.
    void SetUp() override {
        AnalyticsStartup::Reset();
        AnalyticsSdk::Activate(reporter);
    }
    void TearDown() override { AnalyticsStartup::Reset(); }

    // Shared with the SDK, so the test can read the events at any time and activate the same
    // reporter again after a reset.
    std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();
    AnalyticService service;
};

// Gives the same JSON type as Reported::params, so the two compare directly. Malformed text throws
// and fails the test.
nlohmann::ordered_json J(const char* text) { return nlohmann::ordered_json::parse(text); }

}  // namespace

// Each name but the last opens a map inside the previous one, and the last becomes a string: a, b,
// c gives a map under a in which b is "c". A single name has no value to hold, so it gets an empty
// map.
TEST(AnalyticParameters, NestOneLevelPerNameWithTheLastAsLeaf) {
    struct Case {
        std::vector<std::string> parameters;
        const char* json;
    };
    const Case cases[] = {
        {{}, "{}"},
        {{"splashscreen"}, R"({"splashscreen": {}})"},
        {{"main.menu", "play.click"}, R"({"main.menu": "play.click"})"},
        {{"a", "b", "c"}, R"({"a": {"b": "c"}})"},
        {{"a", "b", "c", "d"}, R"({"a": {"b": {"c": "d"}}})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnalyticService::BuildParameters(c.parameters).ToJson(), J(c.json)) << c.json;
}

// The first entry of a message is the event name and the rest are its parameters, outermost first.
// Numbers become plain decimal text, with 0 and negative values passed through unchanged.
TEST(AnalyticConstants, EventsOfTheCatalogue) {
    struct Case {
        EventMessage message;
        EventMessage expected;
    };
    const Case cases[] = {
        {AnalyticConstants::ImpressionSplash, {"funnel", "splashscreen"}},
        {AnalyticConstants::MainMenuPlay, {"funnel", "main.menu", "play.click"}},
        {AnalyticConstants::MainMenuSettings, {"funnel", "main.menu", "settings.click"}},
        {AnalyticConstants::ClickButtonPrivacyPolicy, {"funnel", "setting", "privacy.policy.click"}},
        {AnalyticConstants::ClickButtonTermsOfUse, {"funnel", "setting", "terms.of.use.click"}},
        {AnalyticConstants::ClickGame("game.pizza.click", "success"),
         {"funnel", "level.selector", "game.pizza.click", "success"}},
        {AnalyticConstants::StartTypeMiniGame("game.pizza"), {"funnel", "level.start.type", "game.pizza"}},
        {AnalyticConstants::StartMiniGame(12), {"funnel", "level.start.counter", "12"}},
        {AnalyticConstants::StartMiniGame(0), {"funnel", "level.start.counter", "0"}},
        {AnalyticConstants::FinishTypeMiniGame("game.cake"), {"funnel", "level.finish.type", "game.cake"}},
        {AnalyticConstants::FinishMiniGame(-3), {"funnel", "level.finish.counter", "-3"}},
        {AnalyticConstants::CrossPromo("Space Kids"), {"funnel", "main.menu", "crosspromo.click", "Space Kids"}},
        {AnalyticConstants::ActionOneOption("start.game.pizza", "finish.game"), {"funnel", "start.game.pizza", "finish.game"}},
        {AnalyticConstants::ActionTwoOption("start.game.cake", "choose.form", "heart"),
         {"funnel", "start.game.cake", "choose.form", "heart"}},
        {AnalyticConstants::ActionThreeOption("start.game.beverage", "banana", "watermelon", "take.ball.2"),
         {"funnel", "start.game.beverage", "banana", "watermelon", "take.ball.2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.message, c.expected) << c.expected.back();
}

// The log line joins all entries with dots, but entries contain dots themselves: "main.menu" and
// "play.click" can't be told apart in funnel.main.menu.play.click. Only the nested map keeps the
// borders between them, so both forms are checked.
TEST_F(AnalyticsTest, SendLogsTheDottedLineAndReportsTheNestedMap) {
    struct Case {
        EventMessage message;
        const char* logLine;
        const char* params;
    };
    const Case cases[] = {
        {AnalyticConstants::ImpressionSplash, "[AnalyticService] Analytic report: funnel.splashscreen",
         R"({"splashscreen": {}})"},
        {AnalyticConstants::MainMenuPlay, "[AnalyticService] Analytic report: funnel.main.menu.play.click",
         R"({"main.menu": "play.click"})"},
        {AnalyticConstants::ClickGame("game.pizza.click", "success"),
         "[AnalyticService] Analytic report: funnel.level.selector.game.pizza.click.success",
         R"({"level.selector": {"game.pizza.click": "success"}})"},
        {AnalyticConstants::StartMiniGame(12), "[AnalyticService] Analytic report: funnel.level.start.counter.12",
         R"({"level.start.counter": "12"})"},
        {AnalyticConstants::ActionThreeOption("start.game.beverage", "kiwi", "watermelon", "put.ball.on.dish.3"),
         "[AnalyticService] Analytic report: funnel.start.game.beverage.kiwi.watermelon.put.ball.on.dish.3",
         R"({"start.game.beverage": {"kiwi": {"watermelon": "put.ball.on.dish.3"}}})"},
    };
    for (const auto& c : cases) {
        // A new capture and an emptied event list for each case, so that the counts of one below
        // belong to this message alone.
        testsupport::LogLines log;
        reporter->events.clear();
        service.SendEventSafe(c.message);
        ASSERT_EQ(log.All().size(), 1u) << c.logLine;
        EXPECT_EQ(log.All()[0].text, c.logLine);
        ASSERT_EQ(reporter->events.size(), 1u);
        EXPECT_EQ(reporter->events[0].name, "funnel");
        EXPECT_EQ(reporter->events[0].params, J(c.params)) << c.logLine;
    }
}

// Without a first entry there is no event name to report, so the service logs an error and the
// reporter hears nothing.
TEST_F(AnalyticsTest, EmptyMessageIsRefusedWithoutReporting) {
    testsupport::LogLines log;
    service.SendEventSafe({});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[AnalyticService]"));
    EXPECT_TRUE(reporter->events.empty());
}

TEST_F(AnalyticsTest, EventsBeforeStartupAreHeldAndHandedOver) {
    // SetUp has already activated the SDK; this returns it to the state before startup, where
    // events are held.
    AnalyticsSdk::Reset();
    service.SendEventSafe(AnalyticConstants::ImpressionSplash);
    service.SendEventSafe(AnalyticConstants::MainMenuPlay);
    EXPECT_FALSE(AnalyticsSdk::IsActive());
    // Activation hands the held events to the reporter in the order they were sent.
    AnalyticsSdk::Activate(reporter);
    ASSERT_EQ(reporter->events.size(), 2u);
    EXPECT_EQ(reporter->events[0].params, J(R"({"splashscreen": {}})"));
    EXPECT_EQ(reporter->events[1].params, J(R"({"main.menu": "play.click"})"));

    // The hold is bounded: the oldest events go first.
    AnalyticsSdk::Reset();
    // The same reporter still holds the two events from the first half, which would spoil the
    // count below.
    reporter->events.clear();
    for (size_t i = 0; i < AnalyticsSdk::kMaxHeldEvents + 5; ++i)
        service.SendEventSafe(AnalyticConstants::StartMiniGame(static_cast<int>(i)));
    AnalyticsSdk::Activate(reporter);
    ASSERT_EQ(reporter->events.size(), AnalyticsSdk::kMaxHeldEvents);
    // Five events too many were sent, so counters 0 to 4 were pushed out and 5 is now the oldest.
    EXPECT_EQ(reporter->events.front().params, J(R"({"level.start.counter": "5"})"));
}

TEST_F(AnalyticsTest, StartupWritesOneJsonLinePerEventInTheDataDirectory) {
    testsupport::TempDir dir;
    // Removes the recording reporter from SetUp, so that Instantiate performs a real startup with
    // the file reporter.
    AnalyticsStartup::Reset();
    AnalyticsStartup::Instantiate("Android", dir.Path());
    service.SendEventSafe(AnalyticConstants::ImpressionSplash);
    service.SendEventSafe(AnalyticConstants::ClickGame("game.pizza.click", "success"));
    {
        testsupport::LogLines log;
        // The second call must change nothing except for its warning: the event sent afterwards
        // still lands in the first directory's file, as its third line.
        AnalyticsStartup::Instantiate("Android", dir.Path() / "elsewhere");  // once only
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[AnalyticsStartup]"));
    }
    service.SendEventSafe(AnalyticConstants::StartMiniGame(1));

    // The file is read while the SDK is still active, so each line has to be on disk as soon as
    // its event was sent, not only at shutdown.
    auto text = engine::Files::ReadText(dir / AnalyticsStartup::kFileName);
    ASSERT_TRUE(text.Ok()) << text.error;
    EXPECT_EQ(text.value,
              "{\"event\":\"funnel\",\"params\":{\"splashscreen\":{}}}\n"
              "{\"event\":\"funnel\",\"params\":{\"level.selector\":{\"game.pizza.click\":\"success\"}}}\n"
              "{\"event\":\"funnel\",\"params\":{\"level.start.counter\":\"1\"}}\n");
}

// The byte 0xff is never valid in UTF-8, and nlohmann's default dump throws on it, so the reporter
// has to handle it. The line break inside the value must come out escaped, because one event is
// one line.
TEST(JsonLinesReporter, QuotesAndOddBytesStayOneValidLine) {
    ParamMap params;
    params.Set("name", "say \"hi\"\nbye \xff");
    const std::string line = engine::analytics::JsonLinesReporter::Line("funnel", params);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    auto parsed = nlohmann::json::parse(line);
    // The first 13 characters are everything before the odd byte: 4 for "say ", 4 for the quoted
    // hi, 1 for the line break and 4 for "bye ". What replaces the byte is left open.
    EXPECT_EQ(parsed["params"]["name"].get<std::string>().substr(0, 13), "say \"hi\"\nbye ");
}

TEST(JsonLinesReporter, UnwritableFileIsLoggedOnceAndTheGameGoesOn) {
    testsupport::TempDir dir;
    ASSERT_TRUE(engine::Files::WriteText(dir / "blocker", "a file, not a directory").Ok());
    engine::analytics::JsonLinesReporter reporter(dir / "blocker" / "analytics.jsonl");
    // Capturing starts after the reporter is built, so the one error counted comes from the three
    // Report calls, which must not throw either.
    testsupport::LogLines log;
    for (int i = 0; i < 3; ++i) reporter.Report("funnel", {});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The match is exact and case-sensitive: "iphone" and an empty name fall back to "Android" like
// any other platform.
TEST(AnalyticsStartup, IPhoneOnlyForTheIPhonePlatform) {
    EXPECT_EQ(AnalyticsStartup::StartupObjectFor("iPhone"), "iPhone");
    for (const char* p : {"Android", "Linux", "", "iphone"}) EXPECT_EQ(AnalyticsStartup::StartupObjectFor(p), "Android") << p;
}

// SetMap returns the nested map to fill in, and calling it again for the same key starts over with
// an empty one, so "c" is lost. Size counts the top level only: a and b.
TEST(ParamMap, SettingAKeyAgainReplacesIt) {
    ParamMap m;
    m.Set("a", "1");
    m.SetMap("b").Set("c", "2");
    m.Set("a", "3");
    m.SetMap("b");
    EXPECT_EQ(m.Size(), 2u);
    ASSERT_NE(m.FindString("a"), nullptr);
    EXPECT_EQ(*m.FindString("a"), "3");
    ASSERT_NE(m.FindMap("b"), nullptr);
    EXPECT_TRUE(m.FindMap("b")->Empty());
    // Looking up a key as the wrong kind gives null instead of a conversion, the same as for a key
    // that isn't there.
    EXPECT_EQ(m.FindMap("a"), nullptr);
    EXPECT_EQ(m.FindString("b"), nullptr);
}
