// The tray every decorating step takes its pieces from (the pizza's toppings, the cupcakes', the
// ice cream's and the drink's decorations), played as a child does: a tap shows a piece only
// while the finger is down, a piece let go away from the dish is gone, one let go on the dish
// stays (the drink's cup wears it instead); the tray item is back in its place each time.
#include <string>

#include <gtest/gtest.h>

#include "game/pizza/PizzaWorld.h"

namespace stepflowtest {
namespace {

struct TrayStep {
    const char* scene;
    const char* window;
    const char* item;
    const char* dish;    // where a piece stays
    const char* suffix;  // a piece is named after its picture with this
    float settle;        // seconds before the tray takes fingers
    int kept = 1;        // pieces the dish keeps (the drink's cup wears its decoration instead)
};
const TrayStep kTraySteps[] = {
    {"Pizza", "PizzaFourth", "PizzaFourth/ingredients0", "PizzaFourth/Dough", "Piece", 0},
    {"Cake", "FiveCake", "FiveCake/decorations0", "FiveCake/cakesAnim0", "Piece", 0},
    {"Icecream", "IcecreamSeven", "IcecreamSeven/decorations0", "IcecreamSeven/glassPoint", "Copy", 0},
    // The drink pours first.
    {"Cocktail", "FiveAdditionFruit", "FiveAdditionFruit/items0", "FiveAdditionFruit/Cap", "Copy", 5, 0},
};

int Pieces(const engine::Node& node, const std::string& suffix) {
    int n = 0;
    const std::string& name = node.Name();
    if (!node.IsDestroyed() && name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        ++n;
    for (auto& child : node.Children()) n += Pieces(*child, suffix);
    return n;
}

class TrayItemSteps : public ::testing::TestWithParam<TrayStep> {};

TEST_P(TrayItemSteps, ATapShowsAPieceOnlyWhileDownAndOnlyTheDishKeepsOne) {
    const TrayStep& s = GetParam();
    pizzatest::PizzaWorld w(s.scene);
    w.Open(s.window);
    w.Wait(s.settle);
    const engine::Node& step = w.Find(s.window);
    const engine::Vec2 home = w.ScreenOf(s.item);
    const int before = Pieces(step, s.suffix);  // the template's own pictures
    auto pieces = [&] { return Pieces(step, s.suffix) - before; };

    // A tap.
    w.Down(s.item);
    EXPECT_EQ(pieces(), 1) << "the finger down shows a piece";
    w.Up();
    w.Wait(0.6f);
    EXPECT_EQ(pieces(), 0);

    // Carried up to the top of the screen, away from every dish, and let go.
    w.Down(s.item);
    w.MoveBy({0, 14});
    w.MoveTo(w.ScreenOf(s.window) + engine::Vec2{0, 480}, 0.4f);
    w.Up();
    w.Wait(0.6f);
    EXPECT_EQ(pieces(), 0);
    EXPECT_NEAR(w.ScreenOf(s.item).x, home.x, 1);
    EXPECT_NEAR(w.ScreenOf(s.item).y, home.y, 1);

    // Carried onto the dish.
    w.Down(s.item);
    w.MoveBy({0, 14});
    w.MoveTo(s.dish, 0.4f);
    w.Wait(0.1f);
    w.Up();
    w.Wait(0.6f);
    EXPECT_EQ(pieces(), s.kept);
    EXPECT_NEAR(w.ScreenOf(s.item).x, home.x, 1);
    EXPECT_NEAR(w.ScreenOf(s.item).y, home.y, 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, TrayItemSteps, ::testing::ValuesIn(kTraySteps),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace stepflowtest
