#pragma once
// The burger's assembly: the bottom bun on the table, a row of ingredient buttons (the first is
// the fried main ingredient) and a row of sauces, and the top bun waiting to close the burger.
// Elements are found by node name in the "BurgerSix" template.
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace MiniGames::Burger {
class IngredientBurgerView;
}

namespace MiniGames::Ui::MiniGames::Burger {

using ::MiniGames::Burger::IngredientBurgerView;

class SixBurgerView : public Tessel::UiView {
public:
    void SettingsScaleFactor();

    const std::vector<engine::Button*>& IngredientBtn() const { return ingredientBtn; }
    const std::vector<engine::Button*>& SouceBtn() const { return souceBtn; }
    // The records of the buttons, in the same order.
    const std::vector<IngredientBurgerView*>& IngredientRecords() const { return ingredientRecords; }
    const std::vector<IngredientBurgerView*>& SouceRecords() const { return souceRecords; }
    // The picture on the main-ingredient button (the first child image of ingredientBtn[0]).
    engine::Image* MainIcon() const { return mainIcon; }
    engine::Node* DownBun() const { return downBun; }
    engine::Image* UpBun() const { return upBun; }
    engine::Node* EmptyObj() const { return emptyObj; }
    const std::vector<std::string>& IngredientReady() const { return ingredientReady; }
    const std::vector<std::string>& IngredientPut() const { return ingredientPut; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* CloseTutorial() const { return btnCloseTutorial; }
    engine::Node* WindowTutorial() const { return windowTutorial; }

    float scaleFactor = 1;
    engine::Vec2 startPos;
    bool isAction = false;

protected:
    void BindElements() override;

private:
    std::vector<engine::Button*> ingredientBtn;
    std::vector<engine::Button*> souceBtn;
    std::vector<IngredientBurgerView*> ingredientRecords;
    std::vector<IngredientBurgerView*> souceRecords;
    engine::Image* mainIcon = nullptr;
    engine::Node* downBun = nullptr;
    engine::Image* upBun = nullptr;
    engine::Node* emptyObj = nullptr;
    std::vector<std::string> ingredientReady;
    std::vector<std::string> ingredientPut;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnCloseTutorial = nullptr;
    engine::Node* windowTutorial = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Burger
