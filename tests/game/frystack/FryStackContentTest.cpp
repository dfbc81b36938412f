// The content the frying, assembly and toppings steps address: every sprite they show, the pan's
// skins and entries, the hint triggers and their clips, the zones the food and the lid are
// dropped on, the button records, and touch targets big enough for small fingers.
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FryWorld.h"
#include "MiniGames/Burger/IngredientBurgerView.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerFive/FiveBurgerView.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerSix/SixBurgerView.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "support/TemplateSprites.h"

namespace frystacktest {
namespace {

// Gathers the strings filed under "sprite" and "ingredient" in each of the four step templates and
// requires every one to resolve to a path. It reads the JSON directly, so it needs no running
// scene, and the set drops repeats so that a shared picture is looked up once per template.
TEST(FryStackContent, EverySpriteOfEveryStepExists) {
    for (const char* name : {"BurgerFive", "BurgerSix", "HotdogFive", "HotdogSix"}) {
        std::set<std::string> sprites;
        testsupport::CollectSprites(engine::Resources::ReadJson(std::string("templates/") + name + ".json"), sprites,
                                    {"sprite", "ingredient"});
        // Keeps the loop below from passing on nothing: if the collector found no names, no path
        // would be checked. Eleven distinct names is the least that passes.
        EXPECT_GT(sprites.size(), 10u) << name;
        for (auto& s : sprites) EXPECT_FALSE(engine::Resources::SpritePath(s).empty()) << name << ": " << s;
    }
}

TEST(FryStackContent, ThePanHasASkinForEveryFoodAndTheEntriesTheFryingPlays) {
    for (const FryGame& g : kFryGames) {
        World w(g.scene);
        auto& pan = w.Skeleton(w.At(g, "panSkeleton"));
        std::vector<std::string> skins;
        // The burger's skins come from its view's own list, so a food added there is checked here
        // without touching the test. The hot dog has one fixed skin.
        if (g.salts) skins = w.Get<MiniGames::Ui::MiniGames::Burger::FiveBurgerView>("BurgerFive").NameSkins();
        else skins = {"sausage"};
        for (auto& skin : skins) {
            EXPECT_TRUE(pan.SetSkin(skin)) << skin;
            // The reset comes between choosing the skin and reading the slot, so the attachment
            // checked belongs to this skin and is not one left by the previous turn of the loop.
            pan.SetSlotsToSetupPose();
            EXPECT_NE(pan.GetSkeleton()->FindSlot("foodRaw")->attachment, nullptr) << skin;
        }
        const auto& list = pan.animationNames;
        // An ASSERT, because index 6 is read below and a shorter list has to end the test here.
        ASSERT_GE(list.size(), 7u);
        // These entries are pinned by position, so reordering the list fails even when every name
        // is still there. Entries 1 and 5 are free in name, but the loop below still requires an
        // animation for them.
        EXPECT_EQ(list[0], "idle");
        EXPECT_EQ(list[2], "frying");
        EXPECT_EQ(list[3], "flip");
        EXPECT_EQ(list[4], "fried");
        EXPECT_EQ(list[6], "egg");
        for (auto& name : list) EXPECT_NE(pan.Data()->FindAnimation(name), nullptr) << name;
    }
}

TEST(FryStackContent, HintTriggersHaveClips) {
    struct Case {
        const char* scene;
        const char* animator;
        std::vector<const char*> triggers;
        const char* defaultClip;
    } cases[] = {{"Burger", "BurgerFive/animator", {"IsSelect", "IsDrag", "IsSalt", "IsFlip"}, ""},
                 {"HotDog", "HotdogFive/animator", {"IsDrag", "IsFlip"}, ""},
                 {"Burger", "BurgerSix/animator", {}, "hint_stack"},
                 {"HotDog", "HotdogSix/animator", {}, "hint_toppings"}};
    for (auto& c : cases) {
        World w(c.scene);
        auto& animator = w.Get<engine::Animator>(c.animator);
        // SetTrigger is called for its result, which has to be true for a name the animator knows.
        // A row with no triggers skips this loop and rests on its clip alone.
        for (const char* t : c.triggers) EXPECT_TRUE(animator.SetTrigger(t)) << c.animator << " " << t;
        if (*c.defaultClip) {
            EXPECT_NE(animator.FindClip(c.defaultClip), nullptr) << c.animator;
        }
    }
}

TEST(FryStackContent, TheRecordsOfTheButtonsNameTheirItemsAndSaucesAreTwentyAndAbove) {
    World w("Burger");
    auto& six = w.Get<MiniGames::Ui::MiniGames::Burger::SixBurgerView>("BurgerSix");
    // One set takes the ids of both lists, so an id repeated within a list or across the two makes
    // it smaller than the sum of their sizes. Five ingredients and two sauces, for instance, must
    // leave seven ids.
    std::set<int> ids;
    for (auto* r : six.IngredientRecords()) {
        EXPECT_LT(r->IdIng(), 20) << r->Name();
        EXPECT_GT(r->PosY(), 0) << r->Name();
        ids.insert(r->IdIng());
    }
    for (auto* r : six.SouceRecords()) {
        EXPECT_GE(r->IdIng(), 20) << r->Name();
        ids.insert(r->IdIng());
    }
    EXPECT_EQ(ids.size(), six.IngredientRecords().size() + six.SouceRecords().size()) << "each item its own id";
    EXPECT_GE(six.IngredientRecords().size(), 5u);
    EXPECT_GE(six.SouceRecords().size(), 2u);
}

TEST(FryStackContent, DropZonesAreTriggersAndTouchTargetsAreBigEnough) {
    struct Case {
        const char* scene;
        std::vector<const char*> zones;
        std::vector<const char*> targets;
    } cases[] = {
        {"Burger",
         {"BurgerFive/Pan", "BurgerFive/Plate", "BurgerSix/Stack"},
         {"BurgerFive/ingredients0", "BurgerFive/approveBtnIngredient", "BurgerFive/ingredientWrapper",
          "BurgerFive/panSkeleton", "BurgerFive/saltSkeleton", "BurgerFive/btnActivate", "BurgerFive/btnDeactivate",
          "BurgerFive/btnTutorial", "BurgerFive/btnCloseTutorial", "BurgerSix/ingredientBtn0", "BurgerSix/souceBtn0",
          "BurgerSix/downBun", "BurgerSix/upBun", "BurgerSix/btnTutorial"}},
        {"HotDog",
         {"HotdogFive/Pan", "HotdogFive/Plate"},
         {"HotdogFive/ingredientWrapper", "HotdogFive/panSkeleton", "HotdogFive/btnActivate",
          "HotdogFive/btnDeactivate", "HotdogFive/btnTutorial", "HotdogSix/ingredientToggles0", "HotdogSix/btnFinish",
          "HotdogSix/btnTutorial", "HotdogSix/btnCloseTutorial"}},
    };
    for (auto& c : cases) {
        World w(c.scene);
        for (const char* z : c.zones) EXPECT_TRUE(w.Get<engine::Collider2D>(z).isTrigger) << z;
        for (const char* t : c.targets) {
            engine::Vec2 size = w.Find(t).RectSize();
            // The shorter side decides: a target of 300 by 100 fails although its area is large,
            // and 120 by 120 just passes.
            EXPECT_GE(std::min(size.x, size.y), 120) << t;
        }
    }
}

TEST(FryStackContent, TheBurgerAndTheHotDogHaveKitchensOfTheirOwn) {
    World burger("Burger");
    std::string b = burger.Get<engine::Image>("BurgerFive/background").sprite;
    World hotdog("HotDog");
    std::string h = hotdog.Get<engine::Image>("HotdogFive/background").sprite;
    EXPECT_NE(b, h);
}

}  // namespace
}  // namespace frystacktest
