// Posing: timelines, curves, world transforms, skins and the setup pose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonTestData.h"
#include "engine/skeleton/SkeletonAnimation.h"

using engine::Skeleton;
using engine::SkeletonAnimation;
using engine::Vec2;
using nlohmann::json;

namespace {

// Plays small keyed animations on the shared base skeleton and checks the pose that results, then
// checks how skins choose a slot's sprite. The posing tests build data, start an animation with
// SetAnimation, advance it with Update and read bones or slots back through GetSkeleton. The skin
// tests need no clock and work on a Skeleton directly. Slots are compared by sprite name, with
// "(none)" standing for a slot that shows nothing.
const std::string& SpriteOf(const Skeleton& s, const char* slot) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string none = "(none)";
    int i = s.Data().FindSlot(slot);
    const auto* a = s.Slots()[size_t(i)].attachment;
    return a ? a->sprite : none;
}

struct CurveCase {
    // Written on the key at time 0, so it shapes the whole stretch up to the key at time 1.
    const char* curve;
    float time;
    float expected;  // degrees added to the setup rotation (0)
};

class RotateCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(RotateCurve, SamplesBetweenKeys) {
    const CurveCase& c = GetParam();
    // The keys run from 0 to 100 degrees over one second, so each expected value is the curve's
    // progress in percent.
    auto data = skeleton_test::WithAnimation(
        "turn", {{"bones",
                  {{"arm",
                    {{"rotate",
                      {{{"time", 0.0}, {"value", 0}, {"curve", c.curve}}, {{"time", 1.0}, {"value", 100}}}}}}}}});
    SkeletonAnimation anim(data);
    anim.SetAnimation("turn", false);
    anim.Update(c.time);
    EXPECT_NEAR(anim.GetSkeleton()->FindBone("arm")->rotation, c.expected, 1e-3) << c.curve << " at " << c.time;
}

// The easeInOut numbers fit a cubic: at 0.25, 4 × 0.25³ = 0.0625 gives 6.25, and at 0.75 the
// mirrored half, 1 - 4 × 0.25³ = 0.9375, gives 93.75. A stepped key keeps its value until the next
// key's exact time, so 0.99 still reads 0 and 1.0 reads 100.
INSTANTIATE_TEST_SUITE_P(Curves, RotateCurve,
                         ::testing::Values(CurveCase{"linear", 0.25f, 25}, CurveCase{"linear", 1.0f, 100},
                                           CurveCase{"stepped", 0.99f, 0}, CurveCase{"stepped", 1.0f, 100},
                                           CurveCase{"easeInOut", 0.25f, 6.25f}, CurveCase{"easeInOut", 0.5f, 50},
                                           CurveCase{"easeInOut", 0.75f, 93.75f},
                                           CurveCase{"linear", 5.0f, 100}));  // held at the end

// Translate keys add to the setup position, while scale keys multiply the setup scale. The arm's
// setup x of 100 becomes 100 + 10 = 110, and the hand's scale of 2 becomes 2 × 3 = 6 in y. A
// single key at time 0 is enough, since it still holds at 0.1.
TEST(SkeletonPose, TimelinesAreRelativeToTheSetupPose) {
    auto data = skeleton_test::WithAnimation(
        "move", {{"bones",
                  {{"arm", {{"translate", {{{"time", 0.0}, {"x", 10}, {"y", 20}}}}}},
                   {"hand", {{"scale", {{{"time", 0.0}, {"x", 0.5}, {"y", 3}}}}}}}}});
    SkeletonAnimation anim(data);
    anim.SetAnimation("move", false);
    anim.Update(0.1f);
    auto* s = anim.GetSkeleton();
    EXPECT_FLOAT_EQ(s->FindBone("arm")->x, 110);
    EXPECT_FLOAT_EQ(s->FindBone("arm")->y, 20);
    EXPECT_FLOAT_EQ(s->FindBone("hand")->scaleX, 1);  // setup 2 × 0.5
    EXPECT_FLOAT_EQ(s->FindBone("hand")->scaleY, 6);
}

