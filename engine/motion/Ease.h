#pragma once
// Easing curves: map linear progress 0..1 to eased progress. Every curve starts exactly at 0
// and ends exactly at 1; the back curves leave that range in between (overshoot).
#include <string_view>

namespace engine {

// The back curves' usual overshoot (about 10% past the target).
inline constexpr float kDefaultOvershoot = 1.70158f;

class Ease {
public:
    enum Curve : unsigned char {
        Linear,
        InSine, OutSine, InOutSine,
        InQuad, OutQuad, InOutQuad,
        InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart,
        InExpo, OutExpo, InOutExpo,
        InBack, OutBack, InOutBack,
        // What a tween uses unless told otherwise.
        Default = OutQuad,
    };

    constexpr Ease(Curve curve = Default) : curve_(curve) {}
    constexpr operator Curve() const { return curve_; }

    // t is clamped to 0..1. overshoot only affects the back curves.
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
    // "InOutCubic" → Ease::InOutCubic; false for an unknown name.
    static bool FromName(std::string_view name, Ease& out);
    static const char* Name(Ease ease);

private:
    Curve curve_;
};

}  // namespace engine
