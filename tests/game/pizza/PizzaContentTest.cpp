// The content the pizza steps' code addresses: every sprite they show, the animation entries and
// named events they play and wait for, the hint triggers, the trigger zones named "Dough", the
// toppings with their piece pictures, and touch targets big enough for small fingers.
#include <functional>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MiniGames/Pizza/DragIngradientsView.h"
#include "MiniGames/Ui/MiniGames/Pizza/BakerPizza/BakerPizzaView.h"
#include "MiniGames/Ui/MiniGames/Pizza/FinishPizza/FinishPizzaView.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFourth/PizzaFourthWindowView.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaSecond/PizzaSecondWindowView.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaThird/PizzaThirdWindowController.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaThird/PizzaThirdWindowView.h"
#include "PizzaWorld.h"
#include "support/TemplateSprites.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace pizzatest {
namespace {

using namespace MiniGames::Ui::MiniGames::Pizza;

// These are window names and also file names: "PizzaSecond" is read from
// templates/PizzaSecond.json.
const char* const kTemplates[] = {"PizzaSecond", "PizzaThird", "PizzaFourth", "BakerPizza", "FinishPizza"};

// Problems come back as a marker text instead of a crash, so a failed comparison prints what was
// wrong: entry 2 of a list with two names gives "<no entry>". An empty result therefore means that
// the animation exists and has no events.
std::vector<std::string> EventsOf(const engine::SkeletonGraphic& s, int entry) {
    if (entry >= int(s.animationNames.size())) return {"<no entry>"};
    const auto* a = s.Data()->FindAnimation(s.animationNames[size_t(entry)]);
    if (!a) return {"<unknown animation>"};
    std::vector<std::string> out;
    for (auto& e : a->events) out.push_back(e.name);
    return out;
}

TEST(PizzaContent, EverySpriteOfEveryStepExists) {
    for (const char* name : kTemplates) {
        // A set, so a sprite used by several nodes is checked and reported once.
        std::set<std::string> sprites;
        testsupport::CollectSprites(engine::Resources::ReadJson(std::string("templates/") + name + ".json"), sprites);
        // Guards the loop below, which would pass without checking anything if no sprites were
        // collected.
        EXPECT_GT(sprites.size(), 5u) << name;
        for (auto& s : sprites) EXPECT_FALSE(engine::Resources::SpritePath(s).empty()) << name << ": " << s;
    }
}

TEST(PizzaContent, AnimationListsHaveTheEntriesAndEventsTheCodeUses) {
    PizzaWorld w;
    using Events = std::vector<std::string>;
    auto& second = w.Get<PizzaSecondWindowView>("PizzaSecond");
    // The order counts as well: "finish" before "start" would fail.
    EXPECT_EQ(EventsOf(*second.AnimTortilla(), 1), (Events{"start", "finish"}));
    // This also proves that the entry exists, because a missing one would give a marker and not an
    // empty list.
    EXPECT_EQ(EventsOf(*second.AnimTortilla(), 2), Events{});

    auto& third = w.Get<PizzaThirdWindowView>("PizzaThird");
    // With fewer than two bottles the comparison of their skins further down would say little.
    ASSERT_GE(third.AnimSouce().size(), 2u);
    std::set<std::string> skins;
    for (auto* bottle : third.AnimSouce()) {
        // Bottles share the view's list, so one index means the same animation on each of them.
        EXPECT_EQ(bottle->animationNames, third.AnimationsSouce());
        EXPECT_EQ(EventsOf(*bottle, 1), Events{"start"});
        skins.insert(bottle->initialSkinName);
        // The spreading sauce and the pizza of the next step have every bottle's sauce.
        EXPECT_TRUE(third.AnimSouceOnFlour()->SetSkin(bottle->initialSkinName)) << bottle->initialSkinName;
        // The sauce picked in this step is shown again in the next, so a skin missing there would
        // break only after the player has moved on.
        EXPECT_TRUE(w.Get<PizzaFourthWindowView>("PizzaFourth").SouceAnim()->SetSkin(bottle->initialSkinName));
        EXPECT_FALSE(PizzaThirdWindowController::SauceOption(bottle->initialSkinName).empty());
    }
    // The set drops repeats, so equal sizes mean that no two bottles share a skin.
    EXPECT_EQ(skins.size(), third.AnimSouce().size()) << "each bottle its own sauce";
    EXPECT_TRUE(skins.count("sauce_red"));
    EXPECT_EQ(third.AnimSouceOnFlour()->TimeScale(), 0) << "the spread waits for the pour";
    EXPECT_GE(third.AnimationsSouceOnFlour().size(), 2u);

    auto& finish = w.Get<FinishPizzaView>("FinishPizza");
    // Exactly two, since the finish step plays entry 0 first and has moved to entry 1 before its
    // window opens.
    EXPECT_EQ(finish.AnimationsAnimal().size(), 2u);
    for (auto& name : finish.AnimationsAnimal())
        EXPECT_NE(finish.SkeletonAnimal()->Data()->FindAnimation(name), nullptr) << name;
}

TEST(PizzaContent, HintTriggersHaveClipsAndEveryClipMovesTheHand) {
    PizzaWorld w;
    struct Case {
        const char* animator;
        const char* trigger;  // empty: the panel's default clip
        const char* clip;
    } cases[] = {{"PizzaSecond/animator", "IsDoughWood", "hint_dough_wood"},
                 {"PizzaSecond/animator", "IsRolling", "hint_rolling"},
                 {"PizzaThird/animator", "IsSouce", "hint_sauce"},
                 {"PizzaThird/animator", "IsCheese", "hint_cheese"},
                 {"PizzaFourth/windowTutorial/animator", "", "hint_toppings"},
                 {"BakerPizza/windowTutorial/animator", "", "hint_bake"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.clip);
        engine::Node& node = w.Find(c.animator);
        auto& animator = *node.GetComponent<engine::Animator>();
        // SetTrigger must report that the animator knows the name. Panels without a trigger start
        // by themselves, so their default clip is compared instead.
        if (*c.trigger) EXPECT_TRUE(animator.SetTrigger(c.trigger));
        else EXPECT_EQ(animator.defaultClip, c.clip);
        // Some moving track carries the pointing hand: it is the node or one of its children.
        auto clip = engine::Resources::ReadJson(std::string("animations/pizza/") + c.clip + ".json");
        bool handMoves = false;
        for (auto& track : clip["tracks"]) {
            // Such a track only switches a node on or off, which moves nothing and so does not
            // count.
            if (track["property"] == "active") continue;
            // Track paths start at the animator's node. Every moving track must find its target,
            // not only the one with the hand.
            engine::Node* target = node.Find(track["path"].get<std::string>());
            ASSERT_NE(target, nullptr) << track["path"];
            auto isHand = [](const engine::Node& n) { return n.Name() == "hand" || n.Name() == "hintHand"; };
            // Moving a parent carries its children along, so a track on a node that directly holds
            // "hintHand" counts. Deeper descendants are not searched.
            handMoves = handMoves || isHand(*target) ||
                        std::any_of(target->Children().begin(), target->Children().end(), [&](auto& ch) { return isHand(*ch); });
        }
        EXPECT_TRUE(handMoves);
    }
}

TEST(PizzaContent, EveryToppingHasAnAnalyticsNameAndSeveralPieces) {
    PizzaWorld w;
    auto& view = w.Get<PizzaFourthWindowView>("PizzaFourth");
    // Collected as a set so that the size check at the end exposes two toppings with the same
    // name.
    std::set<std::string> names;
    for (auto* item : view.Ingredients()) {
        EXPECT_FALSE(item->Name().empty());
        names.insert(item->Name());
        // Two or more piece pictures let one topping appear in different shapes.
        EXPECT_GE(item->PieceTemplates().size(), 2u) << item->Name();
        EXPECT_NE(item->GetNode().GetComponent<engine::Collider2D>(), nullptr) << item->Name();
        for (auto* piece : item->PieceTemplates()) {
            // A template left active would show up on the screen before anything was placed.
            EXPECT_FALSE(piece->IsActiveSelf()) << "templates stay hidden";
            EXPECT_NE(piece->GetComponent<engine::Image>(), nullptr);
        }
    }
    EXPECT_GE(names.size(), 8u);
    EXPECT_EQ(names.size(), view.Ingredients().size()) << "each topping once";
}

TEST(PizzaContent, DoughZonesAreTriggersAndTouchTargetsAreBigEnough) {
    PizzaWorld w;
    for (const char* path : {"PizzaThird/Dough", "PizzaFourth/Dough"}) {
        // Get and Find take the window's name first, then the node's path inside it, so the two
        // zones named "Dough" stay apart.
        auto& collider = w.Get<engine::Collider2D>(path);
        EXPECT_TRUE(collider.isTrigger) << path;
    }
    // A node renamed in a template must be renamed here too, because these paths are looked up as
    // text.
    const char* targets[] = {"PizzaSecond/scrollBar", "PizzaSecond/rollingPinSkeleton", "PizzaSecond/btnTutorial",
                             "PizzaSecond/btnTutorialClose", "PizzaThird/animSouce0", "PizzaThird/scrollbarCheese",
                             "PizzaThird/btnTutorial", "PizzaFourth/ingredients0", "PizzaFourth/btnNext",
                             "BakerPizza/btnTutorialClick", "BakerPizza/btnTutorialClickClose", "PizzaFourth/bakerBtn"};
    for (const char* path : targets) {
        engine::Vec2 size = w.Find(path).RectSize();
        // The shorter side decides: a bar of 300 by 100 fails although it is long enough.
        EXPECT_GE(std::min(size.x, size.y), 120) << path;
    }
}

}  // namespace
}  // namespace pizzatest
