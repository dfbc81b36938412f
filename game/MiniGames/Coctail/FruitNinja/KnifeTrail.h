#pragma once
// The blade's glowing swipe: a ribbon through where its node has been in the last
// `lifeSeconds`, wide and bright at the blade and thin and clear at the tail, drawn with the
// sprite `sprite`. After Release it records nothing new and fades out.
// In templates: {"type": "KnifeTrail", "sprite": "cocktail/knife_trail", "width": 70}.
#include <deque>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace MiniGames::Coctail {

class KnifeTrail : public engine::Component {
public:
    std::string sprite = "cocktail/knife_trail";
    float width = 70;
    float lifeSeconds = 0.18f;
    engine::Color color{1, 1, 1, 1};

    void Release() { _released = true; }
    size_t PointCount() const { return _points.size(); }

    void Update(float deltaTime) override;
    void Draw(engine::RenderContext& context) const override;
    std::unique_ptr<engine::Component> Clone() const override;
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);

private:
    struct Point {
        engine::Vec2 at;
        float age;
    };
    std::deque<Point> _points;
    bool _released = false;
    float _fade = 1;
};

}  // namespace MiniGames::Coctail
