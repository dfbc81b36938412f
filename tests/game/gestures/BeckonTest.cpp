// The invitation to the element that is free next: it waits under its masks, hops only in
// scale (so a gesture's remembered home is never off), gives the scale back whenever it
// stops, and ends for good once the child has carried the element away.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MiniGames/General/Beckon/Beckon.h"
#include "MiniGames/General/Gestures/Carry.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "support/TouchWorld.h"

namespace {

using MiniGames::General::Beckon;
using MiniGames::General::Gestures::Carry;

// Starts from an explicit array, so an empty list of names stays an empty JSON array and does not
// turn into null. Stage treats the two differently.
nlohmann::json Names(std::initializer_list<const char*> names) {
    nlohmann::json list = nlohmann::json::array();
    for (const char* n : names) list.push_back(n);
    return list;
}

// A jug under two masks beside a bowl, as in a mixing step.
nlohmann::json Stage(const nlohmann::json& after) {
    nlohmann::json beckon = {{"type", "Beckon"}};
    // Null leaves the field out altogether, while an empty list is written as it is. The case
    // table tries both, and both must let the jug hop.
    if (!after.is_null()) beckon["after"] = after;
    return {{"name", "Stage"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}},
            {"children",
             {{{"name", "Bowl"}, {"pos", {0, -100}}, {"size", {600, 400}},
               {"components", {{{"type", "Image"}, {"sprite", "mixing/bowl_front"}}}}},
              {{"name", "jug"}, {"pos", {-800, -200}}, {"size", {340, 400}},
               {"components", {{{"type", "Image"}, {"sprite", "mixing/jug_body"}}, beckon}}},
              {{"name", "maskJug0"}, {"pos", {-800, -200}}, {"size", {390, 450}},
               {"components", {{{"type", "Image"}, {"sprite", "mixing/mask_dim"}}}}},
              {{"name", "maskJug1"}, {"pos", {-800, 100}}, {"size", {200, 200}},
               {"components", {{{"type", "Image"}, {"sprite", "mixing/mask_dim"}}}}}}}};
}

class Bench : public testsupport::TouchWorld {
public:
    explicit Bench(const nlohmann::json& after) : TouchWorld(1920, 1080) {
        // Both registrations come before FromJson, because the template refers to its components
        // by type name.
        engine::RegisterEngineComponents();
        Beckon::Register();
        root = engine::Templates::FromJson(Stage(after), canvas.Root(), "BeckonBench");
        Frame();
    }
    ~Bench() override {
        // Tweens are stopped before the nodes go, so none is left running on a destroyed jug. The
        // queue is then flushed so that the next bench starts with nothing pending.
        engine::Tweens::KillAll();
        root->Destroy();
        engine::DestroyQueue::Flush(0);
    }
    engine::Node& Element(const std::string& name) const { return *root->FindDescendant(name); }
    engine::Vec2 Locate(const std::string& name) const override { return ScreenOf(Element(name)); }
    Beckon& beckon() const { return *Element("jug").GetComponent<Beckon>(); }
    // The largest stretch of the jug over one period, frame by frame.
    float TallestOverAPeriod() {
        float tallest = 0;
        // Sampling a whole period catches the hop at whatever phase the call begins. A jug at rest
        // gives its plain scale, 1.
        for (float t = 0; t < beckon().period; t += kFrame) {
            Frame();
            tallest = std::max(tallest, Element("jug").localScale.y);
        }
        return tallest;
    }

    engine::NodePtr root;
};

