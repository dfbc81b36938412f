/*
 * Fills the view's pointers from the template's nodes, so the getters stay null until BindElements
 * has run. The container's animation list is copied and checked in the same pass.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamThird/IcecreamThirdWindowView.h"

#include <stdexcept>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Icecream {

// Built on the first call and shared afterwards. The skin count reaches 3 when all mixtures are
// done, which is one past the last entry here.
const std::vector<std::string>& IcecreamThirdWindowView::NameSkins() {
    static const std::vector<std::string> skins = {"mixture/strawberry", "mixture/chocolate", "mixture/vanilla"};
    return skins;
}

void IcecreamThirdWindowView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void IcecreamThirdWindowView::BindElements() {
    containerSkeleton = Require<engine::SkeletonGraphic>("containerSkeleton");
    containerAnimations = containerSkeleton->animationNames;
    // Entries 0 to 2 have fixed roles, so a shorter list stops the binding.
    if (containerAnimations.size() < 3)
        throw std::runtime_error("[IcecreamThirdWindowView] containerSkeleton needs three animations");
    spoon = Require<engine::Image>("spoon");
    pointSpoon = &RequireNode("pointSpoon");
    circleBG = &RequireNode("circleBG");
    pointStartContainer = &RequireNode("pointStartContainer");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
