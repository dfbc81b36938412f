// Carrying an element: it follows the finger at every screen shape, comes home, catches the
// pointer only when it should, and sways only while it waits to be touched.
#include <cmath>

#include <gtest/gtest.h>

#include "GestureBench.h"
#include "MiniGames/General/Gestures/Carry.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace gesturetest {
namespace {

using MiniGames::General::Gestures::Carry;
using MiniGames::General::Gestures::CarryConfig;
using MiniGames::General::Gestures::CarryHooks;

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Carry is given the addresses of home and scaleFactor, so the bench must be declared before a
// Carry and outlive it. The members are filled in after the base class has built the table.
struct CarryBench : GestureBench {
    using GestureBench::GestureBench;
    engine::Image& shaker = Get<engine::Image>("shaker");
    engine::Animator& sway = Get<engine::Animator>("shaker");
    engine::Vec2 home;
    // Read once when the bench is made, so it belongs to the screen size given to the constructor.
    float scaleFactor = canvas.ScaleFactor();
};

TEST(Carry, TheElementStaysUnderTheFingerAtEveryScreenShape) {
    // The shapes are 16:9, 20:9 and 4:3, so a wrong step between screen pixels and canvas units
    // cannot hide behind one lucky scale.
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        CarryBench b(w, h);
        Carry carry({.element = &b.shaker, .home = &b.home, .scaleFactor = &b.scaleFactor});
        auto wired = carry.Wire();
        b.Down("shaker");
        // The finger need not touch the middle of the element. What has to stay the same is this
        // offset in screen pixels, to within half a pixel after the move.
        engine::Vec2 grip = b.ScreenOf(b.Element("shaker")) - b.finger;
        b.MoveTo(b.finger + engine::Vec2{400, 250}, 0.3f);
        EXPECT_LT(Distance(b.ScreenOf(b.Element("shaker")) - b.finger, grip), 0.5f);
    }
}

TEST(Carry, PickUpBringsItToTheFrontAndRemembersHome) {
    CarryBench b;
    engine::Vec2 start = b.Element("shaker").WorldPosition();
    Carry carry({.element = &b.shaker, .home = &b.home, .scaleFactor = &b.scaleFactor});
    auto wired = carry.Wire();
    // The spoon comes after the shaker in the template, so the shaker is not last yet. Without
    // this the check below could pass with no reordering at all.
    ASSERT_NE(b.Element("shaker").SiblingIndex(), int(b.root->Children().size()) - 1);
    b.Down("shaker");
    b.MoveBy({0, 30});
    EXPECT_EQ(b.Element("shaker").SiblingIndex(), int(b.root->Children().size()) - 1) << "drawn in front";
    EXPECT_FALSE(b.shaker.raycastTarget) << "held, it lets the zones under it see the finger";
    EXPECT_EQ(b.home, start) << "stored in the view's field";
}

TEST(Carry, ReleasedItGlidesHomeInHalfASecondAndIsTouchableAgain) {
    CarryBench b;
    engine::Vec2 start = b.Element("shaker").WorldPosition();
    int arrivals = 0;
    Carry carry({.element = &b.shaker, .home = &b.home, .scaleFactor = &b.scaleFactor, .arrived = [&] { ++arrivals; }});
    auto wired = carry.Wire();
    b.Down("shaker");
    b.MoveTo(b.finger + engine::Vec2{300, 300}, 0.3f);
    engine::Vec2 away = b.Element("shaker").WorldPosition();
    b.Up();
    // At one unit per pixel the way home is about 424 long. After 0.23 of 0.5 seconds a linear
    // glide has 54 percent left, about 229, against a half of 212, and the tolerance of 25 covers
    // the gap. A glide that slows down towards its end would be much nearer home by now.
    b.Wait(0.23f);
    engine::Vec2 half = b.Element("shaker").WorldPosition();
    EXPECT_NEAR(Distance(half, start), Distance(away, start) / 2, 25) << "a linear glide";
    EXPECT_FALSE(b.shaker.raycastTarget) << "not while on its way";
    EXPECT_EQ(arrivals, 0);
    // Together with the first wait this makes 0.53 seconds, just past the end of the glide.
    b.Wait(0.3f);
    EXPECT_LT(Distance(b.Element("shaker").WorldPosition(), start), 1e-2f);
    EXPECT_TRUE(b.shaker.raycastTarget);
    EXPECT_EQ(arrivals, 1);
}

