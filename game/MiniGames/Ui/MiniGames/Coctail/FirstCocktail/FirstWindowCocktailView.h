#pragma once
// The cocktail's first step at the beach bar: eight fruits beside the blender; the child drags
// two of them into the jug. Elements of the "FirstCocktail" template: fruits0..7 (pictures
// with an IngredientFruitCount and a trigger collider), point1 and point2 (where the first and
// the second fruit settle in the jug), the jug's trigger "Jug", btnTutorial, btnTutorialClose,
// windowTutorial.
//
// Each fruit keeps its own drag state: whether it is over the jug and where its drag began.
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"

namespace MiniGames::Coctail {
class IngredientFruitCount;
}

namespace MiniGames::Ui::MiniGames::Coctail {

class FirstWindowCocktailView : public Tessel::UiView {
public:
    static constexpr const char* kJug = "Jug";

    struct FruitState {
        bool isAction = false;  // this fruit is over the jug
        engine::Vec2 startPos;  // world position where its drag began
        bool placed = false;
    };

    bool isEmptyFirst = false;
    bool isEmptySecond = false;
    float scaleFactor = 1;
    std::vector<FruitState> states;

    void SettingsScaleFactor();
    const std::vector<::MiniGames::Coctail::IngredientFruitCount*>& Fruits() const { return fruits; }
    engine::Node* Point1() const { return point1; }
    engine::Node* Point2() const { return point2; }
    const CocktailHintElements& Hint() const { return hint; }

protected:
    void BindElements() override;

private:
    std::vector<::MiniGames::Coctail::IngredientFruitCount*> fruits;
    engine::Node* point1 = nullptr;
    engine::Node* point2 = nullptr;
    CocktailHintElements hint;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
