/*
 * Writes the four food flags, each setter touching its own flag alone, so selecting one food
 * leaves an earlier selection standing.
 */
#include "MiniGames/Service/Impls/SelectMiniGamesService.h"

namespace MiniGames::Service {

void SelectMiniGamesService::SelectCake(bool value) { _isCake.Set(value); }
void SelectMiniGamesService::SelectBurger(bool value) { _isBurger.Set(value); }
void SelectMiniGamesService::SelectHotDog(bool value) { _isHotDog.Set(value); }
void SelectMiniGamesService::SelectIcecream(bool value) { _isIcecream.Set(value); }

// Every flag gets the same value: false clears the selection, true marks all four foods.
void SelectMiniGamesService::ResetSelect(bool value) {
    SelectCake(value);
    SelectBurger(value);
    SelectHotDog(value);
    SelectIcecream(value);
}

}  // namespace MiniGames::Service
