/*
 * Finds the blender's skeleton, start button and hint elements by name; the controller
 * dereferences the first two unchecked, so binding must come first.
 */
#include "MiniGames/Ui/MiniGames/Coctail/ThirdMixer/ThirdWindowMixerView.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

void ThirdWindowMixerView::BindElements() {
    mixerSkeleton = Require<engine::SkeletonGraphic>("mixerSkeleton");
    btnStart = Require<engine::Button>("btnStart");
    hint = CocktailHintElements::Of(GetNode());
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
