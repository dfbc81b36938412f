// When named events and completions fire, for every shape of frame step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkeletonTestData.h"
#include "engine/skeleton/SkeletonAnimation.h"

using engine::SkeletonAnimation;
using engine::SkeletonEvent;
using engine::TrackEntry;
using nlohmann::json;

namespace {

// Records "step:event" and "step:complete" so that a test sees in which Update each fired.
struct Recorder {
    std::vector<std::string> lines;
    int step = 0;
    // Both callbacks capture this, so the Recorder must stay in place for as long as the animation
    // is updated.
    void Attach(SkeletonAnimation& a) {
        a.OnEvent([this](const std::string& name) { lines.push_back(std::to_string(step) + ":" + name); });
        a.OnComplete([this] { lines.push_back(std::to_string(step) + ":complete"); });
    }
};

// Keeps the order of the list, so a case can hand in events that are not sorted by time. The JSON
// library turns each inner list of string-first pairs into an object, such as {"time": 0.5,
// "name": "half"}.
json Events(std::initializer_list<std::pair<double, const char*>> list) {
    json events = json::array();
    for (auto& [t, n] : list) events.push_back({{"time", t}, {"name", n}});
    return events;
}

struct TimingCase {
    const char* what;
    json events;
    double duration;
    // Makes no difference when duration is 0: wrapping would never use up the step, so such a loop
    // completes once and stops.
    bool loop;
    // May hold negative, NaN or infinite steps, which must not move the play head. After three of
    // those, a step of 0.5 reaches an event at 0.5 in Update 4.
    std::vector<float> steps;
    std::vector<std::string> expected;
};

// Long runs go past the last expected line on purpose: 1100 steps of 1/1024 finish a 1.0 animation
// at step 1024, and the other 76 must add nothing.
std::vector<float> Repeat(float step, int count) { return std::vector<float>(size_t(count), step); }

class EventTiming : public ::testing::TestWithParam<TimingCase> {};

// Compares the whole log, so the order, the Update in which something fired and unwanted extras
// are all checked. For a loop of length 1 and a single step of 2.625, the head passes 0, 0.5, 1,
// 1.5, 2 and 2.5: that gives s and h three times, with completions at 1 and 2.
TEST_P(EventTiming, FiresEachEventOncePerPass) {
    const TimingCase& c = GetParam();
    auto data = skeleton_test::WithAnimation("a", {{"duration", c.duration}, {"events", c.events}});
    SkeletonAnimation anim(data);
    Recorder rec;
    rec.Attach(anim);
    ASSERT_TRUE(anim.SetAnimation("a", c.loop));
    for (size_t i = 0; i < c.steps.size(); ++i) {
        // Counted from 1, so a line starting with 0 would mean that SetAnimation had fired
        // something by itself.
        rec.step = int(i) + 1;
        anim.Update(c.steps[i]);
    }
    EXPECT_EQ(rec.lines, c.expected) << c.what;
}

// Steps are binary fractions so that "lands exactly on" means exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventTiming,
    ::testing::Values(
        TimingCase{"once, regular steps: events at 0 and at the end, completion after the last event",
                   Events({{0, "start"}, {0.5, "half"}, {1.0, "end"}}), 1.0, false, Repeat(0.125f, 12),
                   {"1:start", "4:half", "8:end", "8:complete"}},
        TimingCase{"once, one step over everything", Events({{0, "start"}, {0.5, "half"}, {1.0, "end"}}), 1.0, false,
                   {5.0f}, {"1:start", "1:half", "1:end", "1:complete"}},
        TimingCase{"once, tiny steps", Events({{0.25, "a"}, {0.75, "b"}}), 1.0, false, Repeat(1.0f / 1024, 1100),
                   {"256:a", "768:b", "1024:complete"}},
        TimingCase{"once, nothing more after the end", Events({{1.0, "end"}}), 1.0, false, {0.75f, 0.5f, 0.5f, 3.0f},
                   {"2:end", "2:complete"}},
        TimingCase{"once, completion after the end even without an event there", Events({{0.25, "a"}}), 1.0, false,
                   {0.5f, 0.75f}, {"1:a", "2:complete"}},
        TimingCase{"events sharing a time keep file order", Events({{0.5, "first"}, {0.5, "second"}, {0.25, "early"}}),
                   1.0, false, {0.5f}, {"1:early", "1:first", "1:second"}},
        TimingCase{"loop, landing exactly on the wrap: end, completion, then the new loop's start",
                   Events({{0, "start"}, {0.5, "half"}, {1.0, "end"}}), 1.0, true, Repeat(0.25f, 6),
                   {"1:start", "2:half", "4:end", "4:complete", "4:start", "6:half"}},
        TimingCase{"loop, a step across the wrap", Events({{0, "start"}, {0.5, "half"}, {1.0, "end"}}), 1.0, true,
                   {0.75f, 0.5f}, {"1:start", "1:half", "2:end", "2:complete", "2:start"}},
        TimingCase{"loop, one step over several loops fires every loop's events", Events({{0, "s"}, {0.5, "h"}}), 1.0,
                   true, {2.625f},
                   {"1:s", "1:h", "1:complete", "1:s", "1:h", "1:complete", "1:s", "1:h"}},
        TimingCase{"loop, tiny steps across many wraps", Events({{0.5, "h"}}), 0.5, true, Repeat(1.0f / 256, 300),
                   {"128:h", "128:complete", "256:h", "256:complete"}},
        TimingCase{"zero-length once animation: event at 0, then completion", Events({{0, "only"}}), 0.0, false,
                   {0.0f, 0.5f}, {"1:only", "1:complete"}},
        TimingCase{"zero-length loop does not spin: plays like once", Events({{0, "only"}}), 0.0, true,
                   {0.5f, 0.5f}, {"1:only", "1:complete"}},
        TimingCase{"bad steps count as no time", Events({{0.5, "h"}}), 1.0, false,
                   {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0.5f},
                   {"4:h"}}));

