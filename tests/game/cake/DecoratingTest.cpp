// Decorating and the finish: the cupcakes wear the forms and creams chosen before; a piece taken
// from a plate stays on the cupcake it is dropped on, rides home on its plate when dropped on
// some other trigger, and is thrown away anywhere else; each plate reports its first piece
// once; next hands the cupcakes, pieces and all, to the finish, which lines them up and opens
// the shared finish window four seconds later.
#include <gtest/gtest.h>

#include "CakeWorld.h"
#include "MiniGames/Cake/DragIngredientCake.h"
#include "MiniGames/Ui/MiniGames/Cake/CakeFinish/FinishCakeWindowView.h"
#include "MiniGames/Ui/MiniGames/Cake/FiveCake/FiveCakeWindowView.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"

namespace caketest {
namespace {

using MiniGames::Ui::MiniGames::Cake::FinishCakeWindowView;
using MiniGames::Ui::MiniGames::Cake::FiveCakeWindowView;

const char* const kForms[] = {"cupcake_red", "cupcake_orange", "cupcake_blue", "cupcake_purple"};
const char* const kCreams[] = {"cream_yellow", "cream_pink", "cream_blue", "cream_purple"};

struct DecoratingWorld : CakeWorld {
    DecoratingWorld() {
        for (int n = 1; n <= 4; ++n) {
            Cake().SetCupcakeSkinName(n, kForms[n - 1]);
            Cake().SetCupcakeCreamSkinName(n, kCreams[n - 1]);
        }
        Open("FiveCake");
    }
    FiveCakeWindowView& View() { return Get<FiveCakeWindowView>("FiveCake"); }
    FinishCakeWindowView& Finish() { return Get<FinishCakeWindowView>("CakeFinish"); }
    engine::SkeletonGraphic& Cupcake(int n) { return *View().CakesAnim()[size_t(n - 1)]; }
    size_t PiecesOn(int n) { return View().CakeSlots()[size_t(n - 1)]->ChildCount(); }
    engine::Node& Plate(int i) { return Find("FiveCake/decorations" + std::to_string(i)); }
    // Pieces made by touches that are still children of the plate (its templates are not).
    size_t LoosePieces(int i) {
        size_t n = 0;
        for (auto& child : Plate(i).Children())
            if (child->IsActiveSelf()) ++n;
        return n;
    }
};

TEST(Decorating, TheCupcakesWearTheirFormsAndCreams) {
    DecoratingWorld w;
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(w.Cupcake(n).GetSkeleton()->SkinNames(), (std::vector<std::string>{kForms[n - 1], kCreams[n - 1]}))
            << n;
}

TEST(Decorating, APieceDroppedOnACupcakeStaysThereAndEachPlateReportsOnce) {
    DecoratingWorld w;
    w.Decorate(0, 1);
    w.Decorate(0, 2, {30, 40});
    w.Decorate(1, 2, {-30, 20});
    w.Wait(0.2f);
    EXPECT_EQ(w.PiecesOn(1), 1u);
    EXPECT_EQ(w.PiecesOn(2), 2u);
    EXPECT_EQ(w.Steps(), (std::vector<std::string>{"choose.decorations.sprinkles", "choose.decorations.cherry"}));
    EXPECT_TRUE(w.sound->Has("button", GameSounds::BtnClick, false, 1.0f));
    // The plates are back where they were, ready for the next touch.
    EXPECT_EQ(w.LoosePieces(0), 0u);
    EXPECT_TRUE(w.Plate(0).GetComponent<engine::Image>()->raycastTarget);
    for (auto& piece : w.View().CakeSlots()[1]->Children()) {
        EXPECT_GE(piece->localScale.x, 0.9f - 1e-4f);
        EXPECT_LE(piece->localScale.x, 1.0f + 1e-4f);
    }
}

TEST(Decorating, PiecesLetGoAwayFromTheCupcakesOrNeverCarriedLeaveNothing) {
    DecoratingWorld w;
    struct Case {
        const char* what;
        std::function<void()> gesture;
    } cases[] = {
        {"released in the air", [&] { w.CarryTo("FiveCake/decorations2", w.ScreenOf("FiveCake/decorations2") + engine::Vec2{0, 180}); }},
        {"tapped", [&] { w.Tap("FiveCake/decorations2"); }},
        {"tapped twice", [&] { w.Tap("FiveCake/decorations2"); w.Tap("FiveCake/decorations2"); }},
    };
    for (auto& c : cases) {
        c.gesture();
        w.Wait(0.1f);
        EXPECT_EQ(w.LoosePieces(2), 0u) << c.what;
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(w.PiecesOn(n), 0u) << c.what;
    }
    EXPECT_TRUE(w.Steps().empty());
}

// Another plate is a trigger too: the piece is kept, travels home with its own plate and is no
// choice for a cupcake.
TEST(Decorating, APieceLetGoOverAnotherPlateRidesHomeOnItsPlate) {
    DecoratingWorld w;
    w.CarryTo("FiveCake/decorations3", "FiveCake/decorations4");
    w.Wait(0.1f);
    EXPECT_EQ(w.LoosePieces(3), 1u);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(w.PiecesOn(n), 0u);
    EXPECT_TRUE(w.Plate(3).GetComponent<engine::Image>()->raycastTarget);
    // Nothing was chosen for a cupcake yet.
    EXPECT_TRUE(w.Steps().empty());
}

// Leaving one cupcake while already over its neighbour keeps the neighbour: the piece stays on
// the cupcake it is let go over.
TEST(Decorating, APieceCarriedAcrossOneCupcakeOntoTheNextStaysOnTheNext) {
    DecoratingWorld w;
    w.Down("FiveCake/decorations4");
    w.MoveBy({0, 14});
    w.MoveTo("FiveCake/cakesAnim1", 0.4f);
    w.MoveTo("FiveCake/cakesAnim2", 0.6f);
    w.Wait(0.1f);
    w.Up();
    w.Frame();
    EXPECT_EQ(w.PiecesOn(3), 1u);
    EXPECT_EQ(w.PiecesOn(2), 0u);
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"choose.decorations.strawberry"});
}

