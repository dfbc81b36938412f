#include "Installers/GameComponents.h"

#include "Glossbind/Installers/LocalizationComponents.h"
#include "MiniGames/Coctail/CocktailComponents.h"
#include "MiniGames/General/ProgressBar/StarItemView.h"
#include "Tools/CrossPromo/CrossPromoAdapter.h"
#include "engine/scene/ComponentRegistry.h"

namespace Installers {

void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    Glossbind::LocalizationComponents::Register();
    MiniGames::General::StarItemView::Register();
    Tools::CrossPromo::RegisterCrossPromoComponents();
    MiniGames::Coctail::RegisterCocktailComponents();
}

}  // namespace Installers
