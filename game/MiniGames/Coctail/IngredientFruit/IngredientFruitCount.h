#pragma once
// A fruit that is prepared by swipes: each swipe plays two entries of the fruit's skeleton
// animation list, starting at `countAnimations`, until the entry `listAnimations` has played.
// The skeleton sits on the same node (its `animations` list is the one addressed here).
// In templates:
//   {"type": "IngredientFruitCount", "commonId": "Banana", "countAnimations": 0,
//    "listAnimations": 3, "nameFruitAnalytic": "banana"}
// Fits(): the range is whole pairs inside the skeleton's list (the content test checks every fruit).
#include <string>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitBase.h"

namespace engine {
class SkeletonGraphic;
}

namespace MiniGames::Coctail {

class IngredientFruitCount : public IngredientFruitBase {
public:
    int countAnimations = 0;
    int listAnimations = 1;
    std::string nameFruitAnalytic;

    // The fruit's skeleton on the same node (its animation list), or null.
    engine::SkeletonGraphic* Animations() const;
    bool Fits() const;
    // How many swipes the fruit takes from `countAnimations` to `listAnimations`.
    int Swipes() const { return (listAnimations - countAnimations + 1) / 2; }

    std::unique_ptr<engine::Component> Clone() const override;
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);
};

}  // namespace MiniGames::Coctail
