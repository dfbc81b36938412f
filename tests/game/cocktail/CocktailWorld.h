#pragma once
// The cocktail scene composed in-process by the game's own installers (the pizza tests' world
// with another scene), and the cocktail's steps the way a child plays them: fruits carried
// into the jug, downward swipes, the spoon carried to the melon and the bowl, the blender's
// button, a cup, decorations.
#include <string>
#include <vector>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruit.h"
#include "MiniGames/Service/ISelectFruitService.h"
#include "MiniGames/Service/ISelectMiniGamesCocktailService.h"
#include "MiniGames/Ui/MiniGames/Coctail/SecondFruitNinja/SecondWindowFruitNinjaView.h"
#include "Tessel/Managers/WindowsController.h"
#include "engine/di/SceneContexts.h"
#include "game/pizza/PizzaWorld.h"

namespace cocktailtest {

using MiniGames::Coctail::IngredientFruit;

class CocktailWorld : public pizzatest::PizzaWorld {
public:
    CocktailWorld() : PizzaWorld("Cocktail") {}

    engine::di::Container& Scene() const { return engine::di::SceneContexts::CurrentScene()->GetContainer(); }
    MiniGames::Service::ISelectMiniGamesCocktailService& Drink() const {
        return *Scene().Resolve<MiniGames::Service::ISelectMiniGamesCocktailService>();
    }
    MiniGames::Service::ISelectFruitService& Fruits() const {
        return *Scene().Resolve<MiniGames::Service::ISelectFruitService>();
    }
    MiniGames::Ui::MiniGames::Coctail::SecondWindowFruitNinjaView& Slicing() const {
        return *Scene().Resolve<MiniGames::Ui::MiniGames::Coctail::SecondWindowFruitNinjaView>();
    }
    // The step on screen: the Local layer's normal window under the overlay.
    std::string Step() const {
        auto* windows = dynamic_cast<Tessel::WindowsController*>(Scene().Resolve<Tessel::IWindowsController>().get());
        return windows && windows->CurrentNormalWindow() ? windows->CurrentNormalWindow()->Name() : "<none>";
    }
    bool WaitForStep(const std::string& name, float timeout = 10) {
        for (float t = 0; t < timeout && Step() != name; t += kFrame) Frame();
        return Step() == name;
    }
    // The cocktail's events without the game name: "choose.fruit.1.kiwi".
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        for (auto& e : analytics->events) {
            if (e.size() < 3 || e[1] != "start.game.beverage") continue;
            std::string line;
            for (size_t i = 2; i < e.size(); ++i) line += (i > 2 ? "." : "") + e[i];
            out.push_back(line);
        }
        return out;
    }

    // The first window's fruit picture of a fruit (fruits0..7 are in IngredientFruit order).
    static std::string FruitPath(IngredientFruit fruit) { return "FirstCocktail/fruits" + std::to_string(int(fruit)); }
    void DropFruit(IngredientFruit fruit, engine::Vec2 offset = {}) {
        Down(FruitPath(fruit));
        MoveBy({0, 14});
        MoveTo(ScreenOf("FirstCocktail/Jug") + offset, 0.4f);
        Up();
        Wait(0.7f);
    }
    void Choose(IngredientFruit first, IngredientFruit second) {
        DropFruit(first);
        DropFruit(second);
        Frame();
    }
    // A quick downward stroke over an element, then the time its two animations take.
    void SwipeDown(const std::string& path, float settle = 1.4f) {
        Down(ScreenOf(path) + engine::Vec2{0, 160});
        for (int i = 0; i < 8; ++i) MoveBy({0, -40});
        Up();
        Wait(settle);
    }
    // Swipes the fruit shown in a window until the window is no longer on top.
    int SwipeUntilGone(const std::string& window, const std::string& fruitPath, int most = 8) {
        int swipes = 0;
        while (Step() == window && swipes < most) {
            SwipeDown(fruitPath);
            ++swipes;
        }
        Frame();
        return swipes;
    }
    // The active fruit of a preparation or dish window.
    std::string ShownFruit(const std::string& window) const {
        for (int i = 0; i < 8; ++i) {
            engine::Node* n = engine::SceneManager::SceneRoot()->Find(window + "/fruits" + std::to_string(i));
            if (!n) break;
            if (n->IsActiveSelf()) return window + "/fruits" + std::to_string(i);
        }
        return "";
    }
    // The finger holds the spoon by its middle; the scoop at its end goes into the zone.
    void CarrySpoonTo(const std::string& zone) {
        Down("SecondWatermelon/spoon");
        MoveBy({0, 14});
        engine::Node& spoon = Find("SecondWatermelon/spoon");
        engine::Vec2 grip = ScreenOf(spoon) - canvas.WorldToScreen(spoon.WorldPosition());
        MoveTo(ScreenOf(zone) + grip, 0.4f);
        Wait(1.6f);
        Up();
        Wait(0.6f);
    }
    void ScoopThreeBalls() {
        for (int i = 0; i < 3; ++i) {
            CarrySpoonTo("SecondWatermelon/Watermelon");
            CarrySpoonTo("SecondWatermelon/Bowl");
        }
        Frame();
    }
    // Ends a slicing round through its own scoring: one cut after another.
    void SliceAll() {
        auto& view = Slicing();
        while (!view.IsEndGame()) view.UpdateScore();
        Wait(3.2f);
    }
    // Whatever mini-game or preparation is on top, played to its end.
    void PlayTopStep() {
        std::string top = Step();
        if (top == "SecondClearFruitCocktail" || top == "SecondDivideFruit") {
            std::string fruit = ShownFruit(top);
            if (fruit.empty()) {
                Frame();
                return;
            }
            SwipeUntilGone(top, fruit);
        } else if (top == "SecondFruitNinja") {
            SliceAll();
        } else if (top == "SecondWatermelon") {
            ScoopThreeBalls();
        } else {
            Frame();
        }
    }
};

}  // namespace cocktailtest
