// The stroke rule as a speed: what counts, what is too slow but right, what goes back, and the
// same finger speed at every frame rate.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MiniGames/General/Gestures/StrokeMeter.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Canvas.h"

namespace gesturetest {
namespace {

using MiniGames::General::Gestures::Stroke;
using MiniGames::General::Gestures::StrokeConfig;
using MiniGames::General::Gestures::StrokeMeter;

// Gives failures a readable word instead of a number. None, like any value not listed, becomes
// "none".
const char* Name(Stroke s) {
    switch (s) {
        case Stroke::Counts: return "counts";
        case Stroke::Weak: return "weak";
        case Stroke::Back: return "back";
        default: return "none";
    }
}

struct ClassifyCase {
    const char* name;
    StrokeConfig config;
    engine::Vec2 movement;
    float seconds;
    Stroke expected;
};

TEST(StrokeMeter, ClassifiesOneFrameOfMovement) {
    const float f60 = 1.0f / 60;
    // The cases show the defaults at work: downward, counting from 1,200 px/s with the limit
    // itself included.
    const StrokeConfig shake{};
    // With beyond set the limit itself is not enough: 10 pixels at 60 fps are exactly 600 px/s and
    // stay weak, 11 are 660 and count.
    const StrokeConfig grate{.countsAt = 600, .direction = {0, 1}, .beyond = true};
    // The pairs close in on each limit. Downward, 4 pixels are 240 px/s and nothing, 6 are 360 and
    // weak, and 19.5 are 1,170 and still weak. In the diagonal only the 25 pixels down matter,
    // which make 1,500. Zero seconds must give no stroke rather than an endless speed.
    const ClassifyCase cases[] = {
        {"a fast downward stroke", shake, {0, -40}, f60, Stroke::Counts},
        {"exactly twenty pixels at 60 fps reach 1,200 px/s", shake, {0, -20}, f60, Stroke::Counts},
        {"just under", shake, {0, -19.5f}, f60, Stroke::Weak},
        {"slow but the right way", shake, {0, -6}, f60, Stroke::Weak},
        {"too slow to feel", shake, {0, -4}, f60, Stroke::None},
        {"a fast upward stroke goes back", shake, {0, 20}, f60, Stroke::Back},
        {"a slow upward one is nothing", shake, {0, 10}, f60, Stroke::None},
        {"sideways is nothing", shake, {60, 0}, f60, Stroke::None},
        {"diagonal counts by its downward part", shake, {30, -25}, f60, Stroke::Counts},
        {"the grater wants more than 600 px/s up", grate, {0, 10}, f60, Stroke::Weak},
        {"and eleven pixels are more", grate, {0, 11}, f60, Stroke::Counts},
        {"no time, no stroke", shake, {0, -40}, 0, Stroke::None},
    };
    for (const auto& c : cases) {
        // The std::string on the right makes this compare the text and not two pointers.
        EXPECT_EQ(Name(StrokeMeter(c.config).Classify(c.movement, c.seconds)), std::string(Name(c.expected))) << c.name;
    }
}

TEST(StrokeMeter, TheSameFingerSpeedCountsAtEveryFrameRate) {
    for (float fps : {30.0f, 60.0f, 120.0f}) {
        SCOPED_TRACE(fps);
        float dt = 1 / fps;
        StrokeMeter meter;
        // This is 50 pixels at 30 fps but 12.5 at 120, so a limit in pixels per frame would fail
        // here.
        EXPECT_EQ(meter.Classify({0, -1500 * dt}, dt), Stroke::Counts) << "1,500 px/s";
        EXPECT_EQ(meter.Classify({0, -900 * dt}, dt), Stroke::Weak) << "900 px/s";
        EXPECT_EQ(meter.Classify({0, 1500 * dt}, dt), Stroke::Back);
    }
}

TEST(StrokeMeter, WeakStrokesReachTheHookWithHowCloseTheyCame) {
    std::vector<float> heard;
    StrokeMeter meter({.weak = [&](float fraction) { heard.push_back(fraction); }});
    engine::PointerEventData e;
    e.delta = {0, -10};
    // Clears fingers left in the shared input state, which Measure would otherwise count too.
    engine::Input::Reset();
    EXPECT_EQ(meter.Measure(e, 1.0f / 60), std::vector<Stroke>{Stroke::Weak});
    e.delta = {0, -30};
    EXPECT_EQ(meter.Measure(e, 1.0f / 60), std::vector<Stroke>{Stroke::Counts});
    ASSERT_EQ(heard.size(), 1u);
    // 10 pixels in a sixtieth of a second are 600 px/s, half of the needed 1,200. The counting
    // stroke did not call the hook.
    EXPECT_NEAR(heard[0], 0.5f, 1e-3);
}

TEST(StrokeMeter, EveryFingerThatMovedThisFrameIsMeasured) {
    engine::Canvas canvas;
    canvas.SetScreenSize(1920, 1080);
    engine::Input::Reset();
    engine::Input::SetMultiTouchEnabled(true);
    engine::Input::FeedDown(0, {500, 500});
    engine::Input::FeedDown(1, {900, 500});
    // The first frame only puts both fingers down, so the second has earlier positions to measure
    // movement from.
    engine::Input::ProcessFrame(canvas);
    engine::Input::FeedMove(0, {500, 460});
    engine::Input::FeedMove(1, {900, 497});
    engine::Input::ProcessFrame(canvas);
    // The event describes finger 0 alone; the 3 pixels of finger 1, 180 px/s, must come from
    // Input.
    engine::PointerEventData e;
    e.pointerId = 0;
    e.position = {500, 460};
    e.delta = {0, -40};
    auto strokes = StrokeMeter().Measure(e, 1.0f / 60);
    EXPECT_EQ(strokes, (std::vector<Stroke>{Stroke::Counts, Stroke::None}));
    engine::Input::Reset();
}

}  // namespace
}  // namespace gesturetest
