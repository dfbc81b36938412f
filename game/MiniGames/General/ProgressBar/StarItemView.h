#pragma once
// One star of a progress display: shown once the value reaches the star's threshold.
// Template: component "StarItemView" with field "currentValue"; the child "image" carries
// the canvas group whose alpha shows or hides the star.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "Tessel/Abstracts/UiView.h"

namespace engine {
class CanvasGroup;
}

namespace MiniGames::General {

class StarItemView : public Tessel::UiView {
public:
    float currentValue = 0.0f;
    engine::CanvasGroup* image = nullptr;

    // Alpha 1 when value >= currentValue, otherwise 0.
    void CheckValue(float value);

    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);
    // Adds "StarItemView" to the component registry (idempotent).
    static void Register();
    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void BindElements() override;
};

}  // namespace MiniGames::General
