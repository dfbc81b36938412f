// Playing list entries once or once-then-looping, and named events as a subscription.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonTestData.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"

using namespace engine;

namespace {

// Checks the helpers that play a list entry once, play it and then loop another, or subscribe to
// named events. The fixture holds a node whose list has a one second "idle" and a half second
// "pour" with an event in its middle. Tests start a helper, let time pass with Run, then look at
// the callbacks or at the name of the current animation.
struct Fixture {
    NodePtr node = Node::Create("jug");
    SkeletonGraphic* graphic = nullptr;
    Fixture() {
        auto doc = skeleton_test::BaseDocument();
        doc["animations"]["idle"] = {{"duration", 1.0}};
        doc["animations"]["pour"] = {{"duration", 0.5}, {"events", {{{"time", 0.25}, {"name", "half"}}}}};
        graphic = node->AddComponent<SkeletonGraphic>();
        graphic->animationNames = {"idle", "pour"};
        graphic->SetSkeletonData(skeleton_test::Parse(doc));
    }
    // Gives an empty string when nothing is playing.
    std::string Current() const {
        auto& cur = graphic->Animation().Current();
        return cur ? cur->Name() : "";
    }
    // Advances in steps of 0.05 and may overshoot by about one, so the tests keep their checks
    // well away from the 0.25 and 0.5 second marks.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) graphic->Update(0.05f);
    }
};

TEST(SkeletonPlayback, PlayOnceRunsItsCallbackOnCompletionOnly) {
    Fixture f;
    int done = 0;
    PlayOnce(*f.graphic, 1, [&] { ++done; });
    // Short of the 0.5 second length; the next 0.4 carries it past the end.
    f.Run(0.3f);
    EXPECT_EQ(done, 0);
    f.Run(0.4f);
    EXPECT_EQ(done, 1);

    // Replaced before it ends: the callback never runs.
    done = 0;
    PlayOnce(*f.graphic, 1, [&] { ++done; });
    f.graphic->PlayAnimation(0, true);
    f.Run(1.0f);
    EXPECT_EQ(done, 0);
}

TEST(SkeletonPlayback, PlayThenLoopSwitchesToTheLoopUnlessSomethingElseStarted) {
    Fixture f;
    PlayThenLoop(*f.graphic, 1, 0);
    EXPECT_EQ(f.Current(), "pour");
    f.Run(0.7f);
    EXPECT_EQ(f.Current(), "idle");
    EXPECT_TRUE(f.graphic->Animation().Current()->loop);

    PlayThenLoop(*f.graphic, 1, 0);
    // Restarts the very entry that is already playing, so a comparison by name couldn't tell the
    // two runs apart. The pending switch must belong to the first run only.
    f.graphic->PlayAnimation(1, true);
    // Long enough for "pour" to pass its end twice, where a leftover switch would show up as
    // "idle".
    f.Run(1.2f);
    EXPECT_EQ(f.Current(), "pour") << "the later start holds";
}

TEST(SkeletonPlayback, AnEntryOutsideTheListPlaysNothingAndCallsNothing) {
    Fixture f;
    int done = 0;
    PlayOnce(*f.graphic, 7, [&] { ++done; });
    PlayThenLoop(*f.graphic, 7, 0);
    f.Run(1.0f);
    EXPECT_EQ(done, 0);
}

TEST(SkeletonPlayback, EventsReachTheSubscriptionUntilItIsDisposed) {
    Fixture f;
    std::vector<std::string> heard;
    Subscription sub = OnSkeletonEvent(*f.graphic, [&](const std::string& n) { heard.push_back(n); });
    f.graphic->PlayAnimation(1, false);
    f.Run(0.6f);
    EXPECT_EQ(heard, std::vector<std::string>{"half"});
    sub.Dispose();
    // Passes the "half" event a second time, so the unchanged count proves that the handler is
    // gone.
    f.graphic->PlayAnimation(1, false);
    f.Run(0.6f);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(SkeletonPlayback, DisposingAfterTheNodeIsGoneIsHarmless) {
    auto f = std::make_unique<Fixture>();
    Subscription sub = OnSkeletonEvent(*f->graphic, [](const std::string&) {});
    // Destroys the node and its component while the subscription still exists.
    f.reset();
    sub.Dispose();
    // There is nothing to compare; getting here without a crash is the result.
    SUCCEED();
}

}  // namespace