TEST(SkeletonPose, ChildBonesFollowTheirParents) {
    auto data = skeleton_test::WithAnimation(
        "raise", {{"bones", {{"arm", {{"rotate", {{{"time", 0.0}, {"value", 90}}}}}}}}});
    SkeletonAnimation anim(data);
    anim.SetAnimation("raise", false);
    // No time passes, but the key at 0 already applies, and the world transforms read below must
    // reflect it.
    anim.Update(0.0f);
    const auto& hand = *anim.GetSkeleton()->FindBone("hand");
    Vec2 origin = hand.world.Apply({0, 0});
    EXPECT_NEAR(origin.x, 100, 1e-3);  // arm at (100, 0), hand 50 along the arm, now pointing up
    EXPECT_NEAR(origin.y, 50, 1e-3);
    Vec2 tip = hand.world.Apply({1, 0});  // hand scale 2, turned with the arm
    EXPECT_NEAR(tip.x, 100, 1e-3);
    EXPECT_NEAR(tip.y, 52, 1e-3);
}

TEST(SkeletonPose, BonesNotKeyedByTheNewAnimationReturnToSetup) {
    auto doc = skeleton_test::BaseDocument();
    doc["animations"]["wave"] = {{"bones", {{"arm", {{"rotate", {{{"time", 0.0}, {"value", 45}}}}}}}}};
    // Has a length but no timelines, so nothing in it could move the arm back by itself.
    doc["animations"]["still"] = {{"duration", 1.0}};
    SkeletonAnimation anim(skeleton_test::Parse(doc));
    anim.SetAnimation("wave", true);
    anim.Update(0.1f);
    EXPECT_FLOAT_EQ(anim.GetSkeleton()->FindBone("arm")->rotation, 45);
    anim.SetAnimation("still", true);
    // Read without an Update in between, so SetAnimation itself has to drop what the previous
    // animation left behind.
    EXPECT_FLOAT_EQ(anim.GetSkeleton()->FindBone("arm")->rotation, 0);
}

// Attachment keys don't blend: each holds until the next one, and a null name empties the slot.
// The running times are 0.25, 0.5, 0.75, 1.0, 1.5 and 6.5, so the last step lies far past the 2
// second duration and still shows the final key.
TEST(SkeletonPose, AttachmentTimelineSwitchesHoldsAndHides) {
    auto data = skeleton_test::WithAnimation(
        "grab", {{"duration", 2.0},
                 {"slots",
                  {{"hand",
                    {{"attachment",
                      {{{"time", 0.5}, {"name", "fist"}}, {{"time", 1.0}, {"name", nullptr}},
                       {{"time", 1.5}, {"name", "open"}}}}}}}}});
    SkeletonAnimation anim(data);
    anim.SetAnimation("grab", false);
    struct Step {
        // Added to the time so far, not a time in the animation. The steps are binary fractions,
        // so their sums land exactly on the keys at 0.5, 1.0 and 1.5.
        float dt;
        const char* sprite;
    };
    // Before the first key the slot keeps what it had (its setup attachment here).
    const std::vector<Step> steps = {{0.25f, "test/hand_open"}, {0.25f, "test/hand_fist"}, {0.25f, "test/hand_fist"},
                                     {0.25f, "(none)"},         {0.5f, "test/hand_open"},  {5.0f, "test/hand_open"}};
    float t = 0;
    for (const Step& s : steps) {
        anim.Update(s.dt);
        t += s.dt;
        EXPECT_EQ(SpriteOf(*anim.GetSkeleton(), "hand"), s.sprite) << "at " << t;
    }
}

TEST(SkeletonPose, ColourThenAlpha) {
    auto data = skeleton_test::WithAnimation(
        "blush", {{"slots",
                   {{"body",
                     {{"color", {{{"time", 0.0}, {"color", "#000000"}}, {{"time", 1.0}, {"color", "#ff0000"}}}},
                      {"alpha", {{{"time", 0.0}, {"value", 1}}, {{"time", 1.0}, {"value", 0}}}}}}}}});
    SkeletonAnimation anim(data);
    anim.SetAnimation("blush", false);
    anim.Update(0.5f);
    const auto& c = anim.GetSkeleton()->FindSlot("body")->color;
    EXPECT_NEAR(c.r, 0.5f, 1e-3);
    EXPECT_NEAR(c.g, 0.0f, 1e-3);
    EXPECT_NEAR(c.a, 0.5f, 1e-3);
}

