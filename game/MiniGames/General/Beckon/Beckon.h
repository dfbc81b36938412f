#pragma once
// Invites the child to the element that is free to use next: a gentle hop (a short stretch
// and settle, then a rest) while every mask named in `after` is inactive, until the element is
// first moved from where it stood when it was freed (picked up, carried). A hop never moves
// the element, so a gesture that remembers its home position is not disturbed; only the scale
// changes, and the element's own scale is given back whenever the hop stops.
//
// Template: {"type": "Beckon", "after": ["maskSalt0", "maskSalt1"], "amplitude": 0.07,
// "period": 1.6}. The masks are looked up by name from the element's parent upwards; a name
// found nowhere does not hold the hop back.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace MiniGames::General {

class Beckon : public engine::Component {
public:
    std::vector<std::string> after;
    float amplitude = 0.07f;  // the stretch at the top of a hop, as a part of the scale
    float period = 1.6f;      // seconds from one hop to the next
    static constexpr float kHopSeconds = 0.45f;

    // True while the element hops.
    bool IsBeckoning() const { return hopping_; }
    // True once the element has been moved: it never hops again.
    bool IsDone() const { return done_; }

    void Update(float deltaTime) override;
    void OnActiveChanged(bool activeAndEnabled) override;
    std::unique_ptr<engine::Component> Clone() const override;

    // Fields: after (list of names), amplitude, period. Throws std::runtime_error naming the
    // bad field.
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);
    // Adds "Beckon" to the component registry (idempotent).
    static void Register();

private:
    bool Locked();
    void Rest();

    std::vector<engine::NodeWeak> locks_;
    bool resolved_ = false;
    bool hopping_ = false;
    bool done_ = false;
    float time_ = 0;
    engine::Vec3 restScale_{1, 1, 1};
    engine::Vec2 home_{};
    const engine::Node* homeParent_ = nullptr;
};

}  // namespace MiniGames::General
