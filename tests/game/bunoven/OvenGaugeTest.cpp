// The gauge's moments fire once each, in rising order, however far one update moves the
// needle, and a new bake arms them again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGames/General/Oven/OvenGauge.h"

namespace {

using MiniGames::General::OvenGauge;

// Feeds needle values to an OvenGauge and checks which moments call back, and in what order. Each
// table row is a run of updates with the callbacks it should produce; a separate test covers
// Reset, including one made from inside a callback.
struct GaugeCase {
    const char* name;
    std::vector<float> values;
    std::vector<std::string> fired;
};

class Gauge : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(Gauge, FiresEachThresholdOnceInOrder) {
    OvenGauge gauge;
    std::vector<std::string> fired;
    // Added out of order, so the rising order expected below cannot come from the order of
    // registration.
    gauge.AddThreshold(0.69f, [&] { fired.push_back("0.69"); });
    gauge.AddThreshold(1.0f, [&] { fired.push_back("1"); });
    gauge.AddThreshold(0.33f, [&] { fired.push_back("0.33"); });
    for (float v : GetParam().values) gauge.Update(v);
    EXPECT_EQ(fired, GetParam().fired);
}

// Landing exactly on a threshold counts as crossing it. Falling back does not arm it again: in
// BackAndForth, 0.7 fires two moments, 0.2 none, and 0.75 nothing new.
INSTANTIATE_TEST_SUITE_P(
    Frames, Gauge,
    ::testing::Values(GaugeCase{"EvenFrames", {0.1f, 0.2f, 0.3f, 0.335f, 0.5f, 0.695f, 0.9f, 1.0f}, {"0.33", "0.69", "1"}},
                      GaugeCase{"OneLongFrame", {0.05f, 1.0f}, {"0.33", "0.69", "1"}},
                      GaugeCase{"OverTheReadyWindow", {0.3f, 0.8f}, {"0.33", "0.69"}},
                      GaugeCase{"ExactlyOnTheEdges", {0.33f, 0.69f, 1.0f}, {"0.33", "0.69", "1"}},
                      GaugeCase{"JustBelowTheFirst", {0.3299f}, {}},
                      GaugeCase{"JustBelowTheReadyEnd", {0.6899f}, {"0.33"}},
                      GaugeCase{"JustBelowTheEnd", {0.9999f}, {"0.33", "0.69"}},
                      GaugeCase{"StandingStill", {0.7f, 0.7f, 0.7f}, {"0.33", "0.69"}},
                      GaugeCase{"BackAndForth", {0.7f, 0.2f, 0.75f}, {"0.33", "0.69"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gauge, ResetArmsEveryMomentAgainAndAResetInsideAMomentStopsTheRest) {
    OvenGauge gauge;
    int resumes = 0, burnt = 0;
    gauge.AddThreshold(0.33f, [&] { ++resumes; });
    gauge.AddThreshold(1.0f, [&] {
        ++burnt;
        gauge.Reset();  // try again resets from inside the last moment
    });
    // One update crosses both moments: 0.33 fires first, then 1.0, whose Reset clears the crossed
    // state of both. That is why 0.33 reads as not crossed afterwards, and why 0.5 fires it a
    // second time.
    gauge.Update(1.0f);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(burnt, 1);
    EXPECT_FALSE(gauge.Crossed(0.33f));
    gauge.Update(0.5f);
    EXPECT_EQ(resumes, 2);
    EXPECT_TRUE(gauge.Crossed(0.33f));
    EXPECT_FALSE(gauge.Crossed(1.0f));
}

}  // namespace
