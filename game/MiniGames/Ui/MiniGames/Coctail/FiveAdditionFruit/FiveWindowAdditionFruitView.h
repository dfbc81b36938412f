#pragma once
// The decorations: the drink is poured into the chosen cup (capsSkeleton: entry 0 the pour,
// 1 the filled cup), then the tray's decorations (items0.., each getting its
// DragIngredientCoctail here) go onto the cup. `block` keeps touches off the tray until the
// pour has played. Elements of the "FiveAdditionFruit" template, with the cup's trigger
// "Cap", dragSlot, btnFinish, btnTutorial, btnTutorialClose and windowTutorial.
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Coctail {
class DragIngredientCoctail;
}

namespace MiniGames::Ui::MiniGames::Coctail {

class FiveWindowAdditionFruitView : public Tessel::UiView {
public:
    engine::SkeletonGraphic* CapsSkeleton() const { return capsSkeleton; }
    engine::Button* BtnFinish() const { return btnFinish; }
    const CocktailHintElements& Hint() const { return hint; }
    engine::Node* Block() const { return block; }
    const std::vector<::MiniGames::Coctail::DragIngredientCoctail*>& Items() const { return items; }

protected:
    void BindElements() override;

private:
    engine::SkeletonGraphic* capsSkeleton = nullptr;
    engine::Button* btnFinish = nullptr;
    engine::Node* block = nullptr;
    std::vector<::MiniGames::Coctail::DragIngredientCoctail*> items;
    CocktailHintElements hint;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
