#pragma once
// The record on each ingredient button of the burger: the main ingredients of the frying step,
// and the layers and sauces of the assembly. Template component "IngredientBurgerView" with the
// fields "posY" (how far this layer sits above the one below it), "ingredient" (the picture),
// "name" (its name in analytics) and "idIng" (its identity; sauces are 20 and above).
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace MiniGames::Burger {

class IngredientBurgerView : public engine::Component {
public:
    static constexpr int kFirstSauceId = 20;

    float PosY() const { return posY; }
    const std::string& Ingredient() const { return ingredient; }
    void SetIngredient(std::string sprite) { ingredient = std::move(sprite); }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int IdIng() const { return idIng; }
    void SetIdIng(int value) { idIng = value; }
    bool IsSauce() const { return idIng >= kFirstSauceId; }

    std::unique_ptr<engine::Component> Clone() const override;
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);
    // Adds "IngredientBurgerView" to the component registry (idempotent).
    static void Register();

    float posY = 0;
    std::string ingredient;
    std::string name;
    int idIng = 0;
};

}  // namespace MiniGames::Burger
