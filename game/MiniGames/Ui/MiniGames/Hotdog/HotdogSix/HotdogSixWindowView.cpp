/*
 * Binds the toppings template and prepares each toggle with the view's root node. A missing toggle
 * list or a toggle without its component throws here, so the controller can walk the list without
 * null checks on its entries.
 */
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogSix/HotdogSixWindowView.h"

#include <stdexcept>

#include "MiniGames/Hotdog/IngredientHotdogView.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

void HotdogSixWindowView::BindElements() {
    btnFinish = Require<engine::Button>("btnFinish");
    hotdog = &RequireNode("hotdog");
    ingredientToggles = List<::MiniGames::Hotdog::IngredientHotdogView>("ingredientToggles");
    if (ingredientToggles.empty()) throw std::runtime_error("[HotdogSixWindowView] has no topping toggles");
    for (auto* toggle : ingredientToggles) {
        if (!toggle) throw std::runtime_error("[HotdogSixWindowView] a toggle lacks its IngredientHotdogView");
        // Runs after the null check, one toggle at a time, so a bad entry throws after earlier
        // ones are already set up.
        toggle->Setup(GetNode());
    }
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnCloseTutorial = Require<engine::Button>("btnCloseTutorial");
    windowTutorial = &RequireNode("windowTutorial");
}

}  // namespace MiniGames::Ui::MiniGames::Hotdog
