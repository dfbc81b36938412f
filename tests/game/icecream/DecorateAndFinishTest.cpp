// Decorating and the finish: a piece dropped on the ice cream stays where it was dropped and
// goes with it to the finish, one dropped elsewhere (the tray, another tray item) is thrown
// away, a tap alone shows a piece and takes it back; each decoration is reported once; the
// finish shows the chosen form, its balls and its decorations at 0.7 and opens FinishWindow.
#include <gtest/gtest.h>

#include "IcecreamWorld.h"
#include "MiniGames/Icecream/DragIngredientIcecream.h"
#include "MiniGames/Systems/ISelectCapSystem.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFinish/IcecreamFinishController.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSeven/IcecreamSevenWindowView.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSix/IcecreamSixWindowView.h"
#include "engine/di/SceneContexts.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"

namespace icecreamtest {
namespace {

using MiniGames::Ui::MiniGames::Icecream::IcecreamSevenWindowView;
using Strings = std::vector<std::string>;

// Starts a test at the decorating step: picks the form directly in the cap system, opens the
// scooping window and puts three scoops on that form. The pick comes before Open, so the window
// opens with the form already chosen.
struct DecorWorld : IcecreamWorld {
    explicit DecorWorld(int form = 0) : form(form) {
        engine::di::SceneContexts::CurrentScene()->GetContainer().Resolve<MiniGames::Systems::ISelectCapSystem>()->SelectCap(form);
        Open("IcecreamSix");
        for (int tub = 0; tub < 3; ++tub) {
            Scoop(tub);
            PutOnForm(form);
        }
        // Gives the decorating window time to open after the last ball. The events are cleared
        // after that, so Steps() holds only what the test itself causes.
        Wait(0.6f);
        analytics->events.clear();
    }
    // Found by name alone and not by a path through a window, because the same node moves from the
    // scooping window to decorating and on to the finish.
    engine::Node& Form() { return Find("glass" + std::to_string(form)); }
    engine::Node& Slot() { return *Form().FindChild("decorSlot"); }
    int Pieces() { return int(Slot().ChildCount()); }
    // Counts active children only, so a hidden child of the tray item is not taken for a piece.
    int InTray(int item) {
        int n = 0;
        for (auto& c : Find("IcecreamSeven/decorations" + std::to_string(item)).Children())
            if (c->IsActiveSelf()) ++n;
        return n;
    }
    int form;
};

TEST(Decoration, TheChosenFormWithItsBallsIsBroughtOver) {
    for (int form = 0; form < 4; ++form) {
        SCOPED_TRACE(form);
        DecorWorld w(form);
        ASSERT_TRUE(w.Find("IcecreamSeven").IsActiveSelf());
        EXPECT_TRUE(w.Form().IsDescendantOf(&w.Find("IcecreamSeven")));
        EXPECT_TRUE(w.Form().IsActiveInHierarchy());
        for (int b = 0; b < 3; ++b) EXPECT_TRUE(w.Form().FindChild("ball" + std::to_string(b))->IsActiveSelf()) << b;
    }
}

TEST(Decoration, APieceStaysOnTheIceCreamWhereItIsDroppedAndIsReportedOnce) {
    DecorWorld w;
    w.PlaceDecoration(0, {40, 60});
    w.PlaceDecoration(0, {-40, 160});
    w.PlaceDecoration(2);
    EXPECT_EQ(w.Pieces(), 3);
    // Three pieces give two reports: the second piece of item 0 is placed but not reported again.
    EXPECT_EQ(w.Steps(), (Strings{"choose.decorations.sprinkles", "choose.decorations.cherry"}));
    // The drop offset is measured from glassPoint. The target and the first piece in the slot are
    // both compared in screen coordinates, so the scales of their parents do not matter.
    engine::Vec2 target = w.ScreenOf("IcecreamSeven/glassPoint") + engine::Vec2{40, 60};
    engine::Vec2 first = w.canvas.WorldToScreen(w.Slot().Child(0)->WorldPosition());
    EXPECT_NEAR(first.x, target.x, 3);
    EXPECT_NEAR(first.y, target.y, 3);
    EXPECT_EQ(w.InTray(0), 0) << "the tray item keeps no piece";
    EXPECT_TRUE(w.sound->Has("button", GameSounds::BtnClick, false, 1.0f));
}

TEST(Decoration, APieceDroppedElsewhereOrOnlyTappedIsThrownAway) {
    DecorWorld w;
    // Onto the tray, onto another tray item, tapped without a drag.
    w.Down("IcecreamSeven/decorations1");
    w.MoveBy({0, 14});
    // Lets go 200 below the item, away from the ice cream.
    w.MoveTo(w.ScreenOf("IcecreamSeven/decorations1") + engine::Vec2{0, -200}, 0.3f);
    w.Up();
    w.Down("IcecreamSeven/decorations1");
    w.MoveBy({0, 14});
    w.MoveTo("IcecreamSeven/decorations0", 0.3f);
    w.Wait(0.1f);
    w.Up();
    w.Down("IcecreamSeven/decorations3");
    // Read while the finger is still down and has not moved: the touch alone makes the piece, and
    // letting go takes it back. The counts after that are read one frame later.
    EXPECT_EQ(w.InTray(3), 1) << "a touch shows a piece in the finger";
    w.Up();
    w.Frame();
    EXPECT_EQ(w.InTray(1), 0);
    EXPECT_EQ(w.InTray(3), 0);
    EXPECT_EQ(w.Pieces(), 0);
    EXPECT_TRUE(w.Steps().empty());
    // The items are back in their places.
    for (int i : {1, 3}) {
        engine::Node& item = w.Find("IcecreamSeven/decorations" + std::to_string(i));
        // The parent is checked as well as the position, since an offset near zero means home only
        // when it is measured from the item's own slot.
        EXPECT_EQ(item.Parent()->Name(), "traySlot" + std::to_string(i));
        EXPECT_NEAR(item.anchoredPosition.x, 0, 0.5f);
        EXPECT_NEAR(item.anchoredPosition.y, 0, 0.5f);
    }
}

TEST(Finish, TheDecoratedIceCreamIsShownShrunkAndTheFinishWindowFollows) {
    DecorWorld w(3);
    w.PlaceDecoration(3, {0, 120});
    w.PlaceDecoration(5, {60, 40});
    w.Tap("IcecreamSeven/btnNext");
    // The second tap must add nothing: the steps below hold a single confirm after the two
    // decorations.
    w.Tap("IcecreamSeven/btnNext");
    EXPECT_EQ(w.Steps(), (Strings{"choose.decorations.wafer", "choose.decorations.stars", "choose.decorations.confirm"}));
    ASSERT_TRUE(w.Find("IcecreamFinish").IsActiveSelf());
    engine::Node& point = w.Find("IcecreamFinish/point");
    ASSERT_EQ(point.ChildCount(), 1u);
    // Compared by address, so the finish shows the very node that was decorated and not a copy.
    // That is how the balls and pieces come with it.
    EXPECT_EQ(point.Child(0), &w.Form());
    EXPECT_FLOAT_EQ(w.Form().localScale.x, 0.7f);
    EXPECT_NEAR(w.Form().LocalPosition().x, 0, 1e-3f);
    EXPECT_NEAR(w.Form().LocalPosition().y, 0, 1e-3f);
    EXPECT_EQ(w.Pieces(), 2) << "the decorations came along";
    std::vector<engine::Graphic*> graphics;
    w.Form().GetComponentsInChildren<engine::Graphic>(graphics, true);
    // No graphic on the shown ice cream may take touches any more, so it cannot be decorated or
    // dragged at the finish.
    for (auto* g : graphics) EXPECT_FALSE(g->raycastTarget) << g->GetNode().Name();
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::Happy, false, 0.5f));
    // The two waits bracket the delay: the finish window is not on top after 3.8 seconds and is
    // there after 4.2.
    w.Wait(3.8f);
    EXPECT_NE(w.Top(), "Finish");
    w.Wait(0.4f);
    EXPECT_EQ(w.Top(), "Finish");
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::Finish, false, 0.6f));
    EXPECT_EQ(w.Get<engine::SkeletonGraphic>("IcecreamFinish/skeletonAnimal").Animation().Current()->animation->name, "idle");
}

TEST(Finish, NextWithNoDecorationShowsThePlainIceCream) {
    DecorWorld w(1);
    w.Tap("IcecreamSeven/btnNext");
    // Confirming is reported even when no piece was placed, and it is then the only step.
    EXPECT_EQ(w.Steps(), Strings{"choose.decorations.confirm"});
    EXPECT_EQ(w.Pieces(), 0);
    EXPECT_TRUE(w.Form().IsDescendantOf(&w.Find("IcecreamFinish/point")));
    for (int b = 0; b < 3; ++b) EXPECT_TRUE(w.Form().FindChild("ball" + std::to_string(b))->IsActiveSelf());
}

TEST(Decoration, HintIsReported) {
    DecorWorld w;
    w.Tap("IcecreamSeven/btnTutorial");
    EXPECT_TRUE(w.Find("IcecreamSeven/windowTutorial").IsActiveSelf());
    w.Tap("IcecreamSeven/btnTutorialClose");
    EXPECT_FALSE(w.Find("IcecreamSeven/windowTutorial").IsActiveSelf());
    // One report for opening and closing together, so closing the hint is not reported.
    EXPECT_EQ(w.Steps(), Strings{"hint.click"});
}

}  // namespace
}  // namespace icecreamtest
