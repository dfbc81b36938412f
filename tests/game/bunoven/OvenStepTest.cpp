// The oven, over the cake, the burger and the hot dog: the tray's drop on and off the oven,
// the door that locks at shut, the switch, the ready moment (pressed in time, early, late),
// burning and try again, and the gauge crossing every moment in one long frame.
#include <gtest/gtest.h>

#include "BunOvenWorld.h"
#include "engine/ui/Image.h"

namespace bunoventest {
namespace {

// Plays the oven step by touch for each row of kOvenGames and checks the nodes, the gauge, the
// door and the analytics events. Start must come first, because the other helpers use the world it
// creates. The step unlocks in a chain: the tray in the oven frees the door, the shut door frees
// the switch, and the switch starts the needle. From there a bake ends either with a press in the
// ready moment or burnt, with a try again.
class Oven : public ::testing::TestWithParam<OvenGame> {
protected:
    std::string P(const std::string& field) const { return std::string(GetParam().window) + "/" + field; }
    std::string Tray() const { return P(GetParam().tray); }
    std::string Food() const { return P(GetParam().food); }

    World& Start() {
        w = std::make_unique<World>(GetParam().scene);
        w->Open(GetParam().window);
        return *w;
    }
    // Returns right at the release, without waiting for the tray to settle, so a test can look at
    // it while it is still gliding. The target is in screen units.
    void DropTrayAt(engine::Vec2 screen) {
        w->Down(Tray());
        w->MoveBy({0, 14});
        w->MoveTo(screen, 0.4f);
        w->Wait(0.1f);
        w->Up();
    }
    void TrayIn() {
        DropTrayAt(w->ScreenOf(P("ovenZone")));
        // Gives the tray time to reach its parking point before anything touches the door.
        w->Wait(0.6f);
    }
    // Drags the handle to a fraction of the door's height, 0 at the bottom and 1 at the top. With
    // the middle at 500 and a height of 400, the bottom is 300, so 0.5 ends at 500 and 1.3 at 820,
    // which is 120 past the top and shuts the door fully. The drag starts wherever the handle is
    // now, so pulls can follow one another.
    void PullDoor(float fraction) {
        engine::Node& door = w->Find(P("doorSlider"));
        float height = door.RectSize().y * w->canvas.ScaleFactor();
        engine::Vec2 bottom = w->ScreenOf(door) - engine::Vec2{0, height / 2};
        w->Down(w->ScreenOf(P("doorHandle")));
        w->MoveBy({0, 14});
        w->MoveTo(bottom + engine::Vec2{0, height * fraction}, 0.4f);
        w->Up();
    }
    // The order is fixed by the step: the door ignores a pull until the tray is in, and the switch
    // ignores a tap until the door is shut.
    void ShutAndStart() {
        TrayIn();
        PullDoor(1.3f);
        w->Tap(P("btnOvenClick"));
    }
    bool ReadyShown() { return w->Find(P("btnOvenReady")).IsActiveSelf(); }
    float Gauge() { return w->Get<engine::Slider>(P("arrow")).value; }
    float Door() { return w->Get<engine::Slider>(P("doorSlider")).value; }
    std::vector<std::string> OvenEvents() { return w->analytics->Steps(GetParam().game); }

