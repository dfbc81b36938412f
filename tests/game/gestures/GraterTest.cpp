// The grater of the pizza's cheese and the ice cream's chocolate, as a child uses it: shavings
// fall from the first touch, only fast upward strokes draw it along, a finger lifted halfway
// keeps what was grated, and at the end of its way it leaves once, however the child goes on.
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MiniGames/General/Gestures/Grater.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "engine/ui/Scrollbar.h"
#include "support/TouchWorld.h"

namespace {

using MiniGames::General::Gestures::Grater;
using MiniGames::General::Gestures::GraterConfig;

constexpr float kTravel = 20;  // ten strokes of 2

// The tool node carries the sway and holds the bar, and the bar's handle holds the shavings.
// Grating shifts the bar sideways, while leaving lifts the whole tool, so the tests read x from
// one node and y from the other.
class GraterTable : public testsupport::TouchWorld {
public:
    GraterTable() : TouchWorld(1920, 1080) {
        root = engine::Templates::FromJson(nlohmann::json::parse(R"({
          "name": "Step", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
          "children": [
            {"name": "tool", "pos": [0, 0], "size": [400, 760],
             "components": [{"type": "Animator", "defaultClip": "sway", "clips": [{"name": "sway", "loop": true,
               "duration": 2.0, "tracks": [{"path": "", "property": "rotation",
                 "keys": [{"t": 0, "value": 0}, {"t": 1, "value": 3}, {"t": 2, "value": 0}]}]}]}],
             "children": [
              {"name": "bar", "pos": [0, 0], "size": [400, 760],
               "components": [{"type": "Image", "color": "#ffffff00"},
                              {"type": "Scrollbar", "direction": "BottomToTop", "size": 0.7, "handle": "handle", "value": 0.5}],
               "children": [
                {"name": "handle", "size": [400, 532], "children": [
                  {"name": "shavings", "size": [200, 20],
                   "components": [{"type": "ParticleEmitter", "playOnAwake": false, "looping": true, "rateOverTime": 40}]}]}]}]}
          ]
        })"),
                                           canvas.Root(), "GraterTable");
        Frame();
        // Made only now because its config points at parts of the tree built above. The done hook
        // captures this table, so the table must stay where it is.
        grater.emplace(GraterConfig{.handle = Element("bar").GetComponent<engine::Scrollbar>(),
                                    .tool = &Element("tool"),
                                    .shavings = Element("shavings").GetComponent<engine::ParticleEmitter>(),
                                    .strokes = {.countsAt = 600, .direction = {0, 1}},
                                    .travel = kTravel,
                                    .exitY = 1600,
                                    .done = [this] { ++done; }});
        wired = grater->Wire();
    }
    ~GraterTable() override {
        // Members are destroyed only after this body has run, so the wiring is ended by hand
        // before the nodes it works on go. The tweens are killed before the tree for the same
        // reason.
        wired.Dispose();
        engine::Tweens::KillAll();
        root->Destroy();
        engine::DestroyQueue::Flush(0);
    }
    engine::Node& Element(const std::string& name) const { return *root->FindDescendant(name); }
    engine::Vec2 Locate(const std::string& name) const override { return ScreenOf(Element(name)); }
    // The template puts the bar at 0, so this is the distance grated so far, at most kTravel.
    float X() const { return Element("bar").anchoredPosition.x; }
    bool Falling() const { return Element("shavings").GetComponent<engine::ParticleEmitter>()->IsPlaying(); }
    // The finger on the grater and past the drag threshold.
    void Hold() {
        Down("bar");
        MoveBy({0, carryLift});
    }
    // Down slowly, then up at `upSpeed` px/s in one frame.
    void Stroke(float upSpeed) {
        // Going down at 200 px/s makes room for the next stroke and cannot count as an upward one.
        MoveTo(finger - engine::Vec2{0, 40}, 0.2f);
        // The distance of a single frame gives exactly the wanted speed; with frames of a sixtieth
        // of a second, 1200 px/s is 20 pixels. A negative speed moves the finger down.
        MoveBy({0, upSpeed * kFrame});
    }

    engine::NodePtr root;
    std::optional<Grater> grater;
    engine::Subscription wired;
    int done = 0;
};

TEST(Grater, ShavingsFallFromTheFirstTouchButOnlyFastUpwardStrokesGrate) {
    struct Case {
        const char* name;
        float upSpeed;
        bool grates;
    };
    // The limit in the table is 600 px/s upward, so the speeds lie on both sides of it, and the
    // last one is fast but in the wrong direction.
    const Case cases[] = {
        {"a fast stroke up", 1200, true},
        {"just over the speed", 660, true},
        {"too slow", 300, false},
        {"a stroke down", -1200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraterTable t;
        t.Hold();
        // No stroke has been made yet and the emitter does not play on awake, so the touch alone
        // has started it.
        EXPECT_TRUE(t.Falling());
        // Read after Hold, whose own upward movement must not be taken for the stroke under test.
        const float x = t.X();
        t.Stroke(c.upSpeed);
        EXPECT_EQ(t.X() > x, c.grates);
        t.Up();
        EXPECT_FALSE(t.Falling());
    }
}

TEST(Grater, LeavesOnceAtTheEndOfItsWayWhateverTheChildDoesThen) {
    GraterTable t;
    t.Hold();
    // Lifted halfway and taken again: what was grated stays.
    for (int i = 0; i < 5; ++i) t.Stroke(1200);
    // Five strokes of 2 bring it to about 10 of the 20.
    const float halfway = t.X();
    t.Up();
    EXPECT_FLOAT_EQ(t.X(), halfway);
    t.Hold();
    float before = t.X();
    // The second condition ends the loop if the grater runs past its way without ever leaving.
    while (!t.grater->Leaving() && t.X() < 2 * kTravel) {
        before = t.X();
        t.Stroke(1200);
    }
    ASSERT_TRUE(t.grater->Leaving());
    // Before the last stroke it was still short of the end and after it stands exactly there, so
    // it leaves neither early nor beyond its way.
    EXPECT_LT(before, kTravel);
    EXPECT_FLOAT_EQ(t.X(), kTravel);
    EXPECT_FALSE(t.Falling());
    EXPECT_FALSE(t.Element("bar").GetComponent<engine::Scrollbar>()->interactable);
    // The sway is switched off, so it no longer turns the tool while it moves out.
    EXPECT_FALSE(t.Element("tool").GetComponent<engine::Animator>()->IsEnabled());
    EXPECT_EQ(t.done, 0);  // not before it has left

    // More strokes, a lift and a tap while it is on its way out must neither move it further along
    // nor finish it twice.
    for (int i = 0; i < 5; ++i) t.Stroke(1200);
    t.Up();
    t.Tap("bar");
    t.Wait(1.0f);
    EXPECT_FLOAT_EQ(t.X(), kTravel);
    EXPECT_NEAR(t.Element("tool").anchoredPosition.y, 1600, 1);
    EXPECT_EQ(t.done, 1);
}

TEST(Grater, AGraterWithoutItsPartsIsRefused) {
    GraterTable t;
    // The handle and the tool are real, so the missing shavings alone are enough for the
    // constructor to throw.
    GraterConfig noShavings{.handle = t.Element("bar").GetComponent<engine::Scrollbar>(), .tool = &t.Element("tool")};
    EXPECT_THROW(Grater{noShavings}, std::invalid_argument);
}

}  // namespace
