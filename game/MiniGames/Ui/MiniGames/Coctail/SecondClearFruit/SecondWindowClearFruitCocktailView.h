#pragma once
// The preparation window: the fruit that needs it is peeled (qiwi, banana, orange), cut open
// and pitted (peach) or cut (watermelon) by downward swipes. Elements of the
// "SecondClearFruitCocktail" template: fruits0.. (IngredientFruitCount with its skeleton,
// inactive until chosen), btnTutorial, btnTutorialClose, windowTutorial and its animator.
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiView.h"

namespace engine {
class Animator;
class Button;
class Node;
}  // namespace engine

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
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    engine::Animator* Animator() const { return animator; }
    void DestroyKnife();

protected:
    void BindElements() override;

private:
    std::vector<::MiniGames::Coctail::IngredientFruitCount*> fruits;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