    std::unique_ptr<World> w;
};

TEST_P(Oven, ATrayDroppedBesideTheOvenGoesBackAndTheDoorStaysLocked) {
    Start();
    engine::Vec2 home = w->Find(Tray()).anchoredPosition;
    DropTrayAt(w->ScreenOf(Tray()) + engine::Vec2{300, 420});  // above the table, off the oven
    // While it glides home the tray takes no touches, so it cannot be grabbed in mid-flight; it
    // takes them again once it has landed.
    EXPECT_FALSE(w->Get<engine::Image>(Tray()).raycastTarget);
    w->Wait(0.6f);
    EXPECT_NEAR(w->Find(Tray()).anchoredPosition.x, home.x, 1);
    EXPECT_NEAR(w->Find(Tray()).anchoredPosition.y, home.y, 1);
    EXPECT_TRUE(w->Get<engine::Image>(Tray()).raycastTarget);
    EXPECT_FALSE(w->Get<engine::Slider>(P("doorSlider")).IsInteractable());
    // Even a full pull leaves the door at 0 and sends no event while the oven is empty.
    PullDoor(1.3f);
    EXPECT_FLOAT_EQ(Door(), 0);
    EXPECT_TRUE(OvenEvents().empty());
    // The child tries again and lands it.
    TrayIn();
    // Exactly one event after two drops: the miss was not counted.
    EXPECT_EQ(w->analytics->Count(GetParam().trayEvent, GetParam().game), 1);
}

TEST_P(Oven, ATrayInTheOvenParksAndCannotBeTakenOut) {
    Start();
    TrayIn();
    engine::Vec2 parked = w->Find(P("pointForm")).anchoredPosition;
    EXPECT_NEAR(w->Find(Tray()).anchoredPosition.x, parked.x, 1);
    EXPECT_NEAR(w->Find(Tray()).anchoredPosition.y, parked.y, 1);
    EXPECT_EQ(OvenEvents(), std::vector<std::string>{GetParam().trayEvent});
    EXPECT_TRUE(w->Get<engine::Slider>(P("doorSlider")).IsInteractable());
    // Tries to drag the parked tray 700 units to the left; it has to be on its parking point
    // afterwards.
    DropTrayAt(w->ScreenOf(Tray()) - engine::Vec2{700, 0});
    w->Wait(0.6f);
    EXPECT_NEAR(w->Find(Tray()).anchoredPosition.x, parked.x, 1);
}

TEST_P(Oven, TheDoorDoesNothingPartWayAndLocksWhenShut) {
    Start();
    TrayIn();
    // Released partway, the door stays between its ends and the switch remains locked; only a
    // value of 1 counts as shut.
    PullDoor(0.5f);
    EXPECT_GT(Door(), 0.2f);
    EXPECT_LT(Door(), 1);
    EXPECT_FALSE(w->Get<engine::Button>(P("btnOvenClick")).IsInteractable());
    PullDoor(1.3f);
    EXPECT_FLOAT_EQ(Door(), 1);
    EXPECT_TRUE(w->Get<engine::Button>(P("btnOvenClick")).IsInteractable());
    // Not the same lock as before the tray is in: there the slider is enabled but not
    // interactable, while after shutting it is disabled altogether.
    EXPECT_FALSE(w->Get<engine::Slider>(P("doorSlider")).IsEnabled());
    PullDoor(0.0f);  // the door no longer answers
    EXPECT_FLOAT_EQ(Door(), 1);
    EXPECT_EQ(w->analytics->Count("close.door", GetParam().game), 1);
}

TEST_P(Oven, PressedWhenReadyTheDoorOpensAndTheNextStepFollows) {
    Start();
    ShutAndStart();
    EXPECT_TRUE(w->sound->Has("effect", GameSounds::Baking, false, std::string(GetParam().scene) == "Cake" ? 0.5f : 1.0f));
    EXPECT_FALSE(w->Get<engine::Button>(P("btnOvenClick")).IsInteractable());
    EXPECT_FALSE(ReadyShown());
    // The frame limit makes a button that never shows fail at the ASSERT below and not loop for
    // ever.
    for (int i = 0; i < 600 && !ReadyShown(); ++i) w->Frame();
    ASSERT_TRUE(ReadyShown());
    float readyAt = Gauge();
    // The ready moment lies between the gauge's 0.33 and 0.69 marks.
    EXPECT_GT(readyAt, 0.33f);
    EXPECT_LT(readyAt, 0.69f);
    EXPECT_EQ(w->Skeleton(Food()).TimeScale(), 0);  // the food holds in its baked look
    w->Wait(0.5f);
    w->Tap(P("btnOvenReady"));
    float stopped = Gauge();
    // One second after the press the needle has not moved and the step is still showing; the next
    // step has to follow within the further 2.2 s.
    w->Wait(1.0f);
    EXPECT_FLOAT_EQ(Gauge(), stopped);
    EXPECT_TRUE(w->Shown(GetParam().window));
    w->Wait(2.2f);
    EXPECT_TRUE(w->Opened(GetParam().next));
    EXPECT_FLOAT_EQ(Door(), 0);
    EXPECT_EQ(OvenEvents(), (std::vector<std::string>{GetParam().trayEvent, "close.door", "turn.on.the.bake",
                                                      "turn.off.the.bake"}));
}

TEST_P(Oven, NeverPressedItBurnsTheDoorOpensAndTryAgainStartsOver) {
    Start();
    ShutAndStart();
    for (int i = 0; i < 600 && !ReadyShown(); ++i) w->Frame();
    ASSERT_TRUE(ReadyShown());
    // Stops just past 0.69, the mark at which the ready button goes away.
    for (int i = 0; i < 600 && Gauge() < 0.7f; ++i) w->Frame();
    EXPECT_FALSE(ReadyShown());  // gone at 0.69
    EXPECT_EQ(w->Skeleton(Food()).TimeScale(), 1);
    // These 3.5 s must be long enough for the needle to go from 0.7 to 1, yet too short for the
    // door to finish opening, or the check on windowRefresh below would fail.
    w->Wait(10.5f - 7.0f);
    EXPECT_FLOAT_EQ(Gauge(), 1);
    // The row gives the index of the burnt idle in the skeleton's own list: 3 for the cake, 2 for
    // the other two.
    EXPECT_EQ(w->Playing(Food()), w->Skeleton(Food()).animationNames[GetParam().burntIdle]);
    EXPECT_FALSE(w->Find(P("windowRefresh")).IsActiveSelf());  // the door is still opening
    w->Wait(3.0f);
    EXPECT_FLOAT_EQ(Door(), 0);
    ASSERT_TRUE(w->Find(P("windowRefresh")).IsActiveSelf());
    // A press on where the ready button was does nothing now.
    w->Get<engine::Button>(P("btnOvenReady")).Press();
    EXPECT_EQ(w->analytics->Count("turn.off.the.bake", GetParam().game), 0);

    w->Tap(P("btnRefresh"));
    // The step is already reset while the overlay covers it, so the checks below need no wait.
    EXPECT_EQ(w->Top(), "LoadingRefresh");
    EXPECT_FALSE(w->Find(P("windowRefresh")).IsActiveSelf());
    EXPECT_FLOAT_EQ(Gauge(), 0);
    // Literals and not a field of the row, so all three scenes have to share this tray position.
    EXPECT_EQ(w->Find(Tray()).anchoredPosition.x, -947);
    EXPECT_EQ(w->Find(Tray()).anchoredPosition.y, -410);
    EXPECT_EQ(w->Playing(Food()), w->Skeleton(Food()).animationNames[GetParam().rawIdle]);
    EXPECT_FALSE(w->Get<engine::Button>(P("btnOvenClick")).IsInteractable());
    w->Wait(1.7f);
    EXPECT_EQ(w->Top(), "GeneralScene");
    EXPECT_TRUE(w->Shown(GetParam().window));
    EXPECT_EQ(w->analytics->Count("try.bake.again", GetParam().game), 1);

    // Second bake, straight this time.
    ShutAndStart();
    for (int i = 0; i < 600 && !ReadyShown(); ++i) w->Frame();
    ASSERT_TRUE(ReadyShown());
    w->Tap(P("btnOvenReady"));
    w->Wait(3.2f);
    EXPECT_TRUE(w->Opened(GetParam().next));
    // Counted over both bakes, hence two.
    EXPECT_EQ(w->analytics->Count(GetParam().trayEvent, GetParam().game), 2);
    EXPECT_EQ(w->analytics->Count("turn.on.the.bake", GetParam().game), 2);
}

TEST_P(Oven, OneLongFrameCrossesEveryMomentAndLeavesNoReadyButton) {
    Start();
    ShutAndStart();
    // A frame this long can pass 0.33 and 0.69 in one update, so showing and hiding the ready
    // button happen together. The hiding has to come last, or the button would stay up over burnt
    // food.
    w->Frame(9.0f);  // the device stalls for nine seconds
    w->Frame();
    EXPECT_FALSE(ReadyShown());
    w->Frame(2.0f);
    EXPECT_FLOAT_EQ(Gauge(), 1);
    EXPECT_FALSE(ReadyShown());
    EXPECT_EQ(w->Playing(Food()), w->Skeleton(Food()).animationNames[GetParam().burntIdle]);
    w->Wait(3.2f);
    ASSERT_TRUE(w->Find(P("windowRefresh")).IsActiveSelf());
    EXPECT_FALSE(ReadyShown());
    w->Get<engine::Button>(P("btnOvenReady")).Press();
    // Longer than the 3.2 s in which the next step follows a good press, so a late opening would
    // be noticed too.
    w->Wait(3.5f);
    EXPECT_FALSE(w->Opened(GetParam().next));  // burnt food never goes on
    EXPECT_EQ(w->analytics->Count("turn.off.the.bake", GetParam().game), 0);
}

TEST_P(Oven, ALongFrameInTheReadyMomentStillBurnsCleanly) {
    Start();
    ShutAndStart();
    for (int i = 0; i < 600 && !ReadyShown(); ++i) w->Frame();
    ASSERT_TRUE(ReadyShown());
    // Unlike the test above, the button is already showing when the long frame comes, and that
    // frame has to take it away.
    w->Frame(4.0f);  // straight over 0.69 and past "burnt"
    w->Frame();
    EXPECT_FALSE(ReadyShown());
    w->Wait(3.0f);
    w->Wait(3.2f);
    ASSERT_TRUE(w->Find(P("windowRefresh")).IsActiveSelf());
    EXPECT_FALSE(ReadyShown());
}

TEST_P(Oven, ThePressBeforeTheReadyMomentDoesNothing) {
    Start();
    ShutAndStart();
    w->Wait(1.0f);
    w->Get<engine::Button>(P("btnOvenReady")).Press();  // hidden: nothing to press
    w->Wait(0.1f);
    EXPECT_EQ(w->analytics->Count("turn.off.the.bake", GetParam().game), 0);
    // The needle has kept moving, so the early press did not stop the bake either.
    EXPECT_GT(Gauge(), 0.1f);
}

TEST_P(Oven, TheHintCountsAndTheBurgerAndHotDogLockItsButton) {
    Start();
    w->Tap(P("btnTutorial"));
    EXPECT_TRUE(w->Find(P("windowTutorial")).IsActiveSelf());
    // The cake's button stays enabled while its hint is open; the burger's and the hot dog's are
    // disabled.
    EXPECT_EQ(w->Get<engine::Button>(P("btnTutorial")).IsEnabled(), !GetParam().locksHint);
    EXPECT_EQ(w->analytics->Count("hint.click", GetParam().game), 1);
}

INSTANTIATE_TEST_SUITE_P(OvenGames, Oven, ::testing::ValuesIn(kOvenGames),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace bunoventest
