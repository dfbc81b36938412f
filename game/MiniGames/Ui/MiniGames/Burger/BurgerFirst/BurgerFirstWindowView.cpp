/*
 * Supplies the mixing step with its bound scene elements and the canvas scale.
 */
#include "MiniGames/Ui/MiniGames/Burger/BurgerFirst/BurgerFirstWindowView.h"

#include "engine/ui/Canvas.h"

namespace MiniGames::Ui::MiniGames::Burger {

void BurgerFirstWindowView::SettingsScaleFactor() { state.scaleFactor = engine::Canvas::Main().ScaleFactor(); }

// The three names are the nodes this scene uses for its water parts.
void BurgerFirstWindowView::BindElements() { elements = General::Mixing::BowlStepElements::Bind(GetNode(), "waterAnim", "masWater", "waterPoint"); }

}  // namespace MiniGames::Ui::MiniGames::Burger
