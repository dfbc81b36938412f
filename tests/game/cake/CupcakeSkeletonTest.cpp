// The cupcake, bowl and piping-bag skeletons the cake steps share: every form and cream skin
// the steps name, the entries they play with the events they wait for, and the bake's
// timing, which the oven's gauge relies on.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

using engine::SkeletonData;

const char* const kForms[] = {"cupcake_orange", "cupcake_blue", "cupcake_purple", "cupcake_red"};
const char* const kCreams[] = {"cream_blue", "cream_pink", "cream_purple", "cream_yellow"};

std::vector<std::string> Events(const engine::Animation& a) {
    std::vector<std::string> out;
    for (auto& e : a.events) out.push_back(e.name);
    return out;
}

float EventTime(const engine::Animation& a, const std::string& name) {
    for (auto& e : a.events)
        if (e.name == name) return e.time;
    return -1;
}

void ExpectSpritesExist(const SkeletonData& data) {
    for (auto& skin : data.skins)
        for (auto& slot : skin.slots)
            for (auto& [name, attachment] : slot)
                EXPECT_FALSE(engine::Resources::SpritePath(attachment.sprite).empty())
                    << data.file << " " << skin.name << "/" << name << ": " << attachment.sprite;
}

TEST(CupcakeSkeleton, HoldsEveryFormAndCreamSkinAndTheirPictures) {
    auto data = SkeletonData::Load("skeletons/cake/cupcake");
    for (const char* form : kForms) {
        const auto* skin = data->FindSkin(form);
        ASSERT_NE(skin, nullptr) << form;
        EXPECT_NE(skin->Find(data->FindSlot("form"), "form"), nullptr) << form;
    }
    for (const char* cream : kCreams) {
        const auto* skin = data->FindSkin(cream);
        ASSERT_NE(skin, nullptr) << cream;
        EXPECT_NE(skin->Find(data->FindSlot("cream"), "cream"), nullptr) << cream;
    }
    // Without a cream skin nothing is piped on top.
    EXPECT_EQ(data->DefaultSkin()->Find(data->FindSlot("cream"), "cream"), nullptr);
    ExpectSpritesExist(*data);
}

// The oven pauses the bake at "ready", lets it go on when the gauge reaches 0.69 (6.9 s of
// 10) and switches to the burnt loop at 1 (10 s): "ready" must come before 6.9 s and "burnt"
// within the 3.1 s that are left after the pause.
TEST(CupcakeSkeleton, TheBakeIsReadyBeforeTheButtonGoesAndBurntBeforeTheGaugeEnds) {
    auto data = SkeletonData::Load("skeletons/cake/cupcake");
    const auto* bake = data->FindAnimation("bake");
    ASSERT_NE(bake, nullptr);
    EXPECT_EQ(Events(*bake), (std::vector<std::string>{"raw", "ready", "burnt"}));
    float ready = EventTime(*bake, "ready"), burnt = EventTime(*bake, "burnt");
    EXPECT_LT(ready, 6.9f);
    EXPECT_GT(burnt, ready);
    EXPECT_LT(burnt - ready, 10.0f - 6.9f);
    EXPECT_LE(burnt, bake->duration);
    for (const char* idle : {"empty", "fill", "raw", "baked", "burnt", "creamed"})
        EXPECT_NE(data->FindAnimation(idle), nullptr) << idle;
}

TEST(BatterBowlSkeleton, EachPourStartsAndEndsAndTheIdlesFollowTheLevel) {
    auto data = SkeletonData::Load("skeletons/cake/batter_bowl");
    for (int n = 1; n <= 4; ++n) {
        const auto* pour = data->FindAnimation("pour" + std::to_string(n));
        ASSERT_NE(pour, nullptr) << n;
        EXPECT_EQ(Events(*pour), (std::vector<std::string>{"start", "end"})) << n;
    }
    for (int n = 0; n <= 4; ++n) EXPECT_NE(data->FindAnimation("idle" + std::to_string(n)), nullptr) << n;
    ExpectSpritesExist(*data);
}

TEST(CreamBagSkeleton, HoldsEveryCreamSkin) {
    auto data = SkeletonData::Load("skeletons/cake/cream_bag");
    for (const char* cream : kCreams) EXPECT_NE(data->FindSkin(cream), nullptr) << cream;
    EXPECT_NE(data->FindAnimation("squeeze"), nullptr);
    EXPECT_NE(data->FindAnimation("idle"), nullptr);
    ExpectSpritesExist(*data);
}

}  // namespace
