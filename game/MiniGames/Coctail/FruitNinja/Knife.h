#pragma once
// The slicing game's knife: follows the finger every frame, and a move faster than
// `cutThreshold` (world units per second) while the finger is down cuts the first whole fruit
// that the move's line crosses. Every cut is told to the handlers of `onIngredientCut` with
// the fruit, the move (world units, this frame) and the cut angle: the angle in degrees
// (0..180) between the fruit's up axis and the move, mirrored for moves to the left.
//
// A press starts a new trail (a copy of the "knifeTrail" child template); a release leaves
// the trail behind to fade out for 0.5 s. The frame the finger lands is never a cut: the
// pointer jumps there from wherever it was.
// In templates: {"type": "Knife", "cutThreshold": 1400} on a node with a kinematic body.
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace MiniGames::Coctail {

class IngredientFruitFront;

class Knife : public engine::Component {
public:
    using OnIngredientCut = std::function<void(IngredientFruitFront& ingredient, engine::Vec2 direction, float angle)>;

    // Shared by every knife, like the game's one blade: handlers by id.
    struct CutEvent {
        int Add(OnIngredientCut handler);
        void Remove(int id);
        bool Empty() const { return handlers.empty(); }
        void Raise(IngredientFruitFront& ingredient, engine::Vec2 direction, float angle);
        std::map<int, OnIngredientCut> handlers;
        int nextId = 1;
    };
    static CutEvent onIngredientCut;

    static constexpr float kTrailFadeSeconds = 0.5f;

    float cutThreshold = 1400;

    // The angle rule on its own: fruit up axis and the move, both world vectors.
    static float CutAngle(engine::Vec2 fruitUp, engine::Vec2 move);

    engine::Node* CurrentKnifeTrail() const;
    void Update(float deltaTime) override;
    // The next move starts a new stroke (after a pause, a finger elsewhere is no swipe).
    void ForgetStroke() { _oldPos.reset(); }
    std::unique_ptr<engine::Component> Clone() const override;
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);

private:
    void Cut(engine::Vec2 from, engine::Vec2 move);
    void StartTrail();
    void LeaveTrail();

    std::optional<engine::Vec2> _oldPos;
    std::weak_ptr<engine::Node> _currentKnifeTrail;
};

}  // namespace MiniGames::Coctail
