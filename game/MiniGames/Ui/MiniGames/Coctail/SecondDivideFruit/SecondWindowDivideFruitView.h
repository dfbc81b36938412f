#pragma once
// The dish game for strawberry, orange and blueberry: each downward swipe cuts a piece of the
// fruit and lays it on the dish. Elements of the "SecondDivideFruit" template: fruits0..
// (IngredientFruitCount with its skeleton, inactive until chosen), btnTutorial,
// btnTutorialClose, windowTutorial.
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiView.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace MiniGames::Coctail {
class IngredientFruitCount;
}

namespace MiniGames::Ui::MiniGames::Coctail {

class SecondWindowDivideFruitView : public Tessel::UiView {
public:
    std::string countFruit;
    int countAnim = 0;

    const std::vector<::MiniGames::Coctail::IngredientFruitCount*>& Fruits() const { return fruits; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    void DestroyKnife();

protected:
    void BindElements() override;

private:
    std::vector<::MiniGames::Coctail::IngredientFruitCount*> fruits;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
