/*
 * Supplies the shared bowl step with its elements and canvas scale.
 */
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFirst/HotdogFirstWindowView.h"

#include "engine/ui/Canvas.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

void HotdogFirstWindowView::SettingsScaleFactor() { state.scaleFactor = engine::Canvas::Main().ScaleFactor(); }

// The three names are this template's own water elements, passed to the shared binder.
void HotdogFirstWindowView::BindElements() { elements = General::Mixing::BowlStepElements::Bind(GetNode(), "waterAnim", "masWater", "waterPoint"); }

}  // namespace MiniGames::Ui::MiniGames::Hotdog
