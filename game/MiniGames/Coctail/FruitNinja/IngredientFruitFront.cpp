/*
 * Looks up the parts of a whole fruit on its own node at each call, so the component holds no
 * state and a copy finds the parts of its own node.
 */
#include "MiniGames/Coctail/FruitNinja/IngredientFruitFront.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace MiniGames::Coctail {

IngredientFruitBase* IngredientFruitFront::BaseIngredient() const { return GetNode().GetComponent<IngredientFruitBase>(); }
engine::Image* IngredientFruitFront::SrFront() const { return GetNode().GetComponent<engine::Image>(); }
engine::Collider2D* IngredientFruitFront::ColFront() const { return GetNode().GetComponent<engine::Collider2D>(); }

// Without an IngredientFruitBase the answer is Qiwi, so a caller cannot tell a missing base from a
// real Qiwi.
IngredientFruit IngredientFruitFront::CommonId() const {
    auto* base = BaseIngredient();
    return base ? base->commonId : IngredientFruit::Qiwi;
}

std::unique_ptr<engine::Component> IngredientFruitFront::FromJson(const nlohmann::json&) {
    return std::make_unique<IngredientFruitFront>();
}

}  // namespace MiniGames::Coctail
