// What only the burger's frying does: the choice of six (final once confirmed), the salt shaken
// over the pan, and the egg, which fries without being turned.
#include <gtest/gtest.h>

#include "FryWorld.h"
#include "MiniGames/Systems/IBurgerIngredientSystem.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerFive/FiveBurgerController.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerFive/FiveBurgerView.h"
#include "engine/di/SceneContexts.h"

namespace frystacktest {
namespace {

using MiniGames::Ui::MiniGames::Burger::FiveBurgerController;
using MiniGames::Ui::MiniGames::Burger::FiveBurgerView;

// The burger scene opened on its frying step, with helpers that bring it to the stage a test
// starts from. Confirming, carrying and salting build on the shared world's gestures.
struct BurgerFry : World {
    BurgerFry() : World("Burger") { Open("BurgerFive"); }
    FiveBurgerView& View() { return Get<FiveBurgerView>("BurgerFive"); }
    int Chosen() {
        auto& c = engine::di::SceneContexts::CurrentScene()->GetContainer();
        return c.Resolve<MiniGames::Systems::IBurgerIngredientSystem>()->Ingredient().Value();
    }
    // Counts the shaker's sound among all recorded calls, so a test can tell one long stroke from
    // several short ones.
    int Shivers() const {
        int n = 0;
        for (auto& c : sound->calls) n += c.channel == "effect" && c.clip == GameSounds::Shiver;
        return n;
    }
    // Chooses the ingredient, drops it on the pan and waits 0.7 s for the drop to finish. Salting
    // and frying tests start from here.
    void InThePan(int ingredient = 0) {
        Choose(ingredient);
        Carry("BurgerFive/ingredientWrapper", "BurgerFive/Pan");
        Up();
        Wait(0.7f);
    }
    // Leaves the pointer down, so the shaker stays in hand for the strokes that follow. The caller
    // has to end with Up().
    void HoldShakerOverPan() {
        Carry("BurgerFive/saltSkeleton", "BurgerFive/Pan");
        Wait(0.4f);
    }
    std::vector<std::string> Steps() const { return analytics->Steps("start.game.burger"); }
};

// Two different choices come before the confirm, so a first choice that stuck would show as 1
// instead of 3. The later taps on 5 and 0 cover both the slide and the time after it.
TEST(BurgerChoice, TheLastChoiceCountsUntilItIsConfirmedAndThenTheStripIsLocked) {
    BurgerFry w;
    EXPECT_FALSE(w.Find("BurgerFive/approveBtnIngredient").IsActiveSelf()) << "nothing to confirm yet";
    w.Tap("BurgerFive/ingredients1");
    EXPECT_TRUE(w.Find("BurgerFive/approveBtnIngredient").IsActiveSelf());
    w.Tap("BurgerFive/ingredients3");
    w.Wait(0.3f);
    EXPECT_EQ(w.Chosen(), 3);
    EXPECT_EQ(w.Get<engine::Image>("BurgerFive/ingredient").sprite, "burger/fry_fish_raw");
    EXPECT_NEAR(w.Find("BurgerFive/ingredient").localScale.x, 2.6f, 0.01f);
    w.Tap("BurgerFive/approveBtnIngredient");
    // Taps on the strip while it slides away, and the confirm again, change nothing.
    w.Tap("BurgerFive/ingredients5");
    w.Tap("BurgerFive/approveBtnIngredient");
    w.Wait(0.6f);
    w.Tap("BurgerFive/ingredients0");
    EXPECT_EQ(w.Chosen(), 3);
    EXPECT_EQ(w.View().nameIngredient, "fish");
    EXPECT_EQ(w.Get<engine::Image>("BurgerFive/ingredient").sprite, "burger/fry_fish_raw");
    // Two taps on the confirm must leave a single report, naming the ingredient that was chosen
    // last.
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"choose.main.ingredient.fish"});
    for (auto* b : w.View().Ingredients()) EXPECT_FALSE(b->interactable);
}

// Ingredient 2 is chosen but not confirmed, so the carry must neither report a drop nor hide the
// food.
TEST(BurgerChoice, TheFoodCannotBeCarriedBeforeTheChoiceIsConfirmed) {
    BurgerFry w;
    w.Tap("BurgerFive/ingredients2");
    w.Carry("BurgerFive/ingredientWrapper", "BurgerFive/Pan");
    w.Up();
    w.Wait(0.7f);
    EXPECT_EQ(w.analytics->Count("put.on.pan", "start.game.burger"), 0);
    EXPECT_TRUE(w.Find("BurgerFive/ingredientWrapper").IsActiveSelf());
}

TEST(BurgerSalt, OnlyDownwardShakesOverThePanSalt) {
    BurgerFry w;
    w.InThePan();
    // Away from the pan: fast downward shakes do nothing.
    w.Carry("BurgerFive/saltSkeleton", "BurgerFive/btnTutorial");
    // These are more strokes than the four that salt further down, so the zero shows that the
    // place matters and not the number of shakes.
    w.Strokes(30, 12);
    w.Up();
    w.Wait(0.7f);
    EXPECT_EQ(w.View().countSalt, 0);
    w.HoldShakerOverPan();
    // Sideways, and fast up with a slow way down.
    for (int i = 0; i < 12; ++i) {
        // Each round ends where it began: 30 right and left, then 30 up and six steps of 5 down.
        // The shaker therefore stays over the pan, and only the direction and the speed of the
        // moves are tested.
        w.MoveBy({30, 0});
        w.MoveBy({-30, 0});
        w.MoveBy({0, 30});
        for (int k = 0; k < 6; ++k) w.MoveBy({0, -5});
    }
    EXPECT_EQ(w.View().countSalt, 0);
    EXPECT_EQ(w.Shivers(), 0);
    // Four strokes from the same place do salt, which proves that the zeros above were not caused
    // by a shaker out of reach. They stay below the needed amount, so salting is still open.
    w.Strokes(30, 4);
    EXPECT_GT(w.View().countSalt, 0);
    EXPECT_LT(w.View().countSalt, FiveBurgerController::kSaltNeeded);
    w.Up();
}

