// The hint panel of a step, with each of the choices a step makes in its config: reporting the
// press or not, locking the button while open, bringing the panel to the front, and naming the
// keyframed hint for what the child is at.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MiniGames/General/Hint/HintPanel.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "support/RecordingServices.h"
#include "support/TouchWorld.h"

namespace {

using MiniGames::General::HintPanel;
using MiniGames::General::HintPanelConfig;

// The panel starts inactive and as the first of four children, so both opening it and bringing it
// to the front can be seen.
class HintTable : public testsupport::TouchWorld {
public:
    HintTable() : TouchWorld(1920, 1080) {
        root = engine::Templates::FromJson(nlohmann::json::parse(R"({
          "name": "Step", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
          "children": [
            {"name": "Panel", "size": [800, 600], "active": false,
             "components": [{"type": "Animator", "clips": [
               {"name": "a", "duration": 1.0, "tracks": []}, {"name": "b", "duration": 1.0, "tracks": []}],
               "triggers": {"IsA": "a", "IsB": "b"}}]},
            {"name": "Cover", "size": [100, 100]},
            {"name": "Hint", "pos": [800, 400], "size": [120, 120], "components": [{"type": "Image"}, {"type": "Button"}]},
            {"name": "Close", "pos": [-800, 400], "size": [120, 120], "components": [{"type": "Image"}, {"type": "Button"}]}
          ]
        })"),
                                           canvas.Root(), "HintTable");
        Frame();
    }
    ~HintTable() override {
        engine::Tweens::KillAll();
        root->Destroy();
        engine::DestroyQueue::Flush(0);
    }
    engine::Node& Element(const std::string& name) const { return *root->FindDescendant(name); }
    engine::Vec2 Locate(const std::string& name) const override { return ScreenOf(Element(name)); }
    // Fills in only the parts that every case shares and leaves the choices to the test. The
    // pointers lead into this table's tree, so a panel built from it must not outlive the table.
    HintPanelConfig Config() const {
        return {.open = Element("Hint").GetComponent<engine::Button>(),
                .close = Element("Close").GetComponent<engine::Button>(),
                .panel = &Element("Panel"),
                .game = "start.game.test"};
    }

    engine::NodePtr root;
    // Shared with the HintPanel, so the test can read afterwards what the panel reported and
    // played.
    std::shared_ptr<testsupport::RecordingAnalytics> analytics = std::make_shared<testsupport::RecordingAnalytics>();
    std::shared_ptr<testsupport::RecordingSounds> sounds = std::make_shared<testsupport::RecordingSounds>();
};

TEST(HintPanel, EachStepsChoicesShowInWhatTheChildSeesAndWhatIsReported) {
    // The fields up to trigger go into the config; those from events on are what must be seen. An
    // empty clip means that no keyframed hint was started.
    struct Case {
        const char* name;
        bool report, lock, front;
        const char* trigger;  // nullptr: the step names none
        int events;
        bool lockedWhileOpen, onTop;
        const char* clip;
    };
    const Case cases[] = {
        {"a plain hint", true, true, false, nullptr, 1, true, false, ""},
        {"a step that keeps its button live", true, false, false, nullptr, 1, false, false, ""},
        {"a quiet step", false, true, false, nullptr, 0, true, false, ""},
        {"a panel under other elements comes to the front", true, true, true, nullptr, 1, true, true, ""},
        {"a keyframed hint for the child's stage", true, true, false, "IsB", 1, true, false, "b"},
        {"no trigger at this stage", true, true, false, "", 1, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case, so clicks, events and the order of the children start afresh.
        HintTable t;
        HintPanelConfig config = t.Config();
        config.report = c.report;
        config.lockWhileOpen = c.lock;
        config.bringToFront = c.front;
        // With nullptr neither animator nor trigger is set. An empty string sets both, but the
        // hook then names no trigger. Either way no clip may start.
        if (c.trigger) {
            config.animator = t.Element("Panel").GetComponent<engine::Animator>();
            // The template's triggers turn the returned name into a clip, as IsB into b. The
            // reference to the case is good for as long as the panel, since the array outlives the
            // loop.
            config.trigger = [&c] { return std::string(c.trigger); };
        }
        HintPanel hint(config, t.analytics, t.sounds);
        // Declared after the panel, so the subscriptions are destroyed before it and before the
        // table.
        engine::SubscriptionSet subs;
        hint.Subscribe(subs);

        t.Tap("Hint");
        EXPECT_TRUE(t.Element("Panel").IsActiveSelf());
        EXPECT_EQ(t.sounds->Clicks(), 1);
        // Only the report choice changes this number; the click above is heard in the quiet step
        // too.
        EXPECT_EQ(int(t.analytics->events.size()), c.events);
        EXPECT_EQ(!t.Element("Hint").GetComponent<engine::Button>()->IsEnabled(), c.lockedWhileOpen);
        // The panel stays at index 0 unless it is brought to the front, which makes it 3 of the
        // four children.
        EXPECT_EQ(t.Element("Panel").SiblingIndex() == int(t.root->ChildCount()) - 1, c.onTop);
        EXPECT_EQ(t.Element("Panel").GetComponent<engine::Animator>()->CurrentClip(), c.clip);

        // Called directly instead of tapping the Close button, and it still plays the second
        // click. It has to leave the opening button enabled whether or not that was locked.
        hint.Close();
        EXPECT_FALSE(t.Element("Panel").IsActiveSelf());
        EXPECT_TRUE(t.Element("Hint").GetComponent<engine::Button>()->IsEnabled());
        EXPECT_EQ(t.sounds->Clicks(), 2);
    }
}

TEST(HintPanel, AStepWithoutItsButtonsOrPanelIsRefused) {
    HintTable t;
    // Everything but the panel stays valid, so the exception can only come from the missing panel.
    HintPanelConfig noPanel = t.Config();
    noPanel.panel = nullptr;
    EXPECT_THROW(HintPanel(noPanel, t.analytics, t.sounds), std::invalid_argument);
}

}  // namespace
