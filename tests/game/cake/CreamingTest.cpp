// Creaming: a bag carried onto a cupcake creams it once in the bag's colour and goes home; a bag
// released anywhere else goes home too (over another bag as well); the decorating step opens
// two seconds after the fourth cream has finished.
#include <cmath>

#include <gtest/gtest.h>

#include "CakeWorld.h"
#include "MiniGames/Ui/MiniGames/Cake/FourthCake/FourthCakeWindowController.h"
#include "MiniGames/Ui/MiniGames/Cake/FourthCake/FourthCakeWindowView.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace caketest {
namespace {

using MiniGames::Ui::MiniGames::Cake::FourthCakeWindowController;
using MiniGames::Ui::MiniGames::Cake::FourthCakeWindowView;

// Carries piping bags by finger gestures and reads the outcome from the cupcake's skins, the cake
// service, the view's count and the reported steps. CreamingWorld stores four forms and then opens
// the window, standing in for the steps that would have chosen them. The waits follow the game's
// timing: 2.6 s cover a whole squeeze, and about 0.6 s a glide home. This list is in the order of
// the bags, so index i names the skin of bag i.
const char* const kBagSkins[] = {"cream_blue", "cream_pink", "cream_purple", "cream_yellow"};

struct CreamingWorld : CakeWorld {
    CreamingWorld() {
        const char* forms[] = {"cupcake_red", "cupcake_orange", "cupcake_blue", "cupcake_purple"};
        // Stored before the window opens, because the tests expect the opened window to show these
        // forms without further calls.
        for (int n = 1; n <= 4; ++n) Cake().SetCupcakeSkinName(n, forms[n - 1]);
        Open("FourthCake");
    }
    FourthCakeWindowView& View() { return Get<FourthCakeWindowView>("FourthCake"); }
    // Cupcakes count from 1 and the view's list from 0, so n must be 1 to 4. Bags use the list
    // index as it is.
    engine::SkeletonGraphic& Cupcake(int n) { return *View().CupcakeAnim()[size_t(n - 1)]; }
    engine::SkeletonGraphic& Bag(int i) { return *View().CreamsAnim()[size_t(i)]; }
    // One name means a plain form, two mean the form followed by its cream; several tests look at
    // the size alone.
    std::vector<std::string> Skins(int n) { return Cupcake(n).GetSkeleton()->SkinNames(); }
};

TEST(FourthCakeWindowController, BagSkinsNameTheirColourAndNothingElseDoes) {
    // The last three rows must give an empty colour: an unknown cream, a form whose colour is a
    // known one, and an empty name.
    struct Case {
        const char* skin;
        const char* colour;
    } cases[] = {{"cream_blue", "blue"},     {"cream_pink", "pink"}, {"cream_purple", "purple"},
                 {"cream_yellow", "yellow"}, {"cream_green", ""},    {"cupcake_blue", ""}, {"", ""}};
    for (auto& c : cases) EXPECT_EQ(FourthCakeWindowController::CreamColour(c.skin), c.colour) << c.skin;
}

TEST(Creaming, TheCupcakesWearTheFormsChosenEarlier) {
    CreamingWorld w;
    EXPECT_EQ(w.Skins(1), std::vector<std::string>{"cupcake_red"});
    EXPECT_EQ(w.Skins(4), std::vector<std::string>{"cupcake_purple"});
    EXPECT_EQ(w.Cupcake(2).initialSkinName, "cupcake_orange");
}

TEST(Creaming, EachBagCreamsACupcakeInItsColour) {
    CreamingWorld w;
    const char* colours[] = {"blue", "pink", "purple", "yellow"};
    for (int i = 0; i < 4; ++i) {
        // Bags and cupcakes run in opposite directions, bag 0 to cupcake 4 and bag 3 to cupcake 1,
        // so mixing up the two numberings gives a wrong colour.
        int n = 4 - i;
        w.CreamCupcake(i, n);
        EXPECT_EQ(w.Skins(n), (std::vector<std::string>{w.Cupcake(n).initialSkinName, kBagSkins[i]})) << n;
        EXPECT_EQ(w.Cake().CupCakeCreamSkinName(n).Value(), kBagSkins[i]);
        // With its collider off, a creamed cupcake is no longer a trigger for the next bag.
        EXPECT_FALSE(w.View().CupcakeColliders()[size_t(n - 1)]->IsEnabled());
        EXPECT_EQ(w.Steps().back(), std::string("choose.cream.") + colours[i]);
        EXPECT_EQ(w.View().CountCream, i + 1);
        EXPECT_TRUE(w.Bag(i).raycastTarget);
    }
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::Cream, false, 1.0f));
}

TEST(Creaming, ABagDroppedAwayGlidesBackAndCanBeUsedAgain) {
    CreamingWorld w;
    engine::Node& bag = w.Bag(2).GetNode();
    engine::Vec2 home = bag.WorldPosition();
    w.CarryTo("FourthCake/creamsAnim2", w.ScreenOf("FourthCake/creamsAnim2") + engine::Vec2{100, 150});
    // The bag must still be away after 0.25 s and home after 0.6 s in all, which holds the glide
    // between these two times.
    w.Wait(0.25f);
    EXPECT_GT(std::abs(bag.WorldPosition().y - home.y), 1.0f);
    w.Wait(0.35f);
    EXPECT_NEAR(bag.WorldPosition().x, home.x, 0.5f);
    EXPECT_NEAR(bag.WorldPosition().y, home.y, 0.5f);
    EXPECT_TRUE(w.Bag(2).raycastTarget);
    // A drop in the air reports no choice, so the purple below is the first and only step.
    EXPECT_TRUE(w.Steps().empty());
    w.CreamCupcake(2, 1);
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"choose.cream.purple"});
}

