#pragma once
// A text laid out inside the node's rect. The drawn colour is style.color × color, so colour
// tweens on the Graphic work like on images. Does not catch the pointer by default.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/RenderContext.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    TextStyle style;

    void Draw(RenderContext& context) const override;
    std::unique_ptr<Component> Clone() const override;

    // Template fields: text, font, size, color, alpha, align ("left", "center", "right"),
    // wrap, outlineColor, outlineWidth, raycastTarget. Throws std::runtime_error naming the
    // bad field.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);
};

}  // namespace engine
