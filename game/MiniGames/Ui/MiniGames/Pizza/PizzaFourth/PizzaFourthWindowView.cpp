/*
 * Finds the toppings step's elements by node name and makes every tray node draggable, handing
 * each the same drag slot and pizza slot.
 */
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFourth/PizzaFourthWindowView.h"

#include "MiniGames/Pizza/DragIngradientsView.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace MiniGames::Ui::MiniGames::Pizza {

void PizzaFourthWindowView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void PizzaFourthWindowView::BindElements() {
    pizza = &RequireNode("pizza");
    bakerBtn = Require<engine::Button>("bakerBtn");
    souceAnim = Require<engine::SkeletonGraphic>("souceAnim");
    cheeseNotReady = Require<engine::CanvasGroup>("cheeseNotReady");
    cheeseReady = Require<engine::CanvasGroup>("cheeseReady");
    pizzaSlot = &RequireNode("pizzaSlot");
    btnNext = Require<engine::Button>("btnNext");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
    // Kept local because only the tray items need it, and they receive it through Setup.
    engine::Node* dragSlot = &RequireNode("dragSlot");
    // The container injects the items' services right after the view is built.
    for (engine::Node* item : RequireNodes("ingredients")) {
        // An item that already carries the component keeps it; adding one regardless would leave
        // two on the same node.
        auto* drag = item->GetComponent<::MiniGames::Pizza::DragIngradientsView>();
        if (!drag) drag = item->AddComponent<::MiniGames::Pizza::DragIngradientsView>();
        drag->Setup(dragSlot, pizzaSlot);
        // Entries are appended without clearing the list, so it matches the tray only if binding
        // runs once per view.
        ingredients.push_back(drag);
    }
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