TEST(SkeletonAnimationSpeed, ZeroPausesAndResumeContinuesWhereItStopped) {
    auto data = skeleton_test::WithAnimation("a", {{"duration", 1.0}, {"events", Events({{0, "start"}, {0.5, "half"}})}});
    SkeletonAnimation anim(data);
    Recorder rec;
    rec.Attach(anim);
    anim.timeScale = 0;
    anim.SetAnimation("a", false);
    rec.step = 1;
    anim.Update(0.25f);  // paused from the start: the play head is at 0, so "start" fires
    rec.step = 2;
    // The head stays at 0 all this time, yet "start" must not repeat: an event fires once, not in
    // each Update that finds the head on it.
    for (int i = 0; i < 100; ++i) anim.Update(0.25f);
    EXPECT_EQ(anim.Current()->AnimationTime(), 0.0f);
    anim.timeScale = 1;
    rec.step = 3;
    anim.Update(0.25f);
    anim.timeScale = 0;
    rec.step = 4;
    // Paused with the head at 0.25, so this half second is lost, not caught up later. The next
    // 0.25 reaches "half" at 0.5, and the last 0.5 reaches the end.
    anim.Update(0.5f);
    anim.timeScale = 1;
    rec.step = 5;
    anim.Update(0.25f);
    rec.step = 6;
    anim.Update(0.5f);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"1:start", "5:half", "6:complete"}));
}

TEST(SkeletonAnimationSpeed, ScalesTheStep) {
    auto data = skeleton_test::WithAnimation("a", {{"duration", 1.0}, {"events", Events({{0.75, "late"}})}});
    SkeletonAnimation anim(data);
    Recorder rec;
    rec.Attach(anim);
    anim.SetAnimation("a", false);
    // Set after SetAnimation, so the speed has to be applied in Update and not fixed when the
    // animation starts.
    anim.timeScale = 3;
    rec.step = 1;
    anim.Update(0.125f);  // 0.375
    rec.step = 2;
    anim.Update(0.125f);  // 0.75
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"2:late"}));
}

