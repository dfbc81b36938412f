#pragma once
// A half of a cut fruit. It stops colliding 2 s after it appears, or at once when it hits
// anything that is not another half (tag "IngredientPiece"), so halves fall through the rest
// of the game. In templates: {"type": "IngredientPiece"}.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace MiniGames::Coctail {

class IngredientPiece : public engine::Component {
public:
    static constexpr const char* kTag = "IngredientPiece";
    static constexpr float kColliderSeconds = 2.0f;

    void OnActiveChanged(bool activeAndEnabled) override;
    void Update(float deltaTime) override;
    void OnDestroy() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<IngredientPiece>(); }
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);

private:
    void SwitchColliderOff();

    float _age = 0;
    bool _listening = false;
    int _listener = 0;
};

}  // namespace MiniGames::Coctail
