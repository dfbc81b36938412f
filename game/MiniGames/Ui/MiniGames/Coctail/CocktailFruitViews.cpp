/*
 * Finds the fruits of a cocktail window, picks the one in work and clears away a leftover knife.
 * Fruits gathers the list that Current later searches by name, while DestroyKnife works on the
 * whole scene and needs neither.
 */
#include "MiniGames/Ui/MiniGames/Coctail/CocktailFruitViews.h"

#include <functional>
#include <stdexcept>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "Tessel/ViewElements.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using ::MiniGames::Coctail::IngredientFruitCount;
using ::MiniGames::Coctail::IngredientFruitName;

std::vector<IngredientFruitCount*> CocktailFruitViews::Fruits(const engine::Node& root, const std::string& field) {
    std::vector<IngredientFruitCount*> out;
    for (engine::Node* node : Tessel::RequireNodes(root, field)) {
        auto* fruit = node->GetComponent<IngredientFruitCount>();
        if (!fruit) throw std::runtime_error("[CocktailFruitViews] " + node->Name() + " has no IngredientFruitCount");
        out.push_back(fruit);
    }
    return out;
}

// Compares names, not positions, so the order of `fruits` matters only if two share a name: the
// first wins. Callers must be ready for null.
IngredientFruitCount* CocktailFruitViews::Current(
    const std::vector<IngredientFruitCount*>& fruits, const ::MiniGames::Service::ISelectFruitService& selectFruitService,
    const ::MiniGames::Service::ISelectMiniGamesCocktailService& selectMiniGamesCocktailService) {
    const std::string& name = selectMiniGamesCocktailService.IsFirstGameComplete().Value()
                                  ? selectFruitService.FruitSecond().Value()
                                  : selectFruitService.FruitFirst().Value();
    for (IngredientFruitCount* fruit : fruits)
        if (IngredientFruitName(fruit->commonId) == name) return fruit;
    return nullptr;
}

void CocktailFruitViews::DestroyKnife() {
    engine::Node* root = engine::SceneManager::SceneRoot();
    if (!root) return;
    // Depth first, a node before its children. A destroyed knife still in the tree is passed over,
    // so it cannot hide a live one further on.
    std::function<engine::Node*(engine::Node&)> find = [&](engine::Node& n) -> engine::Node* {
        if (n.Tag() == "Knife" && !n.IsDestroyed()) return &n;
        for (auto& child : n.Children())
            if (engine::Node* hit = find(*child)) return hit;
        return nullptr;
    };
    if (engine::Node* knife = find(*root)) knife->Destroy();
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
