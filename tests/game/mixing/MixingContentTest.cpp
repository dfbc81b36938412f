// The content the mixing step's code addresses: every sprite it shows, the animation entries and
// named events it plays and waits for, the hint triggers, the named trigger zones and the
// colliders of what the child drags. A missing piece here is a stage that silently never ends.
#include <functional>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HotdogStepWorld.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonData.h"

namespace mixingtest {
namespace {

template <class Step>
class MixingContent : public ::testing::Test {};
using Steps = ::testing::Types<HotdogStep, BurgerStep>;
TYPED_TEST_SUITE(MixingContent, Steps);

void CollectSprites(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            if (key == "sprite" && value.is_string() && !value.get<std::string>().empty()) out.insert(value);
            // A template built from another shows that one's sprites.
            if (key == "template" && value.is_string())
                CollectSprites(engine::Resources::ReadJson("templates/" + value.get<std::string>() + ".json"), out);
            if (key == "skeleton" && value.is_string()) {
                auto data = engine::SkeletonData::Load(value.get<std::string>());
                for (auto& skin : data->skins)
                    for (auto& slot : skin.slots)
                        for (auto& [name, attachment] : slot) out.insert(attachment.sprite);
            }
            CollectSprites(value, out);
        }
    } else if (j.is_array()) {
        for (auto& v : j) CollectSprites(v, out);
    }
}

TYPED_TEST(MixingContent, EverySpriteExists) {
    auto doc = engine::Resources::ReadJson(std::string("templates/") + TypeParam::kTemplate + ".json");
    std::set<std::string> sprites;
    CollectSprites(doc, sprites);
    EXPECT_GT(sprites.size(), 30u);
    for (auto& s : sprites) EXPECT_FALSE(engine::Resources::SpritePath(s).empty()) << s;
}

std::vector<std::string> EventsOf(const Skeleton& s, int entry) {
    std::vector<std::string> out;
    if (entry >= int(s.animationNames.size())) return {"<no entry>"};
    const auto* a = s.Data()->FindAnimation(s.animationNames[size_t(entry)]);
    if (!a) return {"<unknown animation>"};
    for (auto& e : a->events) out.push_back(e.name);
    return out;
}

TYPED_TEST(MixingContent, AnimationListsHaveTheEntriesAndEventsTheCodeUses) {
    StepWorld<TypeParam> w;
    auto& v = w.view->elements;
    struct Case {
        const char* what;
        const Skeleton* skeleton;
        int entries;  // entries addressed: 0 .. entries-1
    };
    const Case lists[] = {{"salt", v.saltAnim, 4}, {"jug", v.jug, 7}, {"egg", v.eggsAnim.at(0), 2},
                          {"spoon", v.spoonAnim, 4}, {"bowl", v.bowlAnim, 18}};
    for (auto& c : lists) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(int(c.skeleton->animationNames.size()), c.entries);
        for (auto& name : c.skeleton->animationNames) EXPECT_NE(c.skeleton->Data()->FindAnimation(name), nullptr) << name;
    }
    EXPECT_EQ(v.eggsAnim.size(), 3u);
    for (auto* egg : v.eggsAnim) EXPECT_EQ(egg->animationNames, v.eggsAnim.front()->animationNames);

    using Events = std::vector<std::string>;
    EXPECT_EQ(EventsOf(*v.jug, 3), (Events{"start", "half", "end"}));
    EXPECT_EQ(EventsOf(*v.jug, 4), (Events{"start", "end"}));
    EXPECT_EQ(EventsOf(*v.bowlAnim, 16), (Events{"start"}));
    EXPECT_EQ(EventsOf(*v.bowlAnim, 17), (Events{"resetPos", "finish"}));
    // Nothing else in the bowl may say "start": its stirring handler listens to every entry.
    for (int entry : {12, 13, 14, 15}) EXPECT_TRUE(EventsOf(*v.bowlAnim, entry).empty()) << entry;
    // The stop at "half" and the entries played once must end, or their completions never come.
    for (int entry : {3, 4, 6})
        EXPECT_GT(v.jug->Data()->FindAnimation(v.jug->animationNames[size_t(entry)])->duration, 0) << entry;
}

TYPED_TEST(MixingContent, EveryStageHasItsHintClip) {
    StepWorld<TypeParam> w;
    for (auto& trigger : TypeParam::Recipe().hints) EXPECT_TRUE(w.HintAnimator()->SetTrigger(trigger)) << trigger;
}

TYPED_TEST(MixingContent, ZonesAndDraggablesCarryTriggerColliders) {
    StepWorld<TypeParam> w;
    for (const char* name : {"Bowl", "SaltColider", "Flour", "sugar", "saltAnim", "waterAnim", "eggsAnim0", "eggsAnim1",
                             "eggsAnim2", "butter", "spoonAnim"}) {
        SCOPED_TRACE(name);
        auto* c = w.Element(name).template GetComponent<engine::Collider2D>();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isTrigger);
    }
    // Nothing touches a zone before the child moves it.
    EXPECT_FALSE(w.view->state.isAction);
}

TYPED_TEST(MixingContent, TouchTargetsAreBigEnoughForSmallFingers) {
    StepWorld<TypeParam> w;
    for (const char* name : {"sugar", "saltAnim", "waterAnim", "eggsAnim0", "butter", "halfButter", "spoonAnim",
                             "spoonSkeleton", "btnTutorial", "btnCloseTutorial"}) {
        engine::Vec2 size = w.Element(name).RectSize();
        EXPECT_GE(std::max(size.x, size.y), 120) << name;
        EXPECT_GE(std::min(size.x, size.y), 110) << name;
    }
}

}  // namespace
}  // namespace mixingtest
