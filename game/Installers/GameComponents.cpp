/*
 * Runs the engine's registration and then each of the game's in one pass. It has no guard of its
 * own, so a second call repeats them all, and any registration added here must tolerate that. It
 * has to run before a template naming these components is built.
 */
#include "Installers/GameComponents.h"

#include "Glossbind/Installers/LocalizationComponents.h"
#include "MiniGames/Burger/IngredientBurgerView.h"
#include "MiniGames/Coctail/CocktailComponents.h"
#include "MiniGames/General/Beckon/Beckon.h"
#include "MiniGames/General/ProgressBar/StarItemView.h"
#include "MiniGames/Hotdog/IngredientHotdogView.h"
#include "Tools/CrossPromo/CrossPromoAdapter.h"
#include "engine/scene/ComponentRegistry.h"

namespace Installers {

void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    Glossbind::LocalizationComponents::Register();
    MiniGames::General::StarItemView::Register();
    MiniGames::Burger::IngredientBurgerView::Register();
    MiniGames::Hotdog::IngredientHotdogView::Register();
    MiniGames::General::Beckon::Register();
    Tools::CrossPromo::RegisterCrossPromoComponents();
    MiniGames::Coctail::RegisterCocktailComponents();
}

}  // namespace Installers
