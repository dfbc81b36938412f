#pragma once
// The preparation window: the fruit that needs it is peeled (qiwi, banana, orange), cut open
// and pitted (peach) or cut (watermelon) by downward swipes. Elements of the
// "SecondClearFruitCocktail" template: fruits0.. (IngredientFruitCount with its skeleton,
// inactive until chosen), btnTutorial, btnTutorialClose, windowTutorial and its animator.
#include <string>
#include <vector>

#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Coctail {
class IngredientFruitCount;
}

namespace MiniGames::Ui::MiniGames::Coctail {

class SecondWindowClearFruitCocktailView : public Tessel::UiView {
public:
    std::string nameFruit;
    int countAnim = 0;
    int countTutorial = 0;

    const std::vector<::MiniGames::Coctail::IngredientFruitCount*>& Fruits() const { return fruits; }
    const CocktailHintElements& Hint() const { return hint; }
    void DestroyKnife();

protected:
    void BindElements() override;

private:
    std::vector<::MiniGames::Coctail::IngredientFruitCount*> fruits;
    CocktailHintElements hint;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