TEST(SkeletonPose, SetupPoseRestoresBonesAndSlots) {
    auto data = skeleton_test::WithAnimation(
        "a", {{"bones", {{"arm", {{"rotate", {{{"time", 0.0}, {"value", 30}}}}}}}},
              {"slots", {{"hand", {{"attachment", {{{"time", 0.0}, {"name", "fist"}}}}, {"alpha", {{{"time", 0.0}, {"value", 0.2}}}}}}}}});
    SkeletonAnimation anim(data);
    anim.SetAnimation("a", false);
    anim.Update(0.1f);
    anim.SetToSetupPose();
    auto* s = anim.GetSkeleton();
    EXPECT_FLOAT_EQ(s->FindBone("arm")->rotation, 0);
    EXPECT_EQ(SpriteOf(*s, "hand"), "test/hand_open");
    EXPECT_FLOAT_EQ(s->FindSlot("hand")->color.a, 1.0f);
    // The setup colour has a green of 128/255, so a reset to plain white would fail here.
    EXPECT_FLOAT_EQ(s->FindSlot("hand")->color.g, 128.0f / 255);
}

// Skins are searched from the last one listed to the first, with "default" as the fallback for
// whatever they lack. The order decides only where two skins define the same attachment: "red" and
// "blue" both have a hat, but only "red" has its own body.
TEST(SkeletonSkins, LookupOrderAndCombinations) {
    struct Case {
        std::vector<std::string> skins;
        const char* body;
        const char* hat;
    };
    const std::vector<Case> cases = {
        {{}, "test/body", "(none)"},                         // "default" only: it has no hat
        {{"red"}, "test/body_red", "test/hat_red"},          // skin overrides default
        {{"blue"}, "test/body", "test/hat_blue"},            // default fills what the skin lacks
        {{"red", "blue"}, "test/body_red", "test/hat_blue"},  // later skin wins
        {{"blue", "red"}, "test/body_red", "test/hat_red"},
        {{"default", "blue"}, "test/body", "test/hat_blue"},
    };
    auto data = skeleton_test::Parse(skeleton_test::BaseDocument());
    for (const Case& c : cases) {
        // A new skeleton for each case, so no skin carries over from the one before; the parsed
        // data is shared.
        Skeleton s(data);
        ASSERT_TRUE(s.SetCombinedSkin(c.skins));
        EXPECT_EQ(SpriteOf(s, "body"), c.body) << ::testing::PrintToString(c.skins);
        EXPECT_EQ(SpriteOf(s, "hat"), c.hat) << ::testing::PrintToString(c.skins);
    }
}

TEST(SkeletonSkins, UnknownSkinChangesNothing) {
    Skeleton s(skeleton_test::Parse(skeleton_test::BaseDocument()));
    ASSERT_TRUE(s.SetSkin("red"));
    EXPECT_FALSE(s.SetSkin("green"));
    // "blue" exists, but one unknown name rejects the whole list, so "red" must stay fully in
    // place.
    EXPECT_FALSE(s.SetCombinedSkin({"blue", "green"}));
    EXPECT_EQ(s.SkinNames(), (std::vector<std::string>{"red"}));
    EXPECT_EQ(SpriteOf(s, "hat"), "test/hat_red");
    ASSERT_TRUE(s.SetSkin("default"));
    // The default skin alone is reported as an empty list, not as a list holding "default".
    EXPECT_TRUE(s.SkinNames().empty());
    EXPECT_EQ(SpriteOf(s, "hat"), "(none)");
}

TEST(SkeletonSkins, AttachmentKeysResolveThroughTheCurrentSkin) {
    Skeleton s(skeleton_test::Parse(skeleton_test::BaseDocument()));
    s.SetAttachment(*s.FindSlot("hat"), "hat");
    // The key finds no attachment yet, which leaves the slot empty.
    EXPECT_EQ(SpriteOf(s, "hat"), "(none)");  // no active skin defines it
    s.SetSkin("blue");
    // No second SetAttachment is needed: changing the skin looks the slot's attachment up again.
    EXPECT_EQ(SpriteOf(s, "hat"), "test/hat_blue");
}

}  // namespace
