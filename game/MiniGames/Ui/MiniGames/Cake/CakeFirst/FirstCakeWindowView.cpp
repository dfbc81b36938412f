/*
 * Fills the mixing view from its template, with the milk's node names for the liquid, and copies
 * the main canvas's scale into the step's state.
 */
#include "MiniGames/Ui/MiniGames/Cake/CakeFirst/FirstCakeWindowView.h"

#include "engine/ui/Canvas.h"

namespace MiniGames::Ui::MiniGames::Cake {

void FirstCakeWindowView::SettingsScaleFactor() { state.scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void FirstCakeWindowView::BindElements() { elements = General::Mixing::BowlStepElements::Bind(GetNode(), "milkAnim", "maskMilk", "milkPoint"); }

}  // namespace MiniGames::Ui::MiniGames::Cake
