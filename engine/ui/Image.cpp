/*
 * Draws a sprite or plain colour as a quad that is first fitted to the sprite's aspect and then
 * cut down to the filled part. Draw takes the node's corners, narrows them with SubQuad and passes
 * the result to the render context, or to DrawRadial for a sweep. The corner order is the same
 * throughout: 0 is the origin, 1 lies along v and 3 along u. The JSON factory rejects bad colours
 * and fill methods by throwing.
 */
#include "engine/ui/Image.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/render/RenderContext.h"
#include "engine/render/SpriteInfo.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Point of the quad at (u, v) in 0..1 across it, u along corner 0→3, v along 0→1.
Vec2 At(const Vec2 c[4], float u, float v) { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; }

void SubQuad(const Vec2 c[4], float u0, float v0, float u1, float v1, Vec2 out[4]) {
    out[0] = At(c, u0, v0);
    out[1] = At(c, u0, v1);
    out[2] = At(c, u1, v1);
    out[3] = At(c, u1, v0);
}

void DrawRadial(RenderContext& context, const std::string& sprite, const Vec2 c[4], float amount, Color tint) {
    // Fan around the centre; breaking the sweep at every 45° keeps each piece on one
    // straight stretch of the rect's edge.
    std::vector<Vertex> verts;
    std::vector<int> indices;
    auto point = [&](float degrees) {
        float r = degrees * kDegToRad;
        Vec2 dir{-std::sin(r), -std::cos(r)};  // starts pointing down, turns clockwise
        // Stretches the direction until its longer component is 0.5, which puts the point on the
        // unit square's edge. At 45° both components are about -0.707, so t is about 0.707 and uv
        // is the corner (0, 0).
        float t = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
        Vec2 uv{0.5f + dir.x * t, 0.5f + dir.y * t};
        // The quad's v runs up while the picture's v runs down, hence 1 - uv.y.
        verts.push_back({At(c, uv.x, uv.y), tint, {uv.x, 1 - uv.y}});
    };
    verts.push_back({At(c, 0.5f, 0.5f), tint, {0.5f, 0.5f}});
    float end = amount * 360.0f;
    point(0);
    // Stops short of the end angle, which is added once below. An amount of 0.25 gives points at
    // 0, 45 and 90 degrees, so two triangles.
    for (float a = 45; a < end; a += 45) point(a);
    point(end);
    for (int i = 1; i + 1 < int(verts.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    context.DrawTriangles(sprite, verts, indices);
}

}  // namespace

bool Image::SetNativeSize() {
    Vec2 size;
    if (sprite.empty() || !SpriteIntrinsicSize(sprite, size)) return false;
    Node& n = GetNode();
    n.anchorMax = n.anchorMin;
    n.sizeDelta = size;
    return true;
}

void Image::Draw(RenderContext& context) const {
    Color tint = color;
    tint.a *= context.groupAlpha;
    float amount = Clamp01(fillAmount);
    if (tint.a <= 0 || amount <= 0) return;
    Vec2 c[4];
    GetNode().WorldCorners(c);

    Vec2 native;
    if (preserveAspect && !sprite.empty() && SpriteIntrinsicSize(sprite, native)) {
        float w = Vec2::Distance(c[0], c[3]), h = Vec2::Distance(c[0], c[1]);
        // A flat rect has no aspect to compare and would lead to a division by zero.
        if (w > 0 && h > 0) {
            float aspect = native.x / native.y;
            Vec2 fitted[4];
            if (w / h > aspect) {
                // Share of the rect's width that the picture takes. A square sprite in a 400×100
                // rect gives 100 * 1 / 400 = 0.25, so the quad runs from u 0.375 to 0.625.
                float part = h * aspect / w;
                SubQuad(c, (1 - part) * 0.5f, 0, (1 + part) * 0.5f, 1, fitted);
            } else {
                float part = w / aspect / h;
                SubQuad(c, 0, (1 - part) * 0.5f, 1, (1 + part) * 0.5f, fitted);
            }
            // The fill below cuts the fitted quad, so fillAmount measures the visible picture and
            // not the empty margins.
            std::copy(fitted, fitted + 4, c);
        }
    }

    if (amount >= 1.0f) {
        if (sprite.empty()) context.DrawRect(c, tint);
        else context.DrawSprite(sprite, c, tint);
        return;
    }
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(context, sprite, c, amount, tint);
        return;
    }
    Vec2 part[4];
    Vec2 uvMin{0, 0}, uvMax{1, 1};  // v points down the picture
    if (fillMethod == FillMethod::Horizontal) {
        SubQuad(c, 0, 0, amount, 1, part);
        uvMax.x = amount;
    } else {
        SubQuad(c, 0, 0, 1, amount, part);
        // The bottom part of the picture has the highest v: an amount of 0.3 shows v from 0.7 to
        // 1. Cutting the region along with the quad keeps the picture from being squashed.
        uvMin.y = 1 - amount;
    }
    if (sprite.empty()) context.DrawRect(part, tint);
    else context.DrawSpriteRegion(sprite, part, uvMin, uvMax, tint);
}

std::unique_ptr<Component> Image::Clone() const {
    auto c = std::make_unique<Image>();
    c->color = color;
    c->raycastTarget = raycastTarget;
    c->sprite = sprite;
    c->preserveAspect = preserveAspect;
    c->fillAmount = fillAmount;
    c->fillMethod = fillMethod;
    return c;
}

Color ParseColorField(const nlohmann::json& fields, const char* name, Color fallback) {
    if (!fields.contains(name)) return fallback;
    const auto& v = fields.at(name);
    Color c;
    if (!v.is_string() || !Color::FromHex(v.get<std::string>().c_str(), c))
        throw std::runtime_error(std::string("field \"") + name + "\" must be a colour \"#rrggbb\" or \"#rrggbbaa\", got " +
                                 v.dump());
    return c;
}

std::unique_ptr<Component> Image::FromJson(const nlohmann::json& j) {
    auto img = std::make_unique<Image>();
    img->sprite = j.value("sprite", std::string());
    img->color = ParseColorField(j, "color", Color::White());
    // Comes after the colour, so an explicit alpha replaces the one in "#rrggbbaa".
    if (j.contains("alpha")) img->color.a = j.at("alpha").get<float>();
    img->raycastTarget = j.value("raycastTarget", true);
    img->preserveAspect = j.value("preserveAspect", false);
    img->fillAmount = Clamp01(j.value("fillAmount", 1.0f));
    std::string method = j.value("fillMethod", std::string("Horizontal"));
    if (method == "Horizontal") img->fillMethod = FillMethod::Horizontal;
    else if (method == "Vertical") img->fillMethod = FillMethod::Vertical;
    else if (method == "Radial360") img->fillMethod = FillMethod::Radial360;
    else throw std::runtime_error("field \"fillMethod\" must be Horizontal, Vertical or Radial360, got \"" + method + "\"");
    return img;
}

}  // namespace engine
