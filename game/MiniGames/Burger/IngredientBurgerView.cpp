/*
 * Gives a burger ingredient's data what a template component needs: reading from JSON, copying and
 * registration under a type name. FromJson is strict, so a misspelt field is an error instead of a
 * silent default.
 */
#include "MiniGames/Burger/IngredientBurgerView.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"

namespace MiniGames::Burger {

std::unique_ptr<engine::Component> IngredientBurgerView::Clone() const {
    // Copied field by field, so a field added to the class has to be added here as well as in
    // FromJson.
    auto copy = std::make_unique<IngredientBurgerView>();
    copy->posY = posY;
    copy->ingredient = ingredient;
    copy->name = name;
    copy->idIng = idIng;
    return copy;
}

std::unique_ptr<engine::Component> IngredientBurgerView::FromJson(const nlohmann::json& fields) {
    auto view = std::make_unique<IngredientBurgerView>();
    for (auto& [key, value] : fields.items()) {
        if (key == "type" || key == "enabled") continue;
        // Key and type are tested together, so a known field of the wrong type also ends in the
        // error: an "idIng" of 3.5 is refused.
        if (key == "posY" && value.is_number()) view->posY = value.get<float>();
        else if (key == "ingredient" && value.is_string()) view->ingredient = value.get<std::string>();
        else if (key == "name" && value.is_string()) view->name = value.get<std::string>();
        else if (key == "idIng" && value.is_number_integer()) view->idIng = value.get<int>();
        else throw std::runtime_error("IngredientBurgerView: bad field \"" + key + "\"");
    }
    if (view->name.empty()) throw std::runtime_error("IngredientBurgerView: \"name\" is required");
    return view;
}

void IngredientBurgerView::Register() { engine::ComponentRegistry::Register("IngredientBurgerView", FromJson); }

}  // namespace MiniGames::Burger
