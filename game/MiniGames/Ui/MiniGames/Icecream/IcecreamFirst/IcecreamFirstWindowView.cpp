#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFirst/IcecreamFirstWindowView.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Icecream {

namespace {

// field0, field1, … up to the first missing index; an empty list is a broken template.
std::vector<engine::Node*> Nodes(const engine::Node& root, const std::string& field) {
    std::vector<engine::Node*> out;
    for (int i = 0;; ++i) {
        auto* n = root.FindDescendant(field + std::to_string(i));
        if (!n) break;
        out.push_back(n);
    }
    if (out.empty())
        throw std::runtime_error("[IcecreamFirstWindowView] " + root.Name() + " has no element '" + field + "0'");
    return out;
}

}  // namespace

IcecreamFirstWindowView::IcecreamFirstWindowView() = default;

void IcecreamFirstWindowView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void IcecreamFirstWindowView::BindElements() {
    const engine::Node& root = GetNode();
    sugar = Require<engine::Image>("sugar");
    sugarParticle = Require<engine::ParticleEmitter>("sugarParticle");
    vanilla = Require<engine::Image>("vanilla");
    vanillaParticle = Require<engine::ParticleEmitter>("vanillaParticle");
    maskVanilla = Nodes(root, "maskVanilla");
    waterAnim = Require<engine::SkeletonGraphic>("waterAnim");
    waterAnimations = waterAnim->animationNames;
    waterPoint = &RequireNode("waterPoint");
    masWater = Nodes(root, "masWater");
    butter = Require<engine::Image>("butter");
    maskButter = Nodes(root, "maskButter");
    pointButter = &RequireNode("pointButter");
    butterWrapper = &RequireNode("butterWrapper");
    halfButter = Require<engine::Image>("halfButter");
    circleBG = &RequireNode("circleBG");
    spoonSkeleton = Require<engine::Image>("spoonSkeleton");
    bowlAnim = Require<engine::SkeletonGraphic>("bowlAnim");
    animationsBowl = bowlAnim->animationNames;
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
