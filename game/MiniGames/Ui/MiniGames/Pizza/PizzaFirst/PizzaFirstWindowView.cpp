#include "MiniGames/Ui/MiniGames/Pizza/PizzaFirst/PizzaFirstWindowView.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Pizza {

namespace {

// field0, field1, … up to the first missing index; an empty list is a broken template.
std::vector<engine::Node*> Nodes(const engine::Node& root, const std::string& field) {
    std::vector<engine::Node*> out;
    for (int i = 0;; ++i) {
        auto* n = root.FindDescendant(field + std::to_string(i));
        if (!n) break;
        out.push_back(n);
    }
    if (out.empty()) throw std::runtime_error("[PizzaFirstWindowView] " + root.Name() + " has no element '" + field + "0'");
    return out;
}

}  // namespace

PizzaFirstWindowView::PizzaFirstWindowView() = default;

void PizzaFirstWindowView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void PizzaFirstWindowView::BindElements() {
    const engine::Node& root = GetNode();
    oilAnim = Require<engine::SkeletonGraphic>("oilAnim");
    oilPoint = &RequireNode("oilPoint");
    waterAnim = Require<engine::SkeletonGraphic>("waterAnim");
    waterPoint = &RequireNode("waterPoint");
    // Both jugs play the same entries by index, so their lists must agree.
    waterOrOilAnimations = waterAnim->animationNames;
    if (oilAnim->animationNames != waterOrOilAnimations)
        throw std::runtime_error("[PizzaFirstWindowView] oilAnim and waterAnim must list the same animations");
    maskWater = Nodes(root, "maskWater");
    spoonAnim = Require<engine::SkeletonGraphic>("spoonAnim");
    animationsSpoon = spoonAnim->animationNames;
    maskSpoonOrFlour = Nodes(root, "maskSpoonOrFlour");
    pointSpoon = &RequireNode("pointSpoon");
    saltAnim = Require<engine::SkeletonGraphic>("saltAnim");
    animationsSalt = saltAnim->animationNames;
    maskSalt = Nodes(root, "maskSalt");
    shiver = Require<engine::Image>("shiver");
    shiverParticle = Require<engine::ParticleEmitter>("shiverParticle");
    maskShiver = Nodes(root, "maskShiver");
    bowlAnim = Require<engine::SkeletonGraphic>("bowlAnim");
    animationsBowl = bowlAnim->animationNames;
    circleBG = &RequireNode("circleBG");
    spoonSkeleton = Require<engine::Image>("spoonSkeleton");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnCloseTutorial = Require<engine::Button>("btnCloseTutorial");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
    flourInBowl = Require<engine::Image>("flourInBowl");
    saltInBowl = Require<engine::Image>("saltInBowl");
    yeastInBowl = Require<engine::Image>("yeastInBowl");
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