TEST(BurgerSalt, OneLongDownwardStrokeSoundsOnceAndSaltingEndsOnce) {
    BurgerFry w;
    w.InThePan();
    w.HoldShakerOverPan();
    // Five moves of 25 in one direction are a single stroke of 125, so one sound is expected. Only
    // the way up by 60 makes the next downward move a new stroke with a second sound.
    for (int i = 0; i < 5; ++i) w.MoveBy({0, -25});
    EXPECT_EQ(w.Shivers(), 1);
    w.MoveBy({0, 60});
    w.MoveBy({0, -25});
    EXPECT_EQ(w.Shivers(), 2);
    w.Strokes(30, 20);
    w.Up();
    w.Wait(0.7f);
    EXPECT_EQ(w.analytics->Count("add.salt.to.pan", "start.game.burger"), 1);
    EXPECT_TRUE(w.View().isSalt);
    EXPECT_TRUE(w.Get<engine::Button>("BurgerFive/btnActivate").interactable);
    // The shaker is done with: it is home and takes no more shakes.
    EXPECT_FALSE(w.View().SaltSkeleton()->raycastTarget);
    // The amount is kept to compare with after ten more strokes, since a finished shaker must add
    // nothing and must not report again.
    float salt = w.View().countSalt;
    w.HoldShakerOverPan();
    w.Strokes(30, 10);
    w.Up();
    EXPECT_EQ(w.View().countSalt, salt);
    EXPECT_EQ(w.analytics->Count("add.salt.to.pan", "start.game.burger"), 1);
}

TEST(BurgerEgg, TheEggFriesWithoutATurnAndItsKnobPulsesGrey) {
    BurgerFry w;
    w.InThePan(4);
    w.Salt();
    w.Tap("BurgerFive/btnActivate");
    EXPECT_EQ(w.Playing("BurgerFive/panSkeleton"), "egg");
    auto& knob = w.Get<engine::Image>("BurgerFive/btnDeactivate");
    bool grey = false;
    for (int i = 0; i < 200; ++i) {
        // Every 20 frames the pan is tapped, and the knob too while the egg is still frying. The
        // check of the animation matters: once it plays "fried" a knob tap would turn the stove
        // off, and the zero count below would fail.
        if (i % 20 == 0) {
            w.Tap("BurgerFive/panSkeleton");
            if (w.Playing("BurgerFive/panSkeleton") == "egg") w.Tap("BurgerFive/btnDeactivate");
        }
        w.Frame();
        // Remembers whether any frame showed the knob with three equal channels below 0.95. A
        // pulse comes and goes, so looking at the last frame alone could miss it.
        grey = grey || (knob.color.r < 0.95f && knob.color.r == knob.color.g && knob.color.g == knob.color.b);
    }
    EXPECT_EQ(w.analytics->Count("tap.on.pan", "start.game.burger"), 0) << "an egg is not turned";
    EXPECT_EQ(w.analytics->Count("turn.off.the.stove", "start.game.burger"), 0) << "the knob waits for the egg";
    EXPECT_EQ(w.Playing("BurgerFive/panSkeleton"), "fried");
    EXPECT_TRUE(grey);
    w.Tap("BurgerFive/btnDeactivate");
    EXPECT_EQ(w.analytics->Count("turn.off.the.stove", "start.game.burger"), 1);
    EXPECT_EQ(w.Get<engine::Image>("BurgerFive/ingredient").sprite, "burger/fry_egg_cooked");
}

// The names with a dot and the picture names with an underscore differ only for "fish.cutlet",
// which becomes "fish_cutlet". An unknown name gives an empty string, by which the caller can tell
// that there is no cooked picture.
TEST(BurgerCooked, EachIngredientTurnsIntoItsCookedPictureAndAStrangeNameKeepsTheRawOne) {
    BurgerFry w;
    auto& view = w.View();
    const char* names[] = {"cutlet", "steak", "fish.cutlet", "fish", "egg", "bacon"};
    const char* cooked[] = {"cutlet", "steak", "fish_cutlet", "fish", "egg", "bacon"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(FiveBurgerController::CookedSprite(view, names[i]), std::string("burger/fry_") + cooked[i] + "_cooked");
    EXPECT_EQ(FiveBurgerController::CookedSprite(view, "tofu"), "");
    // The pan's skin for each is the ingredient's own.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(view.NameSkins()[size_t(i)], names[i]);
    // Ingredient 2 is the one whose name has to be converted, so the whole frying run covers the
    // hardest case.
    w.FryUntilOff(kBurgerFry, 2);
    EXPECT_EQ(w.Get<engine::Image>("BurgerFive/ingredient").sprite, "burger/fry_fish_cutlet_cooked");
}

}  // namespace
}  // namespace frystacktest
