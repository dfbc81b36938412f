#pragma once
// Throws whole fruits up from below the screen at random intervals. Each throw copies the
// front of a randomly drawn fruit of `ingredients` under the spawner node, gives it a dynamic
// body and an upward push within 20 degrees of vertical, and removes it 5 s later.
//
// Positions are world (canvas) units: launch points lie between the world x of the nodes
// `spawnLeftLimit` and `spawnRightLimit` (children of the spawner), at `spawnHeight` below the
// spawner. Speeds are drawn from [10, 12] and multiplied by `speedScale`.
// In templates: {"type": "IngredientSpawner", "minDelay": 0.5, "maxDelay": 1.2, ...}.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace MiniGames::Coctail {

class IngredientFruitNinja;

class IngredientSpawner : public engine::Component {
public:
    static constexpr float kLifeSeconds = 5.0f;

    float spawnHeight = -4;
    float minDelay = 0.6f;
    float maxDelay = 1.2f;
    float speedScale = 175;     // canvas units per second for one unit of launch speed
    float gravityScale = 1.6f;  // of the world's gravity, so a throw peaks inside the screen
    std::vector<IngredientFruitNinja*> ingredients;

    engine::Node* SpawnLeftLimit() const;
    engine::Node* SpawnRightLimit() const;
    bool IsSpawning() const { return _spawning; }

    void AddIngredient(IngredientFruitNinja* ingredient) { ingredients.push_back(ingredient); }
    void RemoveIngredient(IngredientFruitNinja* ingredient);
    void ClearSpawner() { ingredients = {}; }
    void StartSpawning();
    void StopSpawning() { _spawning = false; }

    // One throw now (the routine's body between two waits); the thrown fruit, or null.
    engine::Node* SpawnOne();

    void OnDestroy() override { _wait.Dispose(); }
    std::unique_ptr<engine::Component> Clone() const override;
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);

private:
    void SpawnIngredients();

    bool _spawning = false;
    engine::Subscription _wait;
};

}  // namespace MiniGames::Coctail
