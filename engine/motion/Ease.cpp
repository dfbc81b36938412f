/*
 * Turns linear progress into eased progress with a closed formula per curve, and converts curves
 * to and from text names. Evaluate settles both ends before it picks a formula, so the formulas
 * see only values strictly between 0 and 1. The two name lookups scan one constant table and keep
 * no state.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <iterator>

#include "engine/core/Math.h"

namespace engine {
namespace {

struct Named {
    const char* name;
    Ease::Curve curve;
};
// A curve left out of this table would still evaluate, but FromName would reject it and Name would
// report "Linear".
constexpr Named kNames[] = {
    {"Linear", Ease::Linear},       {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine}, {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},     {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart}, {"InExpo", Ease::InExpo},       {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo}, {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
};

}  // namespace

// The first test is negated so that a NaN t also gives 0 instead of reaching a formula.
float Ease::Evaluate(Ease ease, float t, float s) {
    // Exact end points whatever the curve, so a finished tween lands exactly on its target.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Linear: return t;
        case InSine: return 1 - std::cos(t * kPi * 0.5f);
        case OutSine: return std::sin(t * kPi * 0.5f);
        case InOutSine: return -(std::cos(kPi * t) - 1) * 0.5f;
        case InQuad: return t * t;
        case OutQuad: return t * (2 - t);
        case InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case InCubic: return t * t * t;
        case OutCubic: { float u = 1 - t; return 1 - u * u * u; }
        case InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case InQuart: return t * t * t * t;
        case OutQuart: { float u = 1 - t; return 1 - u * u * u * u; }
        case InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = 1 - t;
            return 1 - 8 * u * u * u * u;
        }
        // Just above t = 0 this is about 2^-10, or 0.001, so the exact start comes from the early
        // return.
        case InExpo: return std::pow(2.0f, 10 * t - 10);
        case OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) * 0.5f : (2 - std::pow(2.0f, -20 * t + 10)) * 0.5f;
        case InBack: return t * t * ((s + 1) * t - s);
        // u runs from -1 to 0. With s = 1.70158, t = 0.5 gives 0.25 * 0.35079 + 1, about 1.088,
        // already past the target.
        case OutBack: { float u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
        case InOutBack: {
            float s2 = s * 1.525f;
            if (t < 0.5f) { float u = 2 * t; return u * u * ((s2 + 1) * u - s2) * 0.5f; }
            float u = 2 * t - 2;
            return (u * u * ((s2 + 1) * u + s2) + 2) * 0.5f;
        }
    }
    // Reached by a value outside the enumerators; Default equals OutQuad and needs no case.
    return t;
}

// Matching is exact and case-sensitive; out keeps its old value on failure.
bool Ease::FromName(std::string_view name, Ease& out) {
    for (const auto& n : kNames)
        if (name == n.name) {
            out = n.curve;
            return true;
        }
    return false;
}

const char* Ease::Name(Ease ease) {
    for (const auto& n : kNames)
        if (n.curve == ease) return n.name;
    return "Linear";
}

}  // namespace engine
