#pragma once
// A hot dog topping's toggle. Template component "IngredientHotdogView" on a node with a Toggle
// and an Image, with the fields "name" (the topping's name in analytics) and "pictures" (the
// names of the topping's pictures on the hot dog, found below the step's view by Setup).
// Switched on, the toggle turns green and the pictures show; off, it turns purple and they hide.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "MiniGames/General/Toppings/ToppingToggle.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
class Toggle;
}  // namespace engine

namespace MiniGames::Hotdog {

class IngredientHotdogView : public engine::Component, public engine::di::IPostInject {
public:
    static constexpr engine::Color kOn{0.38039216f, 0.8862745f, 0.05490196f, 1};
    static constexpr engine::Color kOff{0.7372549f, 0.22352941f, 1, 1};

    // Finds the pictures below `viewRoot`; a missing one is a broken template.
    void Setup(const engine::Node& viewRoot);
    void PostInject(engine::di::Container& container) override;
    void OnDestroy() override { Dispose(); }
    void Dispose() { _disposable.Clear(); }

    engine::Toggle* Ingredient() const { return ingredient; }
    const std::vector<engine::Node*>& IngredientObj() const { return ingredientObj; }
    const std::string& NameIngredient() const { return nameIngredient; }
    General::ToppingToggle* Topping() const { return _topping.get(); }

    std::unique_ptr<engine::Component> Clone() const override;
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);
    static void Register();

private:
    engine::Toggle* ingredient = nullptr;
    std::vector<engine::Node*> ingredientObj;
    std::string nameIngredient;
    std::vector<std::string> pictureNames;
    std::unique_ptr<General::ToppingToggle> _topping;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Hotdog
