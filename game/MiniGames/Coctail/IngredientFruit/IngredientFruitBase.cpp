/*
 * Reads, copies and registers the component that ties a node to a fruit. The reading of the id is
 * shared with IngredientFruitCount, which passes its own type name for the error texts.
 */
#include "MiniGames/Coctail/IngredientFruit/IngredientFruitBase.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "engine/scene/ComponentRegistry.h"

namespace MiniGames::Coctail {

void IngredientFruitBase::ReadCommonId(const nlohmann::json& fields, const char* type) {
    if (!fields.contains("commonId")) throw std::runtime_error(std::string(type) + ": \"commonId\" is required");
    const auto& id = fields["commonId"];
    // A value that is not a string ends in the same error as an unknown name: the number 3 is
    // refused although Pear has that value.
    auto fruit = id.is_string() ? IngredientFruitFromName(id.get<std::string>()) : std::nullopt;
    if (!fruit) throw std::runtime_error(std::string(type) + ": \"commonId\" must name a fruit (\"Qiwi\" … \"Blueberry\")");
    commonId = *fruit;
}

// Makes a plain IngredientFruitBase, so a derived type with more fields needs its own override.
std::unique_ptr<engine::Component> IngredientFruitBase::Clone() const {
    auto copy = std::make_unique<IngredientFruitBase>();
    copy->commonId = commonId;
    return copy;
}

std::unique_ptr<engine::Component> IngredientFruitBase::FromJson(const nlohmann::json& fields) {
    auto base = std::make_unique<IngredientFruitBase>();
    base->ReadCommonId(fields, "IngredientFruitBase");
    return base;
}

void IngredientFruitBase::Register() {
    engine::ComponentRegistry::Register("IngredientFruitBase", IngredientFruitBase::FromJson);
    engine::ComponentRegistry::Register("IngredientFruitCount", IngredientFruitCount::FromJson);
}

}  // namespace MiniGames::Coctail
