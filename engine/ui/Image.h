#pragma once
// A picture on the canvas: a sprite stretched over the node's rect, tinted by `color`.
// Without a sprite it is a solid rect of `color`.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod {
    Horizontal,  // grows from the left edge
    Vertical,    // grows from the bottom edge
    Radial360,   // sweeps clockwise from the bottom, around the centre
};

class Image : public Graphic {
public:
    std::string sprite;
    // Fit the sprite's own aspect inside the rect (centred) instead of stretching it.
    bool preserveAspect = false;
    // Part of the picture shown, 0..1, revealed by fillMethod.
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;

    // Sizes the rect to the sprite's intrinsic size (anchors collapse to anchorMin).
    // False when the sprite has no readable size; the rect is left alone.
    bool SetNativeSize();

    void Draw(RenderContext& context) const override;
    std::unique_ptr<Component> Clone() const override;

    // Template fields: sprite, color "#rrggbb(aa)", alpha, raycastTarget, preserveAspect,
    // fillAmount, fillMethod ("Horizontal", "Vertical", "Radial360"). Throws
    // std::runtime_error naming the bad field.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);
};

// Shared by the template factories: "#rrggbb(aa)" or throws naming the field.
Color ParseColorField(const nlohmann::json& fields, const char* name, Color fallback);

}  // namespace engine
