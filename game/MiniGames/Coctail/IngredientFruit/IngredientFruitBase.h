#pragma once
// Which fruit a picture shows. In templates: {"type": "IngredientFruitBase", "commonId": "Pear"}.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruit.h"
#include "engine/scene/Component.h"

namespace MiniGames::Coctail {

class IngredientFruitBase : public engine::Component {
public:
    IngredientFruit commonId = IngredientFruit::Qiwi;

    std::unique_ptr<engine::Component> Clone() const override;
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);
    // Registers IngredientFruitBase and IngredientFruitCount with the template reader.
    static void Register();

protected:
    // Reads "commonId" (a member name); throws naming the component on a bad value.
    void ReadCommonId(const nlohmann::json& fields, const char* type);
};

}  // namespace MiniGames::Coctail
