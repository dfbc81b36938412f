/*
 * Builds skin names from the drink's current choices and applies a list of them to a skeleton.
 */
#include "MiniGames/Ui/MiniGames/Coctail/CocktailCupSkin.h"

#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Ui::MiniGames::Coctail {

// The cup part must bring its own trailing slash, as nothing is put between the two.
std::string CocktailCupSkin::Cup(const Service& drink) {
    return drink.IsCapNameSkin().Value() + drink.IsColorName().Value();
}

std::string CocktailCupSkin::Jug(const Service& drink) { return "jug/" + drink.IsColorName().Value(); }

std::vector<std::string> CocktailCupSkin::Decorated(const Service& drink) {
    std::vector<std::string> skins{Cup(drink)};
    if (drink.IsAddition().Value()) skins.push_back(drink.AdditionName().Value());
    if (drink.IsTubules().Value()) skins.push_back(drink.TubulesName().Value());
    return skins;
}

void CocktailCupSkin::Show(engine::SkeletonGraphic& skeleton, const std::vector<std::string>& skins) {
    skeleton.SetCombinedSkin(skins);
    // Resetting the slots after the skin change keeps attachments of the former skin from
    // lingering.
    skeleton.SetSlotsToSetupPose();
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
