/*
 * Turns a template entry into a working topping switch in three stages. FromJson reads and checks
 * the fields, Setup resolves them to the node's toggle and the pictures in the step's view, and
 * PostInject builds the ToppingToggle from those pointers and subscribes it. Setup must therefore
 * run before PostInject, and the subscriptions last until Dispose.
 */
#include "MiniGames/Hotdog/IngredientHotdogView.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace MiniGames::Hotdog {

void IngredientHotdogView::Setup(const engine::Node& viewRoot) {
    engine::Node& node = GetNode();
    ingredient = node.GetComponent<engine::Toggle>();
    if (!ingredient || !node.GetComponent<engine::Image>())
        throw std::runtime_error("[IngredientHotdogView] " + node.Name() + " needs a toggle and an image");
    // Emptied first so that a repeated Setup does not list the pictures twice.
    ingredientObj.clear();
    for (auto& name : pictureNames) {
        engine::Node* picture = viewRoot.FindDescendant(name);
        if (!picture) throw std::runtime_error("[IngredientHotdogView] " + node.Name() + ": no picture '" + name + "'");
        ingredientObj.push_back(picture);
    }
}

// A null toggle shows that Setup has not run, so the order is checked here before the pointers are
// used.
void IngredientHotdogView::PostInject(engine::di::Container& container) {
    if (!ingredient) throw std::runtime_error("[IngredientHotdogView] " + GetNode().Name() + " was not set up");
    _topping = std::make_unique<General::ToppingToggle>(
        General::ToppingToggleConfig{.toggle = ingredient,
                                     .image = GetNode().GetComponent<engine::Image>(),
                                     .pictures = ingredientObj,
                                     .on = kOn,
                                     .off = kOff},
        container.Resolve<Tools::Sounds::ISoundService>());
    _disposable += _topping->Wire();
}

// Copies the template fields only. The toggle, pictures and wiring belong to one node, so the copy
// needs its own Setup and PostInject.
std::unique_ptr<engine::Component> IngredientHotdogView::Clone() const {
    auto copy = std::make_unique<IngredientHotdogView>();
    copy->nameIngredient = nameIngredient;
    copy->pictureNames = pictureNames;
    return copy;
}

// A field of the wrong type is refused like an unknown one: "name": 5 fails the string test,
// reaches the last branch and throws. "pictures" may be left out, which gives an empty list.
std::unique_ptr<engine::Component> IngredientHotdogView::FromJson(const nlohmann::json& fields) {
    auto view = std::make_unique<IngredientHotdogView>();
    for (auto& [key, value] : fields.items()) {
        if (key == "type" || key == "enabled") continue;
        if (key == "name" && value.is_string()) {
            view->nameIngredient = value.get<std::string>();
        } else if (key == "pictures" && value.is_array()) {
            for (auto& p : value) {
                if (!p.is_string()) throw std::runtime_error("IngredientHotdogView: \"pictures\" must name nodes");
                view->pictureNames.push_back(p.get<std::string>());
            }
        } else {
            throw std::runtime_error("IngredientHotdogView: bad field \"" + key + "\"");
        }
    }
    if (view->nameIngredient.empty()) throw std::runtime_error("IngredientHotdogView: \"name\" is required");
    return view;
}

void IngredientHotdogView::Register() { engine::ComponentRegistry::Register("IngredientHotdogView", FromJson); }

}  // namespace MiniGames::Hotdog
