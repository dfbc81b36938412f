/*
 * Looks up the decorating step's elements and prepares each plate to drop its pieces on the
 * cupcakes. The cupcakes come first, because their holders are handed to every plate. A template
 * that lacks a cupcake, trigger or holder throws at once.
 */
#include "MiniGames/Ui/MiniGames/Cake/FiveCake/FiveCakeWindowView.h"

#include <stdexcept>

#include "MiniGames/Cake/DragIngredientCake.h"
#include "MiniGames/Systems/ICakePutSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Cake {

void FiveCakeWindowView::BindElements() {
    cakesAnim = RequireList<engine::SkeletonGraphic>("cakesAnim");
    if (cakesAnim.size() != size_t(Systems::ICakePutSystem::kCupcakes))
        throw std::runtime_error("[FiveCakeWindowView] needs four cupcakes");
    // The trigger names are shared with the drag code and the creaming step, so a name changed in
    // the template alone no longer matches.
    const auto& names = ::MiniGames::Cake::DragIngredientCake::CupcakeNames();
    for (size_t k = 0; k < cakesAnim.size(); ++k) {
        engine::Node& cupcake = cakesAnim[k]->GetNode();
        // The trigger is looked for by position in the list: the first cupcake must own the first
        // name. Cupcakes listed in another order therefore throw here.
        engine::Node* zone = cupcake.FindChild(names[k]);
        if (!zone || !zone->GetComponent<engine::Collider2D>())
            throw std::runtime_error("[FiveCakeWindowView] " + cupcake.Name() + " has no trigger " + names[k]);
        engine::Node* holder = cupcake.FindChild("cakeSlot");
        if (!holder) throw std::runtime_error("[FiveCakeWindowView] " + cupcake.Name() + " has no cakeSlot");
        // Added in cupcake order, so cakeSlots[k] belongs to cakesAnim[k].
        cakeSlots.push_back(holder);
    }
    btnNext = Require<engine::Button>("btnNext");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
    engine::Node* dragSlot = &RequireNode("dragSlot");
    // The container injects the plates' services right after the view is built.
    std::vector<engine::Node*> plates = RequireNodes("decorations");
    // All names are collected before the first Setup call, since each plate is given the full
    // list, its own name included.
    std::vector<std::string> plateNames;
    for (engine::Node* plate : plates) plateNames.push_back(plate->Name());
    for (engine::Node* plate : plates) {
        auto* source = plate->GetComponent<::MiniGames::Cake::DragIngredientCake>();
        // A plate that already carries the component in the template keeps it; otherwise one is
        // added, so both kinds of template work.
        if (!source) source = plate->AddComponent<::MiniGames::Cake::DragIngredientCake>();
        source->Setup(dragSlot, cakeSlots, plateNames);
        decorations.push_back(source);
    }
}

}  // namespace MiniGames::Ui::MiniGames::Cake