TEST(Carry, TheSwayStopsWhileHeldAndComesBackOnlyWhenTouchable) {
    for (bool inert : {false, true}) {
        SCOPED_TRACE(inert ? "done with" : "still needed");
        CarryBench b;
        // The idle clip must be running on its own first, or finding it stopped later would prove
        // nothing.
        ASSERT_TRUE(b.sway.IsPlaying());
        Carry carry({.element = &b.shaker, .home = &b.home, .scaleFactor = &b.scaleFactor,
                     .staysInert = [inert] { return inert; }});
        auto wired = carry.Wire();
        b.Down("shaker");
        b.MoveBy({0, 30});
        EXPECT_FALSE(b.sway.IsPlaying()) << "the sway would fight the finger";
        b.Up();
        // Longer than the glide, so the element is home in both cases and only staysInert can make
        // the difference.
        b.Wait(0.6f);
        EXPECT_EQ(b.sway.IsPlaying(), !inert);
        EXPECT_EQ(b.shaker.raycastTarget, !inert);
    }
}

TEST(Carry, AnElementThatKeepsThePointerStaysTouchableWhileHeld) {
    CarryBench b;
    auto& spoon = b.Get<engine::Image>("spoon");
    // The spoon has no Animator, so this also carries an element that has no sway to stop.
    Carry carry({.element = &spoon, .home = &b.home, .scaleFactor = &b.scaleFactor, .keepsPointer = true});
    auto wired = carry.Wire();
    b.Down("spoon");
    b.MoveBy({0, 30});
    EXPECT_TRUE(spoon.raycastTarget);
}

TEST(Carry, HooksCanHoldTheElementAndKeepItFromGoingHome) {
    CarryBench b;
    // The hooks capture these by reference, so the test can change the answers in the middle of a
    // drag.
    bool follow = false, goHome = false;
    int picked = 0, moves = 0, released = 0;
    Carry carry({.element = &b.shaker, .home = &b.home, .scaleFactor = &b.scaleFactor,
                 .pickedUp = [&] { ++picked; }});
    auto wired = carry.Wire({.follows = [&] { return follow; },
                             .moved = [&](const engine::PointerEventData&) { ++moves; },
                             .goesHome = [&] { return goHome; },
                             .released = [&] { ++released; }});
    engine::Vec2 start = b.Element("shaker").WorldPosition();
    b.Down("shaker");
    b.MoveTo(b.finger + engine::Vec2{200, 0}, 0.2f);
    EXPECT_EQ(b.Element("shaker").WorldPosition(), start) << "held still";
    // The moved hook hears the finger even while follows keeps the element where it is.
    EXPECT_GT(moves, 0);
    // Switched without lifting the finger, so follows has to be asked again during the drag and
    // not just at the press.
    follow = true;
    b.MoveTo(b.finger + engine::Vec2{200, 0}, 0.2f);
    engine::Vec2 dropped = b.Element("shaker").WorldPosition();
    EXPECT_GT(dropped.x, start.x + 100);
    b.Up();
    b.Wait(0.6f);
    // The wait outlasts the half-second glide, and the exact comparison would show even a small
    // step towards home.
    EXPECT_EQ(b.Element("shaker").WorldPosition(), dropped) << "stays where it was let go";
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(released, 1);
}

TEST(Carry, CarriesSharingAHomeReturnToTheLastPickUp) {
    // The mixing steps keep one remembered position for all their elements.
    CarryBench b;
    Carry shaker({.element = &b.shaker, .home = &b.home, .scaleFactor = &b.scaleFactor});
    Carry spoon({.element = &b.Get<engine::Image>("spoon"), .home = &b.home, .scaleFactor = &b.scaleFactor});
    // PickUp is called directly, without wiring or a finger. The first call stores the shaker's
    // place in the shared home and the second writes the spoon's over it. Had the shaker kept a
    // copy of its own, the two Home() results would differ.
    shaker.PickUp();
    spoon.PickUp();
    EXPECT_EQ(b.home, b.Element("spoon").WorldPosition());
    EXPECT_EQ(shaker.Home(), spoon.Home());
}

TEST(Carry, WithoutAnElementItRefusesToBeMade) {
    // An empty config has a null element, and the constructor already throws, before anything
    // could be wired or dragged.
    EXPECT_THROW(Carry(CarryConfig{}), std::invalid_argument);
}

}  // namespace
}  // namespace gesturetest
