/*
 * Shows or hides one star by comparing a progress value with its own threshold. Instances come
 * from template JSON through the registry or from Clone, and look up their image when bound or at
 * the first check.
 */
#include "MiniGames/General/ProgressBar/StarItemView.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace MiniGames::General {

void StarItemView::BindElements() {
    if (!image) image = Find<engine::CanvasGroup>("image");
}

void StarItemView::CheckValue(float value) {
    if (!image) BindElements();  // a clone gets its children after its components
    if (!image) return;
    image->alpha = value >= currentValue ? 1.0f : 0.0f;
}

std::unique_ptr<engine::Component> StarItemView::FromJson(const nlohmann::json& fields) {
    auto view = std::make_unique<StarItemView>();
    // Without the field the threshold stays 0, so the star shows for a value of 0 or more.
    if (fields.contains("currentValue")) {
        if (!fields["currentValue"].is_number())
            throw std::runtime_error("StarItemView: \"currentValue\" must be a number");
        view->currentValue = fields["currentValue"].get<float>();
    }
    return view;
}

void StarItemView::Register() { engine::ComponentRegistry::Register("StarItemView", FromJson); }

std::unique_ptr<engine::Component> StarItemView::Clone() const {
    auto view = std::make_unique<StarItemView>();
    // The image pointer is left null: it belongs to the original's child, and the copy must find
    // its own.
    view->currentValue = currentValue;
    return view;
}

}  // namespace MiniGames::General
