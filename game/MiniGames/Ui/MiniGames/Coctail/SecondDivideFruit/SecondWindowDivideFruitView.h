#pragma once
// The dish game for strawberry, orange and blueberry: each downward swipe cuts a piece of the
// fruit and lays it on the dish. Elements of the "SecondDivideFruit" template: fruits0..
// (IngredientFruitCount with its skeleton, inactive until chosen), btnTutorial,
// btnTutorialClose, windowTutorial.
#include <string>
#include <vector>

#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Coctail {
class IngredientFruitCount;
}

namespace MiniGames::Ui::MiniGames::Coctail {

class SecondWindowDivideFruitView : public Tessel::UiView {
public:
    std::string countFruit;
    int countAnim = 0;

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