TEST(Beckon, HopsOnlyOnceEveryMaskOverTheElementIsGone) {
    struct Case {
        const char* what;
        nlohmann::json after;
        std::vector<const char*> masksOff;
        bool hops;
    };
    const Case cases[] = {
        {"free from the start", Names({}), {}, true},
        {"no masks named", nullptr, {}, true},
        {"under its mask", Names({"maskJug0"}), {}, false},
        {"its mask removed", Names({"maskJug0"}), {"maskJug0"}, true},
        {"one of two masks removed", Names({"maskJug0", "maskJug1"}), {"maskJug1"}, false},
        {"both masks removed", Names({"maskJug0", "maskJug1"}), {"maskJug0", "maskJug1"}, true},
        {"a mask of that name is nowhere", Names({"maskSpoon0"}), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bench b(c.after);
        for (const char* mask : c.masksOff) b.Element(mask).SetActive(false);
        // The masks are off before the first sampled frame. IsBeckoning is then checked beside the
        // measured scale, so the reported state and the visible hop have to agree.
        float tallest = b.TallestOverAPeriod();
        EXPECT_EQ(b.beckon().IsBeckoning(), c.hops);
        if (c.hops)
            EXPECT_GT(tallest, 1.03f);
        else
            EXPECT_FLOAT_EQ(tallest, 1.0f);
    }
}

TEST(Beckon, TheHopScalesWithoutMovingAndRestsBetweenHops) {
    Bench b(Names({"maskJug0"}));
    b.Element("jug").localScale = {0.8f, 0.8f, 1};  // its own scale, set while it waits
    b.Element("maskJug0").SetActive(false);
    engine::Vec2 home = b.Element("jug").anchoredPosition;
    bool rested = false, stretched = false;
    // Two periods are long enough to see both a hop and the pause that follows it.
    for (float t = 0; t < 2 * b.beckon().period; t += Bench::kFrame) {
        b.Frame();
        const auto& s = b.Element("jug").localScale;
        EXPECT_EQ(b.Element("jug").anchoredPosition, home);
        EXPECT_GE(s.y, 0.8f);
        // The threshold is relative to the jug's own scale: 0.8 times 1.03 is 0.824.
        stretched = stretched || s.y > 0.8f * 1.03f;
        // Compared exactly, so after a hop the jug must return to the 0.8 it was given, not to 1
        // or to something close by.
        rested = rested || s.y == 0.8f;
    }
    EXPECT_TRUE(stretched);
    EXPECT_TRUE(rested) << "a hop, then a pause";
}

TEST(Beckon, AMaskPutBackStopsTheHopAndGivesTheScaleBack) {
    Bench b(Names({"maskJug0"}));
    b.Element("maskJug0").SetActive(false);
    b.Wait(Beckon::kHopSeconds * 0.5f);  // in the middle of a hop
    // Makes sure a hop is really under way. Without it the reset to 1 checked below would prove
    // nothing.
    ASSERT_GT(b.Element("jug").localScale.y, 1.0f);
    b.Element("maskJug0").SetActive(true);
    b.Frame();
    EXPECT_FALSE(b.beckon().IsBeckoning());
    EXPECT_EQ(b.Element("jug").localScale, (engine::Vec3{1, 1, 1}));
}

TEST(Beckon, CarryingTheElementAwayEndsTheInvitationForGood) {
    Bench b(Names({"maskJug0"}));
    b.Element("maskJug0").SetActive(false);
    b.Element("maskJug1").SetActive(false);
    auto* jug = b.Element("jug").GetComponent<engine::Image>();
    Carry carry({.element = jug});
    // Kept in a named variable so that the result of Wire lives until the end of the test.
    auto wired = carry.Wire();
    b.Wait(Beckon::kHopSeconds * 0.5f);
    b.Carry("jug", "Bowl");
    // Checked while the jug is still held, so the carry itself ends the invitation, before any
    // drop.
    EXPECT_TRUE(b.beckon().IsDone());
    EXPECT_EQ(b.Element("jug").localScale, (engine::Vec3{1, 1, 1})) << "mid-hop scale given back";
    b.Up();
    b.Wait(1.0f);  // home again
    // The masks are still off, so the jug is as free as when it first hopped. Only the finished
    // state keeps it still.
    EXPECT_FLOAT_EQ(b.TallestOverAPeriod(), 1.0f) << "no invitation once it has been used";
}

TEST(Beckon, RejectsBadTemplateFields) {
    const char* bad[] = {
        R"({"after": "maskJug0"})",
        R"({"after": ["maskJug0", 3]})",
        R"({"amplitude": -0.1})",
        R"({"period": "slow"})",
    };
    for (const char* fields : bad) {
        SCOPED_TRACE(fields);
        // Each row breaks one rule: a bare string for the list, a number among the names, a
        // negative amplitude, text for a number. The exception type matters, because nlohmann's
        // own errors do not derive from std::runtime_error. A type error let through from the
        // library would fail here, and so would a typo in the JSON text itself.
        EXPECT_THROW(Beckon::FromJson(nlohmann::json::parse(fields)), std::runtime_error);
    }
}

}  // namespace
