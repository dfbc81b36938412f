#pragma once
// The decoration: the chosen form with its three balls stands in the middle (it is brought
// over from the scooping step and set on `glassPoint`), the tray of decorations (decorations0,
// decorations1, … each with its DragIngredientIcecream) lies around it, and the next button
// hands the ice cream to the finish. Elements are found by node name in the "IcecreamSeven"
// template.
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Icecream {
class DragIngredientIcecream;
}

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamSevenWindowView : public Tessel::UiView {
public:
    // The four forms (by CountCap), set by the controller from the scooping step's view.
    const std::vector<engine::Node*>& Glass() const { return glass; }
    void SetGlass(std::vector<engine::Node*> forms) { glass = std::move(forms); }
    engine::Node* GlassPoint() const { return glassPoint; }
    engine::Node* DragSlot() const { return dragSlot; }
    const std::vector<::MiniGames::Icecream::DragIngredientIcecream*>& Decorations() const { return decorations; }
    engine::Button* BtnNext() const { return btnNext; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }

protected:
    void BindElements() override;

private:
    std::vector<engine::Node*> glass;
    engine::Node* glassPoint = nullptr;
    engine::Node* dragSlot = nullptr;
    std::vector<::MiniGames::Icecream::DragIngredientIcecream*> decorations;
    engine::Button* btnNext = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
