#include "MiniGames/Ui/MiniGames/Cake/CakeFirst/FirstCakeWindowView.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Cake {

namespace {

// field0, field1, … up to the first missing index; an empty list is a broken template.
std::vector<engine::Node*> Nodes(const engine::Node& root, const std::string& field) {
    std::vector<engine::Node*> out;
    for (int i = 0;; ++i) {
        auto* n = root.FindDescendant(field + std::to_string(i));
        if (!n) break;
        out.push_back(n);
    }
    if (out.empty()) throw std::runtime_error("[FirstCakeWindowView] " + root.Name() + " has no element '" + field + "0'");
    return out;
}

}  // namespace

FirstCakeWindowView::FirstCakeWindowView() = default;

void FirstCakeWindowView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void FirstCakeWindowView::BindElements() {
    const engine::Node& root = GetNode();
    saltAnim = Require<engine::SkeletonGraphic>("saltAnim");
    animationsSalt = saltAnim->animationNames;
    maskSalt = Nodes(root, "maskSalt");
    sugar = Require<engine::Image>("sugar");
    sugarParticle = Require<engine::ParticleEmitter>("sugarParticle");
    milkAnim = Require<engine::SkeletonGraphic>("milkAnim");
    milkAnimations = milkAnim->animationNames;
    maskMilk = Nodes(root, "maskMilk");
    milkPoint = &RequireNode("milkPoint");
    for (engine::Node* egg : Nodes(root, "eggsAnim")) {
        auto* skeleton = egg->GetComponent<engine::SkeletonGraphic>();
        if (!skeleton) throw std::runtime_error("[FirstCakeWindowView] " + egg->Name() + " is no skeleton");
        eggsAnim.push_back(skeleton);
    }
    eggsAnimations = eggsAnim.front()->animationNames;
    maskEggs = Nodes(root, "maskEggs");
    eggsPoint = &RequireNode("eggsPoint");
    butter = Require<engine::Image>("butter");
    maskButter = Nodes(root, "maskButter");
    pointButter = &RequireNode("pointButter");
    butterWrapper = &RequireNode("butterWrapper");
    halfButter = Require<engine::Image>("halfButter");
    spoonAnim = Require<engine::SkeletonGraphic>("spoonAnim");
    animationsSpoon = spoonAnim->animationNames;
    maskSpoonOrFlour = Nodes(root, "maskSpoonOrFlour");
    pointSpoon = &RequireNode("pointSpoon");
    circleBG = &RequireNode("circleBG");
    bowlAnim = Require<engine::SkeletonGraphic>("bowlAnim");
    animationsBowl = bowlAnim->animationNames;
    spoonSkeleton = Require<engine::Image>("spoonSkeleton");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnCloseTutorial = Require<engine::Button>("btnCloseTutorial");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
}

}  // namespace MiniGames::Ui::MiniGames::Cake
