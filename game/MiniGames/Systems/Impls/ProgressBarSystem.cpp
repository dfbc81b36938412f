/*
 * Adds each amount to the stored total, with no limits.
 */
#include "MiniGames/Systems/Impls/ProgressBarSystem.h"

namespace MiniGames::Systems {

void ProgressBarSystem::SliderCount(float value) { _value.Set(_value.Value() + value); }

}  // namespace MiniGames::Systems
