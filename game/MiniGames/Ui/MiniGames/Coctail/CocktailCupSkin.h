#pragma once
// The skins the cup is shown with: the chosen cup in the drink's colour ("cups/2/" and "red"
// make "cups/2/red"), the jug in that colour while it pours ("jug/red"), and the latest fruit
// decoration and straw put on it.
#include <string>
#include <vector>

#include "MiniGames/Service/ISelectMiniGamesCocktailService.h"

namespace engine {
class SkeletonGraphic;
}

namespace MiniGames::Ui::MiniGames::Coctail {

struct CocktailCupSkin {
    using Service = ::MiniGames::Service::ISelectMiniGamesCocktailService;

    static std::string Cup(const Service& drink);
    static std::string Jug(const Service& drink);
    // The cup, then the decoration and the straw that are on it.
    static std::vector<std::string> Decorated(const Service& drink);
    // Sets the skins (names unknown to the skeleton are logged and left out) and resets the slots.
    static void Show(engine::SkeletonGraphic& skeleton, const std::vector<std::string>& skins);
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
