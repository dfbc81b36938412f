/*
 * Binds the decorating step's elements by node name and collects a tray of any length, adding the
 * drag component to items that lack it.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSeven/IcecreamSevenWindowView.h"

#include <stdexcept>

#include "MiniGames/Icecream/DragIngredientIcecream.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Icecream {

void IcecreamSevenWindowView::BindElements() {
    glassPoint = &RequireNode("glassPoint");
    dragSlot = &RequireNode("dragSlot");
    btnNext = Require<engine::Button>("btnNext");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
    // The container injects the items' services right after the view is built.
    for (int i = 0;; ++i) {
        // The numbering must start at 0 and have no gaps: with decorations0, decorations1 and
        // decorations3 the loop stops at 2 and the last item is left out.
        engine::Node* item = Element("decorations" + std::to_string(i));
        if (!item) break;
        auto* drag = item->GetComponent<::MiniGames::Icecream::DragIngredientIcecream>();
        if (!drag) drag = item->AddComponent<::MiniGames::Icecream::DragIngredientIcecream>();
        decorations.push_back(drag);
    }
    // A tray without decorations0 is treated as a broken template and stops the binding here.
    if (decorations.empty()) throw std::runtime_error("[IcecreamSevenWindowView] the tray has no decorations0");
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
