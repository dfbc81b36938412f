/*
 * Checks how animation clips are parsed, sampled and played on a small tree of nodes, with no
 * window and no real clock. One JSON text supplies three clips and two triggers; Panel builds the
 * nodes its paths name and attaches an Animator made from it. Frames then advances time by hand,
 * and the tests read the resulting positions, alphas and active flags straight from the nodes.
 * Updating is a static call that reaches the other live animators too. The tests at the end load
 * clips from files and change the global asset directory, which they set back to empty.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

using namespace engine;
using nlohmann::json;

namespace {

// A hint panel with a hand that slides and presses, plus a press mark that blinks on.
const char* kPanel = R"({
  "speed": 1,
  "defaultClip": "idle",
  "clips": [
    {"name": "idle", "loop": true, "duration": 2,
     "tracks": [{"path": "hand", "property": "scale", "keys": [{"t": 0, "value": 1}, {"t": 1, "value": 1.2}, {"t": 2, "value": 1}]}]},
    {"name": "drag", "loop": true,
     "tracks": [
       {"path": "hand", "property": "anchoredPosition",
        "keys": [{"t": 0, "value": [0, 0]}, {"t": 1, "value": [200, -100]}, {"t": 2, "value": [200, -100]}]},
       {"path": "hand/press", "property": "active", "keys": [{"t": 0, "value": false}, {"t": 1, "value": true}]},
       {"path": "hand", "property": "alpha", "keys": [{"t": 0, "value": 0}, {"t": 0.5, "value": 1}]},
       {"path": "", "property": "rotation", "keys": [{"t": 0, "value": 0}, {"t": 2, "value": 90, "ease": "InQuad"}]}
     ]},
    {"name": "flash", "tracks": [{"path": "mark", "property": "alpha", "keys": [{"t": 0, "value": 1}, {"t": 1, "value": 0}]}]}
  ],
  "triggers": {"IsDrag": "drag", "IsFlip": ["drag", "flash"]}
})";

// The tree that kPanel animates. Node names must match the track paths: `hand/press` resolves only
// because press is a child of hand. The raw component pointers are borrowed from the nodes and are
// valid only while those live.
struct Panel {
    NodePtr root = Node::Create("windowTutorial");
    NodePtr hand = Node::Create("hand");
    NodePtr press = Node::Create("press");
    NodePtr mark = Node::Create("mark");
    Graphic* handImage = hand->AddComponent<Graphic>();
    // The mark carries both a canvas group and an image, so a test can tell which of the two an
    // alpha track writes to.
    CanvasGroup* markGroup = mark->AddComponent<CanvasGroup>();
    Graphic* markImage = mark->AddComponent<Graphic>();
    Animator* animator = nullptr;

    explicit Panel(bool active = true) {
        // Set before the animator is attached, so a hidden panel starts no clip, not even the
        // default one.
        root->SetActive(active);
        root->AddChild(hand);
        hand->AddChild(press);
        root->AddChild(mark);
        auto component = Animator::FromJson(json::parse(kPanel));
        // The pointer is taken before the move below, which leaves `component` empty.
        animator = static_cast<Animator*>(component.get());
        root->AttachComponent(std::move(component));
    }
};

// Advances time by `seconds` in equal steps: Frames(1.0f, 4) makes four updates of 0.25 s. Every
// panel alive at that moment moves on, not just the one under test.
void Frames(float seconds, int steps) {
    for (int i = 0; i < steps; ++i) Animator::UpdateAll(seconds / steps);
}

TEST(Animator, DefaultClipPlaysWhenActiveAndLoops) {
    Panel p;
    EXPECT_EQ(p.animator->CurrentClip(), "idle");
    Frames(1.0f, 4);
    EXPECT_NEAR(p.hand->localScale.x, 1.2f, 1e-4f);
    EXPECT_NEAR(p.hand->localScale.y, 1.2f, 1e-4f);
    EXPECT_EQ(p.hand->localScale.z, 1.0f);  // z untouched
    Frames(1.5f, 6);                         // wrapped to 0.5 s
    // 0.5 s is half way between the keys 1 and 1.2, which gives 1.1.
    EXPECT_NEAR(p.hand->localScale.x, 1.1f, 1e-4f);
    EXPECT_TRUE(p.animator->IsPlaying());
}

// The drag clip states no duration, so its length comes from its last key, at 2 s. The checks
// follow one loop at 0, 0.5, 1, 1.5 and 2 s.
TEST(Animator, TriggerPlaysItsClipOnEveryPropertyKind) {
    Panel p;
    ASSERT_TRUE(p.animator->SetTrigger("IsDrag"));
    // First frame applied at once.
    EXPECT_EQ(p.hand->anchoredPosition, Vec2(0, 0));
    EXPECT_FALSE(p.press->IsActiveSelf());
    EXPECT_EQ(p.handImage->color.a, 0);
    // At 0.5 s the hand is half way to (200, -100), so at (100, -50). Alpha has just reached its
    // last key and holds 1 from there on.
    Frames(0.5f, 2);
    EXPECT_NEAR(p.hand->anchoredPosition.x, 100, 1e-3f);
    EXPECT_NEAR(p.hand->anchoredPosition.y, -50, 1e-3f);
    EXPECT_EQ(p.handImage->color.a, 1);
    EXPECT_FALSE(p.press->IsActiveSelf());
    Frames(0.5f, 2);
    EXPECT_TRUE(p.press->IsActiveSelf());  // steps, no blending
    Frames(0.5f, 2);
    // At 1.5 of 2 s the linear progress is 0.75; squared it is 0.5625, and 90 times that is 50.625
    // degrees.
    EXPECT_NEAR(p.root->localEulerAngles.z, 90 * 0.75f * 0.75f, 1e-3f);  // InQuad into the key
    Frames(0.5f, 2);                                                      // loops back
    EXPECT_FALSE(p.press->IsActiveSelf());
    EXPECT_EQ(p.hand->anchoredPosition, Vec2(0, 0));
}

// A failed lookup returns false and must leave both the running clip and the pose alone. No frame
// passes between the calls and the checks, so a pose reset would show up.
TEST(Animator, UnknownTriggerOrClipChangesNothing) {
    Panel p;
    Frames(0.5f, 2);
    Vec3 scale = p.hand->localScale;
    EXPECT_FALSE(p.animator->SetTrigger("IsNothing"));
    EXPECT_FALSE(p.animator->Play("nothing"));
    EXPECT_EQ(p.animator->CurrentClip(), "idle");
    EXPECT_EQ(p.hand->localScale, scale);
}

TEST(Animator, ATriggerMayStartSeveralClipsAndAOneShotClipHoldsItsLastFrame) {
    Panel p;
    p.animator->SetTrigger("IsFlip");
    // Both clips of the trigger advance together: after 0.5 s flash has faded from 1 to 0.5 while
    // drag has moved the hand to x = 100.
    Frames(0.5f, 2);
    EXPECT_NEAR(p.markGroup->alpha, 0.5f, 1e-4f);  // the canvas group, not the image
    EXPECT_EQ(p.markImage->color.a, 1.0f);
    EXPECT_NEAR(p.hand->anchoredPosition.x, 100, 1e-3f);
    // 3.5 s in total is far beyond the 1 s of flash, which does not loop and so stays on its last
    // value, 0.
    Frames(3.0f, 6);
    EXPECT_EQ(p.markGroup->alpha, 0.0f);
    p.animator->Play("flash");
    Frames(2.0f, 4);
    // The drag clip loops and would keep this true, so false shows that Play replaced both running
    // clips with flash alone.
    EXPECT_FALSE(p.animator->IsPlaying());
    EXPECT_EQ(p.markGroup->alpha, 0.0f);
}

// A trigger set on a hidden panel is accepted and kept until the panel is shown, when it takes the
// place of the default clip. Resetting it before then drops it.
TEST(Animator, TriggerSetWhileHiddenPlaysWhenShownAndCanBeReset) {
    Panel p(false);
    EXPECT_EQ(p.animator->CurrentClip(), "");
    EXPECT_TRUE(p.animator->SetTrigger("IsDrag"));
    Frames(1.0f, 2);  // inactive: nothing moves
    EXPECT_EQ(p.hand->anchoredPosition, Vec2(0, 0));
    p.root->SetActive(true);
    EXPECT_EQ(p.animator->CurrentClip(), "drag");

    p.root->SetActive(false);
    p.animator->SetTrigger("IsDrag");
    p.animator->ResetTrigger("IsDrag");
    p.root->SetActive(true);
    // Neither the withdrawn trigger nor the drag clip that ran before hiding comes back: showing
    // the panel again starts the default clip.
    EXPECT_EQ(p.animator->CurrentClip(), "idle");
}

TEST(Animator, DisabledAnimatorHoldsItsPose) {
    Panel p;
    p.animator->SetTrigger("IsDrag");
    Frames(0.5f, 2);
    p.animator->SetEnabled(false);
    Frames(1.0f, 2);
    // Had the clip gone on to 1.5 s, x would be 200; it is still at the 0.5 s value.
    EXPECT_NEAR(p.hand->anchoredPosition.x, 100, 1e-3f);
}

// The drag clip loses two of its targets, the destroyed press and the detached hand, while its
// rotation track on the root still has one.
TEST(Animator, MissingOrDestroyedTargetsAreSkipped) {
    Panel p;
    p.press->Destroy();
    // Destroy only queues the node; the flush carries it out before the clip starts.
    DestroyQueue::Flush(0);
    p.hand->SetParent(nullptr);  // "hand" no longer below the panel
    p.animator->SetTrigger("IsDrag");
    // Eight steps of 0.25 s add up to exactly 2 in binary floating point, so the loop wraps to 0
    // and the root's angle is 0 rather than close to 90.
    Frames(2.0f, 8);
    EXPECT_EQ(p.hand->anchoredPosition, Vec2(0, 0));
    EXPECT_NEAR(p.root->localEulerAngles.z, 0, 1e-3f);  // wrapped after exactly one loop
}

TEST(Animator, AnimatorDestroyedDuringTheFrameLoop) {
    auto p = std::make_unique<Panel>();
    auto other = std::make_unique<Panel>();
    // The panel created first goes away before the next update, which must still reach the second:
    // one step of 0.5 s takes its scale to 1.1.
    p.reset();
    Frames(0.5f, 1);
    EXPECT_NEAR(other->hand->localScale.x, 1.1f, 1e-4f);
}

// The copy starts its own default clip and answers to its own triggers. Both trees get the same
// frame, yet only the copy's mark fades, so its tracks are bound to its own nodes.
TEST(Animator, CloneCopiesClipsAndTriggersButNotPlayback) {
    Panel p;
    auto copy = p.root->Clone();
    auto* animator = copy->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentClip(), "idle");
    EXPECT_TRUE(animator->SetTrigger("IsFlip"));
    Frames(0.5f, 1);
    EXPECT_NEAR(copy->Find("mark")->GetComponent<CanvasGroup>()->alpha, 0.5f, 1e-4f);
    EXPECT_EQ(p.markGroup->alpha, 1.0f);
}

// Templates create components by type name: the factory found under "Animator" takes the JSON and
// returns the component.
TEST(Animator, RegisteredForTemplates) {
    RegisterEngineComponents();
    const auto* factory = ComponentRegistry::Find("Animator");
    ASSERT_NE(factory, nullptr);
    auto c = (*factory)(json::parse(kPanel));
    EXPECT_NE(dynamic_cast<Animator*>(c.get()), nullptr);
}

// Each case is a small JSON text with one mistake, paired with words the error must contain so
// that whoever wrote the file can find it.
TEST(Animator, BadJsonIsRefusedWithAMessage) {
    struct Case {
        const char* name;
        const char* json;
        const char* mentions;
    } cases[] = {
        {"unknown property", R"({"clips":[{"name":"a","tracks":[{"property":"colour","keys":[{"t":0,"value":1}]}]}]})", "colour"},
        {"no keys", R"({"clips":[{"name":"a","tracks":[{"property":"alpha","keys":[]}]}]})", "keys"},
        {"bad vector", R"({"clips":[{"name":"a","tracks":[{"property":"scale","keys":[{"t":0,"value":[1]}]}]}]})", "[x, y]"},
        {"bad ease", R"({"clips":[{"name":"a","tracks":[{"property":"alpha","keys":[{"t":0,"value":1,"ease":"Bouncy"}]}]}]})", "Bouncy"},
        {"negative time", R"({"clips":[{"name":"a","tracks":[{"property":"alpha","keys":[{"t":-1,"value":1}]}]}]})", "negative"},
        {"active not bool", R"({"clips":[{"name":"a","tracks":[{"property":"active","keys":[{"t":0,"value":1}]}]}]})", "true or false"},
        {"clip without name", R"({"clips":[{"tracks":[]}]})", "name"},
        {"trigger to unknown clip", R"({"clips":[{"name":"a"}],"triggers":{"IsX":"b"}})", "\"b\""},
        {"unknown default", R"({"clips":[{"name":"a"}],"defaultClip":"idle"})", "idle"},
        {"missing clip file", R"({"clips":["no/such/clip"]})", "no/such/clip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Animator::FromJson(json::parse(c.json));
            // Reached only when FromJson returns, meaning the bad input was taken.
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& e) {  // a clip file: the error names the file
            // The clip that has no file is expected here, so its path is looked for in the file
            // name the error carries rather than in the message.
            EXPECT_NE(e.File().find(c.mentions), std::string::npos) << e.File();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

// The keys are given in reverse order. Duration becomes the latest key time, 1.5, and sampling
// works on the sorted keys.
TEST(AnimationClip, DurationDefaultsToTheLastKeyAndKeysAreSorted) {
    auto clip = AnimationClip::FromJson(json::parse(
        R"({"name":"c","tracks":[{"property":"rotation","keys":[{"t":1.5,"value":30},{"t":0.5,"value":10}]}]})"));
    EXPECT_FLOAT_EQ(clip.duration, 1.5f);
    float v[2];
    clip.tracks[0].Sample(0, v);
    // Before the first key, at 0.5 s, its value holds.
    EXPECT_EQ(v[0], 10);
    clip.tracks[0].Sample(1.0f, v);
    // 1.0 s is half way between 0.5 and 1.5, hence 20 between 10 and 30.
    EXPECT_FLOAT_EQ(v[0], 20);
    clip.tracks[0].Sample(9, v);
    // Past the last key the last value holds; Sample does not wrap by itself.
    EXPECT_EQ(v[0], 30);
}

}  // namespace

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/resources/Resources.h"

namespace {

TEST(Animator, ClipsByNameComeFromTheAnimationsFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("ld_animator_" + std::to_string(::getpid()));
    fs::create_directories(dir / "animations" / "hints");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the animator reads it.
    std::ofstream(dir / "animations" / "hints" / "tap.json")
        << R"({"name":"tap","loop":true,"tracks":[{"property":"rotation","keys":[{"t":0,"value":0},{"t":1,"value":10}]}]})";
    Resources::SetAssetDir(dir.string());
    // The clip is listed by its path below `animations`, without the extension, while the trigger
    // refers to the `name` inside the file.
    auto c = Animator::FromJson(json::parse(R"({"clips":["hints/tap"],"triggers":{"IsTap":"tap"}})"));
    // Reset before the ASSERT below, which leaves the test early on failure and would otherwise
    // leave the global directory pointing at a deleted folder.
    Resources::SetAssetDir("");
    fs::remove_all(dir);
    auto* a = static_cast<Animator*>(c.get());
    ASSERT_NE(a->FindClip("tap"), nullptr);
    EXPECT_TRUE(a->FindClip("tap")->loop);
}

// Covers two kinds of damage: JSON that parses but holds no keys, and 1e309, which is beyond the
// largest double of about 1.8e308. Both must surface as an AssetError that carries the clip's
// file.
TEST(Animator, ADamagedClipFileIsNamedNotTheTemplateUsingIt) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("ld_animator_bad_" + std::to_string(::getpid()));
    fs::create_directories(dir / "animations");
    struct Case {
        const char* content;
        const char* what;
    } cases[] = {
        {R"({"name":"c","tracks":[{"property":"alpha","keys":[]}]})", "keys"},  // valid JSON, wrong content
        {R"({"name":"c","tracks":[{"property":"alpha","keys":[{"t":1e309,"value":1}]}]})", "number overflow"},
    };
    Resources::SetAssetDir(dir.string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // Each case overwrites the same file, so the second message can appear only if the clip is
        // read from disk again.
        std::ofstream(dir / "animations" / "c.json", std::ios::trunc) << c.content;
        try {
            Animator::FromJson(json::parse(R"({"clips":["c"]})"));
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& e) {
            // The file is given relative to the asset directory, not as the full temporary path.
            EXPECT_EQ(e.File(), "animations/c.json");
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
    Resources::SetAssetDir("");
    fs::remove_all(dir);
}

}  // namespace
