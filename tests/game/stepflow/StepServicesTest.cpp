// What a step asks of its services: its game's events, with one option or two, and the way on
// to the next step, whose window opens with the overlay on top.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MiniGames/General/StepFlow/StepServices.h"
#include "game/pizza/PizzaWorld.h"

namespace stepflowtest {
namespace {

using Strings = std::vector<std::string>;

MiniGames::General::StepServices PizzaStep(pizzatest::PizzaWorld& w) {
    auto bus = engine::di::SceneContexts::CurrentScene()->GetContainer().Resolve<engine::di::SignalBus>();
    return {"start.game.pizza", bus, w.analytics, w.sound};
}

TEST(StepServices, EventsBelongToTheStepsGame) {
    pizzatest::PizzaWorld w;
    w.analytics->events.clear();
    auto step = PizzaStep(w);
    step.Send("add.cheese");
    step.Send("choose.sauce", "red");
    EXPECT_EQ(w.analytics->Steps("start.game.pizza"), (Strings{"add.cheese", "choose.sauce.red"}));
    EXPECT_TRUE(w.analytics->Steps("start.game.icecream").empty());
}

TEST(StepServices, TheNextStepOpensUnderTheOverlay) {
    pizzatest::PizzaWorld w;
    PizzaStep(w).OpenNext("PizzaThird");
    w.Frame();
    EXPECT_TRUE(w.Find("PizzaThird").IsActiveSelf());
    EXPECT_EQ(w.Top(), "GeneralScene");
}

}  // namespace
}  // namespace stepflowtest