TEST(SkeletonAnimationSwitch, SwitchingInAnEventDropsTheRestOfTheOldAnimation) {
    auto doc = skeleton_test::BaseDocument();
    doc["animations"]["a"] = {{"duration", 1.0}, {"events", Events({{0.5, "half"}, {0.75, "late"}, {1.0, "end"}})}};
    doc["animations"]["b"] = {{"duration", 1.0}, {"events", Events({{0, "bStart"}, {1.0, "bEnd"}})}};
    SkeletonAnimation anim(skeleton_test::Parse(doc));
    std::vector<std::string> heard;
    anim.OnEvent([&](const TrackEntry& e, const SkeletonEvent& ev) {
        heard.push_back(e.Name() + ":" + ev.name);
        if (ev.name == "half") anim.SetAnimation("b", false);
    });
    // Subscribed second: still hears "half", although the first listener switched.
    anim.OnEvent([&](const std::string& name) { heard.push_back("second:" + name); });
    anim.OnComplete([&](const TrackEntry& e) { heard.push_back(e.Name() + ":complete"); });
    auto first = anim.SetAnimation("a", false);
    bool firstCompleted = false;
    // The entry's own callback is watched too, since a replaced animation must not report
    // completion by either route.
    first->onComplete = [&] { firstCompleted = true; };
    anim.Update(2.0f);  // would pass half, late, end and the completion of "a"
    EXPECT_EQ(heard, (std::vector<std::string>{"a:half", "second:half"}));
    EXPECT_EQ(anim.Current()->Name(), "b");
    // The 1.5 left of the step after "half" is not carried over. The new animation waits at 0, and
    // its bStart comes with the next Update.
    EXPECT_EQ(anim.Current()->AnimationTime(), 0.0f);
    heard.clear();
    anim.Update(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"b:bStart", "second:bStart", "b:bEnd", "second:bEnd", "b:complete"}));
    EXPECT_FALSE(firstCompleted);
}

TEST(SkeletonAnimationSwitch, CompletionCanRestartTheSameAnimation) {
    auto data = skeleton_test::WithAnimation("a", {{"duration", 0.5}, {"events", Events({{0, "start"}})}});
    SkeletonAnimation anim(data);
    int completions = 0;
    std::vector<std::string> events;
    anim.OnEvent([&](const std::string& n) { events.push_back(n); });
    anim.OnComplete([&] {
        ++completions;
        // The first two completions start the animation again, so three updates of 0.5 play it
        // three times. Each restart fires its "start" in the following Update, and the last seven
        // updates find nothing left to report.
        if (completions < 3) anim.SetAnimation("a", false);
    });
    anim.SetAnimation("a", false);
    for (int i = 0; i < 10; ++i) anim.Update(0.5f);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start", "start"}));
}

TEST(SkeletonAnimationSwitch, PerEntryCallbacksFireForTheirEntryOnly) {
    auto doc = skeleton_test::BaseDocument();
    doc["animations"]["crack"] = {{"duration", 0.5}};
    doc["animations"]["idle"] = {{"duration", 1.0}};
    SkeletonAnimation anim(skeleton_test::Parse(doc));
    std::vector<std::string> log;
    auto crack = anim.SetAnimation("crack", false);
    // Replaces the playing entry from inside its own callback. The callback belongs to the crack
    // entry, so the three loops that idle completes in the 3.0 step must not run it.
    crack->onComplete = [&] {
        log.push_back("crack done");
        anim.SetAnimation("idle", true);
    };
    anim.Update(0.25f);
    anim.Update(0.25f);
    anim.Update(3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"crack done"}));
    EXPECT_EQ(anim.Current()->Name(), "idle");
    EXPECT_TRUE(anim.Current()->loop);
}

