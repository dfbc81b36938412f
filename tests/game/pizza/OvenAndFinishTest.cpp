// The oven: the peel brings the pizza, taps count only once the fades are done, the bar keeps
// its floor and sinks per frame, the bake completes once; the finish step shows the pizza with
// every topping and opens the finish window after 4 s.
#include <gtest/gtest.h>

#include "MiniGames/Ui/MiniGames/Pizza/BakerPizza/BakerPizzaView.h"
#include "PizzaWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace pizzatest {
namespace {

using MiniGames::Ui::MiniGames::Pizza::BakerPizzaView;

// Reaches the oven the way a player does: toppings are placed in the step before, then its next
// button is tapped. They are 120 apart from x = -120, so three lie at -120, 0 and 120 and a fourth
// at 240. Zero toppings are allowed too.
struct OvenWorld : PizzaWorld {
    explicit OvenWorld(int toppings = 3) {
        Open("PizzaFourth");
        for (int i = 0; i < toppings; ++i) PlaceTopping(i, {float(i) * 120 - 120, 0});
        Tap("PizzaFourth/btnNext");
    }
    engine::Slider& Bar() { return Get<engine::Slider>("BakerPizza/progressBar"); }
    BakerPizzaView& View() { return Get<BakerPizzaView>("BakerPizza"); }
    // A flame shows its strength as scale, which is why tests compare it with the bar's value.
    float Flame(int i) { return Find("BakerPizza/fireObj" + std::to_string(i)).localScale.x; }
    // Taps made earlier are ignored, so a test that wants them to count waits here first.
    void ReadyToTap() { Wait(4.6f); }
};

TEST(Oven, ThePeelCarriesThePizzaInAndLeavesItInTheOven) {
    OvenWorld w;
    EXPECT_EQ(w.Get<engine::Rigidbody2D>("BakerPizza/pizza").bodyType, engine::BodyType::Static);
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::Baking, true, 1.0f));
    w.Wait(2.1f);
    // Parents are compared by address: the pizza must really hang under the point, not just lie at
    // the same place.
    EXPECT_EQ(w.Find("BakerPizza/pizza").Parent(), &w.Find("BakerPizza/point2"));
    w.ReadyToTap();
    EXPECT_LT(w.Find("BakerPizza/wood").anchoredPosition.y, -2000);
    EXPECT_EQ(w.Find("BakerPizza/pizzaReady").Parent(), &w.Find("BakerPizza/bakerBtn"));
    EXPECT_EQ(w.Find("BakerPizza/bakerBtn").Children().front().get(), &w.Find("BakerPizza/pizzaReady"));
    EXPECT_NEAR(w.Get<engine::CanvasGroup>("BakerPizza/cheeseNotReady").alpha, 0.8f, 1e-3f);
}

TEST(Oven, TheBarNeverSinksBelowAFifthAndLosesAThousandthEachFrame) {
    OvenWorld w(0);
    // The floor is already applied when the step opens, before any frame has run.
    EXPECT_FLOAT_EQ(w.Bar().value, 0.2f);  // it started at 0
    for (int i = 0; i < 120; ++i) {
        w.Frame();
        // A frame may take its thousandth off after the floor was applied, so 0.199 is allowed;
        // the last term is for float rounding.
        EXPECT_GE(w.Bar().value, 0.2f - 0.001f - 1e-6f);
        for (int f = 0; f < 3; ++f) EXPECT_GE(w.Flame(f), 0.2f - 0.001f - 1e-6f);
    }
    w.Bar().SetValue(0.5f);
    w.Frame();
    EXPECT_NEAR(w.Bar().value, 0.499f, 1e-5f);
    w.Wait(1.0f);
    // 61 frames have passed since 0.5, one from Frame and 60 from the second, so about 0.439 is
    // left. The tolerance covers one frame more or less.
    EXPECT_NEAR(w.Bar().value, 0.5f - 0.001f * 61, 0.0015f);
    EXPECT_NEAR(w.Flame(0), w.Bar().value, 1e-6f);
}

