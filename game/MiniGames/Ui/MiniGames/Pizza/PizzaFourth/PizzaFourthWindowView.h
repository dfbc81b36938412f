#pragma once
// The toppings step: the pizza (base, the poured sauce, the cheese and the slot that receives
// toppings) in the middle and a tray of toppings around it. Elements are found by node name in
// the "PizzaFourth" template; each tray item (ingredients0, ingredients1, …) gets its
// DragIngradientsView here.
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Pizza {
class DragIngradientsView;
}

namespace MiniGames::Ui::MiniGames::Pizza {

class PizzaFourthWindowView : public Tessel::UiView {
public:
    void SettingsScaleFactor();

    // The whole pizza; the oven and the finish step take it over.
    engine::Node* Pizza() const { return pizza; }
    void SetPizza(engine::Node* node) { pizza = node; }
    engine::Button* BakerBtn() const { return bakerBtn; }
    engine::SkeletonGraphic* SouceAnim() const { return souceAnim; }
    engine::CanvasGroup* CheeseNotReady() const { return cheeseNotReady; }
    engine::CanvasGroup* CheeseReady() const { return cheeseReady; }
    engine::Node* PizzaSlot() const { return pizzaSlot; }
    engine::Button* BtnNext() const { return btnNext; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    const std::vector<::MiniGames::Pizza::DragIngradientsView*>& Ingredients() const { return ingredients; }

    float scaleFactor = 1;

protected:
    void BindElements() override;

private:
    engine::Node* pizza = nullptr;
    engine::Button* bakerBtn = nullptr;
    engine::SkeletonGraphic* souceAnim = nullptr;
    engine::CanvasGroup* cheeseNotReady = nullptr;
    engine::CanvasGroup* cheeseReady = nullptr;
    engine::Node* pizzaSlot = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
    std::vector<::MiniGames::Pizza::DragIngradientsView*> ingredients;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
