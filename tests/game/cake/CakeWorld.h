#pragma once
// The cake scene composed in-process (the pizza's world with another scene), with the cake's
// own moves: a form carried from a stack onto a slot, the bowl carried over a form, a bag onto
// a cupcake, a decoration onto a cupcake. Slots and cupcakes are numbered 1 to 4 as the game
// numbers them; stacks, bags and plates by their index in the template.
#include <string>

#include "MiniGames/Systems/ICakePutSystem.h"
#include "engine/di/SceneContexts.h"
#include "game/pizza/PizzaWorld.h"

namespace caketest {

using pizzatest::GameSounds;

class CakeWorld : public pizzatest::PizzaWorld {
public:
    CakeWorld() : PizzaWorld("Cake") {}

    MiniGames::Systems::ICakePutSystem& Cake() const {
        return *engine::di::SceneContexts::CurrentScene()->GetContainer().Resolve<MiniGames::Systems::ICakePutSystem>();
    }
    std::vector<std::string> Steps() const { return analytics->Steps("start.game.cake"); }
    int Count(const std::string& step) const { return analytics->Count(step, "start.game.cake"); }

    // Press, lift past the drag threshold, carry to `to` (a target or a point) and let go.
    void CarryTo(const std::string& from, engine::Vec2 to, float seconds = 0.4f) {
        Down(from);
        MoveBy({0, 14});
        MoveTo(to, seconds);
        Wait(0.06f);
        Up();
        Frame();
    }
    void CarryTo(const std::string& from, const std::string& to, float seconds = 0.4f) {
        CarryTo(from, ScreenOf(to), seconds);
    }

    void PlaceForm(int stack, int slot) {
        CarryTo("SecondCake/formItem" + std::to_string(stack), "SecondCake/Point" + std::to_string(slot));
    }
    // The four stacks onto the four slots, stack i onto slot i + 1.
    void PlaceAllForms() {
        for (int i = 0; i < 4; ++i) PlaceForm(i, i + 1);
    }
    // The bowl over slot n, held until it glides off, and the whole pour.
    void PourInto(int slot) {
        Down("SecondCake/bowlAnim");
        MoveBy({0, 14});
        // The bowl's trigger sits low in it: bring that part over the slot.
        // From above: a bowl dragged across the row pours into the first form it touches.
        float up = canvas.ScaleFactor();
        engine::Vec2 to = ScreenOf("SecondCake/Point" + std::to_string(slot)) + engine::Vec2{0, 60 * up};
        MoveTo(to + engine::Vec2{0, 420 * up}, 0.3f);
        MoveTo(to, 0.3f);
        Wait(0.1f);
        Up();
        Wait(3.5f);
    }
    void CreamCupcake(int bag, int cupcake) {
        CarryTo("FourthCake/creamsAnim" + std::to_string(bag), "FourthCake/cupcakeAnim" + std::to_string(cupcake - 1));
        Wait(2.6f);
    }
    void Decorate(int plate, int cupcake, engine::Vec2 offset = {}) {
        CarryTo("FiveCake/decorations" + std::to_string(plate),
                ScreenOf("FiveCake/cakesAnim" + std::to_string(cupcake - 1)) + offset);
    }
};

}  // namespace caketest
