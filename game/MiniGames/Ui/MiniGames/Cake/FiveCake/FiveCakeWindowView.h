#pragma once
// The decorating step: the four creamed cupcakes (each with a trigger child named "First" to
// "Fourth" and a holder `cakeSlot` for what is put on it), the plates of decorations around
// them (each with its DragIngredientCake) and the next button. Elements are found by node name
// in the "FiveCake" template.
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiView.h"

namespace engine {
class Button;
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Cake {
class DragIngredientCake;
}

namespace MiniGames::Ui::MiniGames::Cake {

class FiveCakeWindowView : public Tessel::UiView {
public:
    const std::vector<engine::SkeletonGraphic*>& CakesAnim() const { return cakesAnim; }
    // The decoration holder on each cupcake, cupcake 1 first.
    const std::vector<engine::Node*>& CakeSlots() const { return cakeSlots; }
    const std::vector<::MiniGames::Cake::DragIngredientCake*>& Decorations() const { return decorations; }
    engine::Button* BtnNext() const { return btnNext; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }

protected:
    void BindElements() override;

private:
    std::vector<engine::SkeletonGraphic*> cakesAnim;
    std::vector<engine::Node*> cakeSlots;
    std::vector<::MiniGames::Cake::DragIngredientCake*> decorations;
    engine::Button* btnNext = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