TEST(Oven, TapsBeforeThePeelHasLeftDoNothing) {
    OvenWorld w;
    // Ten taps 0.2 s apart fill two seconds, well inside the 4.6 s that ReadyToTap waits.
    for (int i = 0; i < 10; ++i) {
        w.Tap("BakerPizza/bakerBtn");
        w.Wait(0.2f);
    }
    EXPECT_LT(w.Bar().value, 0.2f + 1e-3f);
    EXPECT_EQ(w.analytics->Count("tap.to.cook"), 0);
}

TEST(Oven, TapsFillTheBarTheBakedPictureOnlyGainsAndTheCheeseMelts) {
    OvenWorld w;
    w.ReadyToTap();
    float baked = w.Get<engine::CanvasGroup>("BakerPizza/pizzaReady").alpha;
    for (int i = 0; i < 5; ++i) {
        w.Tap("BakerPizza/bakerBtn");
        float now = w.Get<engine::CanvasGroup>("BakerPizza/pizzaReady").alpha;
        // Equality is allowed, since a tap need not raise the picture; only a loss fails.
        EXPECT_GE(now, baked);
        baked = now;
    }
    // Coming from about 0.2, five taps must add more than 0.08 each on average.
    EXPECT_GT(w.Bar().value, 0.6f);
    EXPECT_NEAR(w.Get<engine::CanvasGroup>("BakerPizza/cheeseReady").alpha, w.Bar().value, 0.02f);
    w.Wait(3.0f);  // the bar sinks, the picture keeps what it gained
    // Three seconds take about 0.18 off the bar, so a picture that followed it down would differ
    // clearly. Exact equality works because the value must not change at all.
    EXPECT_EQ(w.Get<engine::CanvasGroup>("BakerPizza/pizzaReady").alpha, baked);
}

TEST(Oven, TheBakeCompletesOnceAndTheFinishShowsThePizzaWithItsToppings) {
    OvenWorld w(4);
    w.ReadyToTap();
    w.Bake();
    ASSERT_TRUE(w.Find("FinishPizza").IsActiveSelf());
    // These late taps come after the bake is done; the count below must still be 1.
    for (int i = 0; i < 5; ++i) w.Tap("FinishPizza/bakerBtn");
    w.Wait(0.5f);
    EXPECT_EQ(w.analytics->Count("tap.to.cook"), 1);
    EXPECT_TRUE(w.View().isEndGame);
    engine::Node& pizza = w.Find("FinishPizza/pizza");
    EXPECT_EQ(pizza.Parent(), &w.Find("FinishPizza/point3"));
    EXPECT_FLOAT_EQ(pizza.localScale.x, 0.7f);
    EXPECT_FLOAT_EQ(pizza.localScale.y, 0.6f);
    EXPECT_FLOAT_EQ(pizza.localScale.z, 0.7f);
    EXPECT_NEAR(pizza.LocalPosition().x, 0, 1e-3f);
    EXPECT_NEAR(pizza.LocalPosition().y, 0, 1e-3f);
    // Four toppings instead of the usual three show that the number is carried over from the
    // earlier step.
    EXPECT_EQ(w.Find("FinishPizza/pizzaSlot").Children().size(), 4u);
    EXPECT_TRUE(std::any_of(w.sound->calls.begin(), w.sound->calls.end(),
                            [](auto& c) { return c.channel == "clear"; }));
}

TEST(FinishPizza, CheersAndOpensTheFinishWindowAfterFourSeconds) {
    OvenWorld w(1);
    w.ReadyToTap();
    w.Bake();
    ASSERT_TRUE(w.Find("FinishPizza").IsActiveSelf());
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::Happy, false, 0.5f));
    auto& cat = w.Get<engine::SkeletonGraphic>("FinishPizza/skeletonAnimal");
    EXPECT_EQ(cat.Animation().Current()->Name(), cat.animationNames[0]);
    // Together with the 0.4 s allowed below, the window has to open between about 3.8 and 4.2 s
    // after the bake.
    w.Wait(3.8f);
    EXPECT_NE(w.Top(), "Finish");
    EXPECT_EQ(cat.Animation().Current()->Name(), cat.animationNames[1]);
    EXPECT_TRUE(w.WaitForWindow("Finish", 0.4f));
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::Finish, false, 0.6f));
}

}  // namespace
}  // namespace pizzatest