TEST(Decorating, NextWithoutDecorationsHandsFourPlainCupcakesToTheFinish) {
    DecoratingWorld w;
    w.Tap("FiveCake/btnNext");
    w.Frame();
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"choose.decorations.confirm"});
    for (int k = 0; k < 4; ++k) {
        engine::Node* point = w.Finish().CakesPoints()[size_t(k)];
        ASSERT_EQ(point->ChildCount(), 1u) << k;
        EXPECT_EQ(point->Children().front().get(), &w.Cupcake(k + 1).GetNode());
    }
    EXPECT_TRUE(w.Find("CakeFinish").IsActiveSelf());
    EXPECT_EQ(w.Top(), "GeneralScene");
}

TEST(Decorating, TheFinishShowsTheCupcakesAsMadeLinedUpAndThenTheFinishWindow) {
    DecoratingWorld w;
    w.Decorate(1, 3);
    w.Decorate(5, 4, {0, 60});
    w.Wait(0.2f);
    engine::Node* cherry = w.View().CakeSlots()[2]->Children().front().get();
    float scale = cherry->localScale.x;
    w.Tap("FiveCake/btnNext");
    w.Tap("FiveCake/btnNext");  // a second press finds nothing more to hand over
    w.Wait(0.5f);
    EXPECT_EQ(w.Count("choose.decorations.confirm"), 1);
    for (int k = 0; k < 4; ++k) {
        engine::Node& cupcake = w.Cupcake(k + 1).GetNode();
        engine::Node* point = w.Finish().CakesPoints()[size_t(k)];
        EXPECT_EQ(cupcake.Parent(), point);
        EXPECT_NEAR(cupcake.WorldPosition().x, point->WorldPosition().x, 0.5f) << k;
        EXPECT_NEAR(cupcake.WorldPosition().y, point->WorldPosition().y, 0.5f) << k;
        EXPECT_FLOAT_EQ(cupcake.localScale.x, 0.9f);
        EXPECT_EQ(w.Cupcake(k + 1).GetSkeleton()->SkinNames(),
                  (std::vector<std::string>{kForms[k], kCreams[k]}));
    }
    EXPECT_EQ(w.View().CakeSlots()[2]->ChildCount(), 1u);
    EXPECT_EQ(w.View().CakeSlots()[3]->ChildCount(), 1u);
    EXPECT_FLOAT_EQ(cherry->localScale.x, scale);
    EXPECT_FALSE(cherry->GetComponent<engine::Image>()->raycastTarget);
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::Happy, false, 0.5f));
    w.Wait(3.3f);
    EXPECT_NE(w.Top(), "Finish");
    w.Wait(0.4f);
    EXPECT_EQ(w.Top(), "Finish");
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::Finish, false, 0.7f));
}

TEST(Decorating, TheHintOpensAndCloses) {
    DecoratingWorld w;
    w.Tap("FiveCake/btnTutorial");
    EXPECT_TRUE(w.Find("FiveCake/windowTutorial").IsActiveSelf());
    w.Tap("FiveCake/btnTutorialClose");
    EXPECT_FALSE(w.Find("FiveCake/windowTutorial").IsActiveSelf());
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"hint.click"});
}

}  // namespace
}  // namespace caketest
