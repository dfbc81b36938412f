/*
 * Binds the cup, the finish button, the hint and the block, and makes each node of the tray a
 * draggable decoration.
 */
#include "MiniGames/Ui/MiniGames/Coctail/FiveAdditionFruit/FiveWindowAdditionFruitView.h"

#include "MiniGames/Coctail/DragIngredientCoctail.h"
#include "Tessel/ViewElements.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

void FiveWindowAdditionFruitView::BindElements() {
    capsSkeleton = Require<engine::SkeletonGraphic>("capsSkeleton");
    // A presence check only; the returned node is not kept.
    RequireNode(::MiniGames::Coctail::DragIngredientCoctail::kCap);
    btnFinish = Require<engine::Button>("btnFinish");
    hint = CocktailHintElements::Of(GetNode());
    block = &RequireNode("block");
    engine::Node* dragSlot = &RequireNode("dragSlot");
    // The container injects the items' services right after the view is built.
    for (engine::Node* node : Tessel::RequireNodes(GetNode(), "items")) {
        auto* item = node->GetComponent<::MiniGames::Coctail::DragIngredientCoctail>();
        // A component already on the node is reused, so no item gets two.
        if (!item) item = node->AddComponent<::MiniGames::Coctail::DragIngredientCoctail>();
        // All items share one drag slot and one cup skeleton, so both must be found before this
        // loop.
        item->Setup(dragSlot, capsSkeleton);
        items.push_back(item);
    }
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
