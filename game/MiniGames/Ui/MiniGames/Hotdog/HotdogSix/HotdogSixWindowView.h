#pragma once
// The hot dog's toppings: the hot dog in the middle with every topping's pictures on it, a row
// of topping toggles, and the finish button. Elements are found by node name in the "HotdogSix"
// template; each toggle (ingredientToggles0, …) carries its IngredientHotdogView.
#include <vector>

#include "Tessel/Abstracts/UiView.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace MiniGames::Hotdog {
class IngredientHotdogView;
}

namespace MiniGames::Ui::MiniGames::Hotdog {

class HotdogSixWindowView : public Tessel::UiView {
public:
    engine::Button* BtnFinish() const { return btnFinish; }
    engine::Node* Hotdog() const { return hotdog; }
    const std::vector<::MiniGames::Hotdog::IngredientHotdogView*>& IngredientToggles() const { return ingredientToggles; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* CloseTutorial() const { return btnCloseTutorial; }
    engine::Node* WindowTutorial() const { return windowTutorial; }

protected:
    void BindElements() override;

private:
    engine::Button* btnFinish = nullptr;
    engine::Node* hotdog = nullptr;
    std::vector<::MiniGames::Hotdog::IngredientHotdogView*> ingredientToggles;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnCloseTutorial = nullptr;
    engine::Node* windowTutorial = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Hotdog