// Another bag is a trigger too: a bag dropped on it neither creams nor stays stuck.
TEST(Creaming, ABagDroppedOnAnotherBagGoesHome) {
    CreamingWorld w;
    engine::Node& bag = w.Bag(0).GetNode();
    engine::Vec2 home = bag.WorldPosition();
    w.CarryTo("FourthCake/creamsAnim0", "FourthCake/creamsAnim1");
    w.Wait(0.7f);
    EXPECT_NEAR(bag.WorldPosition().x, home.x, 0.5f);
    EXPECT_NEAR(bag.WorldPosition().y, home.y, 0.5f);
    EXPECT_TRUE(w.Bag(0).raycastTarget);
    EXPECT_EQ(w.View().CountCream, 0);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(w.Skins(n).size(), 1u) << n;
    // And it works again afterwards.
    w.CreamCupcake(0, 3);
    EXPECT_EQ(w.View().CountCream, 1);
}

TEST(Creaming, OneBagCreamsEveryCupcakeButEachCupcakeOnlyOnce) {
    CreamingWorld w;
    // A bag is not used up: bag 1 serves all four cupcakes and reports pink each time.
    for (int n = 1; n <= 4; ++n) w.CreamCupcake(1, n);
    EXPECT_EQ(w.Count("choose.cream.pink"), 4);
    w.CreamCupcake(0, 2);  // already creamed: the bag goes home
    w.Wait(0.6f);
    EXPECT_EQ(w.Skins(2), (std::vector<std::string>{"cupcake_orange", "cream_pink"}));
    EXPECT_EQ(w.View().CountCream, 4);
    EXPECT_TRUE(w.Bag(0).raycastTarget);
}

// Released between two cupcakes, the bag creams the nearer one: one squeeze, one cupcake.
TEST(Creaming, ABagOverTwoCupcakesCreamsTheNearerOne) {
    CreamingWorld w;
    engine::Vec2 a = w.ScreenOf("FourthCake/cupcakeAnim1"), b = w.ScreenOf("FourthCake/cupcakeAnim2");
    // 45 percent of the way from cupcake 2 to cupcake 3 (list indexes 1 and 2), so cupcake 2 is
    // the nearer one.
    w.CarryTo("FourthCake/creamsAnim3", a + (b - a) * 0.45f);
    w.Wait(2.6f);
    EXPECT_EQ(w.View().CountCream, 1);
    EXPECT_EQ(w.Skins(2).size(), 2u);
    EXPECT_EQ(w.Skins(3).size(), 1u);
    // Index 2 is cupcake 3, which stays open for a later bag.
    EXPECT_TRUE(w.View().CupcakeColliders()[2]->IsEnabled());
}

// Moving from one cupcake onto its neighbour while still touching the first keeps the
// neighbour's flag: the bag creams the cupcake it is let go over.
TEST(Creaming, LeavingOneCupcakeWhileOverTheNextStillCreamsTheNext) {
    CreamingWorld w;
    // Written out in place of CarryTo, since the finger has to pass over two cupcakes before it
    // lifts.
    w.Down("FourthCake/creamsAnim0");
    w.MoveBy({0, 14});
    w.MoveTo("FourthCake/cupcakeAnim0", 0.4f);
    w.MoveTo("FourthCake/cupcakeAnim1", 0.6f);
    w.Wait(0.1f);
    w.Up();
    w.Wait(2.6f);
    EXPECT_EQ(w.Skins(2), (std::vector<std::string>{"cupcake_orange", "cream_blue"}));
    EXPECT_EQ(w.Skins(1).size(), 1u);
}

TEST(Creaming, TheDecoratingStepOpensTwoSecondsAfterTheFourthCreamHasFinished) {
    CreamingWorld w;
    for (int n = 1; n <= 3; ++n) w.CreamCupcake(n - 1, n);
    // CarryTo and not CreamCupcake, whose own wait of 2.6 s would run past the moments measured
    // here.
    w.CarryTo("FourthCake/creamsAnim3", "FourthCake/cupcakeAnim3");
    w.Wait(1.0f);
    EXPECT_EQ(w.View().CountCream, 3);  // still squeezing
    // The times add up from the drop: three creams at 1.0 s, four at 2.2 s, still closed at 4.0 s,
    // open at 4.4 s. For the two seconds to fit, the squeeze has to end between about 2.0 s and
    // 2.2 s.
    w.Wait(1.2f);
    EXPECT_EQ(w.View().CountCream, 4);
    w.Wait(1.8f);
    EXPECT_FALSE(w.Find("FiveCake").IsActiveSelf());
    w.Wait(0.4f);
    EXPECT_TRUE(w.Find("FiveCake").IsActiveSelf());
    EXPECT_FALSE(w.Find("FourthCake").IsActiveSelf());
    // The next step replaces this one inside the same scene, so the top window does not change.
    EXPECT_EQ(w.Top(), "GeneralScene");
}

TEST(Creaming, TheHintOpensAndCloses) {
    CreamingWorld w;
    w.Tap("FourthCake/btnTutorial");
    EXPECT_TRUE(w.Find("FourthCake/windowTutorial").IsActiveSelf());
    w.Tap("FourthCake/btnTutorialClose");
    EXPECT_FALSE(w.Find("FourthCake/windowTutorial").IsActiveSelf());
    // Only opening the hint is reported; closing it adds no step.
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"hint.click"});
}

}  // namespace
}  // namespace caketest
