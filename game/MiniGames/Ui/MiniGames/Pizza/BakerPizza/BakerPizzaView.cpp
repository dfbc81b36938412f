/*
 * Looks up the oven's own elements by name when the view is bound. The two cheese layers are not
 * among them: they stay null until the controller passes them in from the toppings step, so code
 * that fades them must run after that.
 */
#include "MiniGames/Ui/MiniGames/Pizza/BakerPizza/BakerPizzaView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace MiniGames::Ui::MiniGames::Pizza {

void BakerPizzaView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void BakerPizzaView::BindElements() {
    point = &RequireNode("point");
    point2 = &RequireNode("point2");
    wood = &RequireNode("wood");
    pizzaReady = Require<engine::CanvasGroup>("pizzaReady");
    fireObj = RequireNodes("fireObj");
    progressBar = Require<engine::Slider>("progressBar");
    btnTutorialClick = Require<engine::Button>("btnTutorialClick");
    btnTutorialClickClose = Require<engine::Button>("btnTutorialClickClose");
    windowTutorial = &RequireNode("windowTutorial");
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
