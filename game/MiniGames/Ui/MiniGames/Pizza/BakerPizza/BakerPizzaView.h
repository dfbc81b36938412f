#pragma once
// The oven step: the oven with its window and flames, the peel that carries the pizza in, the
// baked picture that fades in over the base, and the baking bar. Elements are found by node
// name in the "BakerPizza" template.
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Pizza {

class BakerPizzaView : public Tessel::UiView {
public:
    void SettingsScaleFactor();

    engine::Node* Point() const { return point; }
    engine::Node* Point2() const { return point2; }
    engine::Node* Wood() const { return wood; }
    engine::CanvasGroup* PizzaReady() const { return pizzaReady; }
    const std::vector<engine::Node*>& FireObj() const { return fireObj; }
    engine::Slider* ProgressBar() const { return progressBar; }
    engine::Button* BtnTutorialClick() const { return btnTutorialClick; }
    engine::Button* BtnTutorialClickClose() const { return btnTutorialClickClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }

    // Taken over from the toppings step when baking starts.
    engine::CanvasGroup* CheeseNotReady() const { return cheeseNotReady; }
    void SetCheeseNotReady(engine::CanvasGroup* group) { cheeseNotReady = group; }
    engine::CanvasGroup* CheeseReady() const { return cheeseReady; }
    void SetCheeseReady(engine::CanvasGroup* group) { cheeseReady = group; }

    float tapValue = 0.1f;
    float baseFill = 0.2f;
    // Taken from the bar every frame (not per second).
    float decayRate = 0.001f;
    float alpha = 1;
    bool isEndGame = false;
    float scaleFactor = 1;

protected:
    void BindElements() override;

private:
    engine::Node* point = nullptr;
    engine::Node* point2 = nullptr;
    engine::Node* wood = nullptr;
    engine::CanvasGroup* pizzaReady = nullptr;
    std::vector<engine::Node*> fireObj;
    engine::Slider* progressBar = nullptr;
    engine::Button* btnTutorialClick = nullptr;
    engine::Button* btnTutorialClickClose = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::CanvasGroup* cheeseNotReady = nullptr;
    engine::CanvasGroup* cheeseReady = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
