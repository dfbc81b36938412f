/*
 * Binds the scooping step's forms, spoon and containers by node name into lists that share their
 * indexes: container i, its trigger, its spoon point and the spoon's ball picture i belong to one
 * flavour.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSix/IcecreamSixWindowView.h"

#include <stdexcept>

#include "MiniGames/Ui/MiniGames/Icecream/IcecreamElements.h"
#include "engine/animation/Animator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Icecream {

const std::vector<std::string>& IcecreamSixWindowView::FlavourNames() {
    // The order is the container number used throughout the step, so a change here must be matched
    // by the template's numbering.
    static const std::vector<std::string> names = {"Strawberry", "Chocolate", "Vanilla"};
    return names;
}

void IcecreamSixWindowView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

engine::Image* IcecreamSixWindowView::BallPlace(int cap, int i) const {
    // Both lookups are bounds-checked and throw std::out_of_range for a wrong form or place.
    return ballPlaces.at(size_t(cap)).at(size_t(i));
}

void IcecreamSixWindowView::BindElements() {
    engine::Node& root = GetNode();
    glass = ElementList(root, "glass", kForms);
    for (engine::Node* form : glass) {
        ballPlaces.push_back(ChildList<engine::Image>(*form, "ball", kContainers));
        // The result is not kept: the controller gives this trigger to the spoon helper by name.
        ChildElement(*form, "GlassBack");
    }
    spoon = Require<engine::Image>("spoon");
    spoonBalls = ChildList<engine::Image>(spoon->GetNode(), "ball", kContainers);
    for (engine::Node* n : ElementList(root, "containersSkeleton", kContainers)) {
        auto* skeleton = n->GetComponent<engine::SkeletonGraphic>();
        if (!skeleton) throw std::runtime_error("[IcecreamSixWindowView] " + n->Name() + " is no skeleton");
        // Entries 1 and 2 are played by index, so a shorter list is refused here rather than
        // failing in the middle of a scoop.
        if (skeleton->animationNames.size() < 3)
            throw std::runtime_error("[IcecreamSixWindowView] " + n->Name() + " needs three animations");
        containersSkeleton.push_back(skeleton);
        // The list's size before the push is the number of the current container, so the first one
        // looks for "Strawberry".
        containerZones.push_back(&ChildElement(*n, FlavourNames()[containerZones.size()]));
    }
    // The first container's names stand for all three.
    containersAnimations = containersSkeleton.front()->animationNames;
    pointsSpoon = ElementList(root, "pointsSpoon", kContainers);
    pointStartSpoon = &RequireNode("pointStartSpoon");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
