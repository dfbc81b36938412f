/*
 * Each setter moves or copies its argument into the matching observable value, which tells its
 * observers of a change.
 */
#include "MiniGames/Service/Impls/GameDataService.h"

#include <utility>

namespace MiniGames::Service {

void GameDataService::SetNameGame(std::string value) { _nameGame.Set(std::move(value)); }
void GameDataService::SetSwipe(bool value) { _isSwipe.Set(value); }
void GameDataService::SetFinishGame(std::string value) { _finishGame.Set(std::move(value)); }

}  // namespace MiniGames::Service
