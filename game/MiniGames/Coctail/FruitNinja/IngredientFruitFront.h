#pragma once
// A whole fruit as it flies in the slicing game: its picture (`srFront`), its collider
// (`colFront`, what the knife's ray hits) and which fruit it is (the IngredientFruitBase on the
// same node). In templates: {"type": "IngredientFruitFront"} beside an Image, a collider and an
// IngredientFruitBase.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitBase.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace MiniGames::Coctail {

class IngredientFruitFront : public engine::Component {
public:
    IngredientFruitBase* BaseIngredient() const;
    engine::Image* SrFront() const;
    engine::Collider2D* ColFront() const;
    IngredientFruit CommonId() const;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<IngredientFruitFront>(); }
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);
};

}  // namespace MiniGames::Coctail