TEST(SkeletonAnimationListeners, RemovedDuringDeliveryHearsNothingMore) {
    auto data = skeleton_test::WithAnimation("a", {{"duration", 1.0}, {"events", Events({{0.25, "x"}, {0.5, "y"}})}});
    SkeletonAnimation anim(data);
    std::vector<std::string> heard;
    // Captured by reference, because the first listener is subscribed before the second has an id.
    // The value is read only on delivery.
    int second = 0;
    anim.OnEvent([&](const std::string& n) {
        heard.push_back("first:" + n);
        // Runs again on "y", when that listener is already gone, so removing an id twice must do
        // no harm.
        anim.RemoveListener(second);
    });
    second = anim.OnEvent([&](const std::string& n) { heard.push_back("second:" + n); });
    // Added during delivery: starts with the next event, not the one being delivered.
    anim.OnEvent([&](const std::string& n) {
        if (n == "x") anim.OnEvent([&](const std::string& m) { heard.push_back("late:" + m); });
    });
    anim.SetAnimation("a", false);
    // One step delivers both events, so changes to the listeners must take effect within a single
    // Update: the second is already silent for "x", and the one added on "x" hears "y".
    anim.Update(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:x", "first:y", "late:y"}));
}

TEST(SkeletonAnimationListeners, DestroyedFromItsOwnCallbackStopsSafely) {
    auto data = skeleton_test::WithAnimation("a", {{"duration", 1.0}, {"events", Events({{0.25, "x"}, {0.5, "y"}})}});
    auto anim = std::make_unique<SkeletonAnimation>(data);
    int heard = 0;
    anim->OnEvent([&](const std::string&) {
        ++heard;
        // Destroys the object while its Update is still on the call stack. Delivery has to end
        // here: neither the other listener nor the event at 0.5 may follow, hence the count of 1.
        anim.reset();
    });
    anim->OnEvent([&](const std::string&) { ++heard; });
    anim->SetAnimation("a", false);
    anim->Update(1.0f);  // must not touch the freed object (ASan would say so)
    EXPECT_EQ(heard, 1);
}

TEST(SkeletonAnimationListeners, UnknownAnimationKeepsWhatPlays) {
    auto data = skeleton_test::WithAnimation("a", {{"duration", 1.0}});
    SkeletonAnimation anim(data);
    anim.SetAnimation("a", true);
    EXPECT_EQ(anim.SetAnimation("missing", false), nullptr);
    ASSERT_NE(anim.Current(), nullptr);
    EXPECT_EQ(anim.Current()->Name(), "a");

    // Built without data, so the name cannot be found, and Update has to cope with nothing
    // playing.
    SkeletonAnimation empty;
    EXPECT_EQ(empty.SetAnimation("a", false), nullptr);
    empty.Update(1.0f);
}

}  // namespace

namespace {

// A device waking after a long sleep hands one enormous step to a short loop: the callbacks
// stay bounded (the last 1000 loops) instead of hanging the frame.
TEST(SkeletonAnimationSpeed, HugeStepOnAShortLoopIsBounded) {
    auto data = skeleton_test::WithAnimation("a", {{"duration", 1.0}, {"events", Events({{0.5, "h"}})}});
    SkeletonAnimation anim(data);
    int events = 0, completions = 0;
    anim.OnEvent([&](const std::string&) { ++events; });
    anim.OnComplete([&] { ++completions; });
    anim.SetAnimation("a", true);
    // That is 5000 whole loops and a quarter. The unfinished loop stops at 0.25, before its event
    // at 0.5, so events and completions come out equal. Leaving out the callbacks of older loops
    // must not shift the head, which still ends at 0.25.
    anim.Update(5000.25f);
    EXPECT_EQ(events, 1000);
    EXPECT_EQ(completions, 1000);
    EXPECT_NEAR(anim.Current()->AnimationTime(), 0.25f, 1e-3);
}

}  // namespace
