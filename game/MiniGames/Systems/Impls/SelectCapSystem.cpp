#include "MiniGames/Systems/Impls/SelectCapSystem.h"

#include <stdexcept>
#include <string>

namespace MiniGames::Systems {

void SelectCapSystem::SelectCap(int value) {
    // Every step after the choice indexes its four forms by this value.
    if (value < 0 || value >= kForms)
        throw std::out_of_range("[SelectCapSystem] no form " + std::to_string(value));
    _countCap.Set(value);
}

}  // namespace MiniGames::Systems
