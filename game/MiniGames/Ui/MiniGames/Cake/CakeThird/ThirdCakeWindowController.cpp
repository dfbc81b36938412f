/*
 * Dresses the oven's cupcakes in the forms chosen earlier, leaving a cupcake as it is when its
 * form has no name.
 */
#include "MiniGames/Ui/MiniGames/Cake/CakeThird/ThirdCakeWindowController.h"

#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Ui::MiniGames::Cake {

void WearChosenForms(const General::OvenElements& oven, const Systems::ICakePutSystem& cakePutSystem) {
    // The system counts from 1, so food[0] asks for form 1 and food[3] for form 4; further food is
    // left alone.
    for (size_t k = 0; k < oven.food.size() && k < 4; ++k) {
        const std::string& skin = cakePutSystem.CupCakeSkinName(int(k) + 1).Value();
        if (skin.empty()) continue;
        oven.food[k]->SetSkin(skin);
        oven.food[k]->SetToSetupPose();
    }
}

}  // namespace MiniGames::Ui::MiniGames::Cake
