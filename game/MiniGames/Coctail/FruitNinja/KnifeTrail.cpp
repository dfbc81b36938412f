/*
 * Keeps a short queue of past node positions, oldest first, and draws it as a textured ribbon.
 * Update ages the points, drops expired ones and appends the current position until the trail is
 * released; from then on it only lowers the fade factor that Draw multiplies into the alpha.
 */
#include "MiniGames/Coctail/FruitNinja/KnifeTrail.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/RenderContext.h"
#include "engine/scene/Node.h"

namespace MiniGames::Coctail {

namespace {
// Knife destroys a released trail after its own 0.5 s, so a longer fade here would be cut off.
constexpr float kFadeSeconds = 0.5f;
constexpr size_t kMaxPoints = 24;
}  // namespace

void KnifeTrail::Update(float deltaTime) {
    for (auto& p : _points) p.age += deltaTime;
    while (!_points.empty() && _points.front().age > lifeSeconds) _points.pop_front();
    if (_released) {
        _fade = std::max(0.0f, _fade - deltaTime / kFadeSeconds);
        return;
    }
    engine::Vec2 here = GetNode().WorldPosition();
    if (!_points.empty()) {
        // The distance is compared squared, so 4 means a step of 2 units.
        engine::Vec2 d = here - _points.back().at;
        if (d.x * d.x + d.y * d.y < 4) return;  // a still finger adds nothing
    }
    _points.push_back({here, 0});
    if (_points.size() > kMaxPoints) _points.pop_front();
}

void KnifeTrail::Draw(engine::RenderContext& context) const {
    // Two points are the minimum, as the position along the ribbon is divided by n - 1.
    if (_points.size() < 2 || _fade <= 0) return;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    size_t n = _points.size();
    for (size_t i = 0; i < n; ++i) {
        // Tail (oldest, i = 0) to blade (newest).
        engine::Vec2 a = _points[i > 0 ? i - 1 : 0].at, b = _points[i + 1 < n ? i + 1 : n - 1].at;
        // The direction runs between both neighbours, which smooths the corners; an end point
        // stands in for its missing neighbour.
        engine::Vec2 dir = b - a;
        float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        engine::Vec2 side = len > 0.001f ? engine::Vec2{-dir.y / len, dir.x / len} : engine::Vec2{0, 1};
        float t = float(i) / float(n - 1);
        // With width 70 the half width grows from 5.25 at the tail to 35 at the blade.
        float half = width * 0.5f * (0.15f + 0.85f * t);
        engine::Color c = color;
        c.a *= t * _fade * context.groupAlpha;
        vertices.push_back({_points[i].at + side * half, c, {t, 0}});
        vertices.push_back({_points[i].at - side * half, c, {t, 1}});
        if (i > 0) {
            int k = int(i) * 2;
            // Two triangles join this pair of vertices to the previous one: for i = 1 they are 0,
            // 1, 2 and 1, 3, 2.
            indices.insert(indices.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    context.DrawTriangles(sprite, vertices, indices);
}

std::unique_ptr<engine::Component> KnifeTrail::Clone() const {
    auto copy = std::make_unique<KnifeTrail>();
    copy->sprite = sprite;
    copy->width = width;
    copy->lifeSeconds = lifeSeconds;
    copy->color = color;
    return copy;
}

std::unique_ptr<engine::Component> KnifeTrail::FromJson(const nlohmann::json& fields) {
    auto trail = std::make_unique<KnifeTrail>();
    if (fields.contains("sprite")) trail->sprite = fields["sprite"].get<std::string>();
    if (fields.contains("width")) trail->width = fields["width"].get<float>();
    if (fields.contains("lifeSeconds")) trail->lifeSeconds = fields["lifeSeconds"].get<float>();
    if (trail->width <= 0 || trail->lifeSeconds <= 0)
        throw std::runtime_error("KnifeTrail: \"width\" and \"lifeSeconds\" must be above 0");
    return trail;
}

}  // namespace MiniGames::Coctail
