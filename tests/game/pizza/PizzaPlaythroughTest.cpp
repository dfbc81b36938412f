// The pizza from the rolled dough to the finish window, played with a finger in the real scene.
#include <gtest/gtest.h>

#include "PizzaWorld.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include <cstdio>

namespace pizzatest {
namespace {

// Plays one pizza from start to finish in a single world, so each step runs on the state the
// previous one left. The ASSERTs stop the run when a step has not opened, because the later
// gestures look up nodes of that step. The events gathered on the way are compared as one list at
// the end.
TEST(PizzaPlaythrough, RollSauceCheeseToppingsBakeAndFinish) {
    PizzaWorld w;
    w.Open("PizzaSecond");
    ASSERT_EQ(w.Top(), "GeneralScene");
    w.RollDough();
    ASSERT_TRUE(w.Find("PizzaSecond/animTortilla").IsActiveSelf());
    w.FlattenDough();
    ASSERT_TRUE(w.WaitForWindow("GeneralScene"));
    ASSERT_TRUE(w.Find("PizzaThird").IsActiveSelf());
    w.PourSauce(1);
    w.GrateCheese();
    ASSERT_TRUE(w.Find("PizzaFourth").IsActiveSelf());
    // Items 0 to 8 are dropped in the order of the names listed below: item 0 reports salami, item
    // 8 corn.
    for (int i = 0; i < 9; ++i) w.PlaceTopping(i);
    EXPECT_EQ(w.Find("PizzaFourth/pizzaSlot").Children().size(), 9u);
    w.Tap("PizzaFourth/btnNext");
    ASSERT_TRUE(w.Find("BakerPizza").IsActiveSelf());
    w.Wait(4.6f);
    {
        auto* hit = engine::EventSystem::Raycast(w.canvas, w.ScreenOf("BakerPizza/bakerBtn"));
        std::printf("hit %s top %s\n", hit ? hit->PathString().c_str() : "none", w.Top().c_str());
    }
    w.Bake();
    std::printf("bar %f\n", w.Get<engine::Slider>("BakerPizza/progressBar").value);
    ASSERT_TRUE(w.Find("FinishPizza").IsActiveSelf());
    EXPECT_EQ(w.Find("FinishPizza/pizzaSlot").Children().size(), 9u);
    ASSERT_TRUE(w.WaitForWindow("Finish", 5));
    std::vector<std::string> expected = {"use.rolling.pin.1", "use.rolling.pin.2", "choose.sauce.green", "add.cheese"};
    for (const char* t : {"salami", "mushroom", "olive", "tomato", "pepper", "basil", "ham", "pineapple", "corn"})
        expected.push_back(std::string("choose.ingredients.") + t);
    expected.push_back("choose.ingredients.confirm");
    expected.push_back("tap.to.cook");
    // Comparing whole vectors makes a missing, repeated or reordered event fail.
    EXPECT_EQ(w.analytics->Steps(), expected);
}

}  // namespace
}  // namespace pizzatest
