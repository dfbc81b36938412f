#pragma once
// What a component sees of the renderer while drawing. Positions are world (canvas) units;
// the context converts them to screen pixels. No SDL types here.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec2 position;  // world units
    Color color;
    Vec2 uv;  // 0..1 over the sprite, v pointing down the picture
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "Andika-Bold";  // file stem under assets/fonts
    float size = 48;                   // canvas units
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    Color outlineColor = Color::Clear();  // alpha 0: no outline
    float outlineWidth = 0;               // canvas units
};

class RenderContext {
public:
    virtual ~RenderContext() = default;

    // Canvas units to screen pixels.
    virtual float ScaleFactor() const = 0;

    // A sprite (by resource name, e.g. "menu/play_button") stretched over the four world
    // corners lower-left, upper-left, upper-right, lower-right, multiplied by tint.
    virtual void DrawSprite(std::string_view sprite, const Vec2 corners[4], Color tint) = 0;
    // Same, for a sub-rectangle of the sprite (uv min/max, v down) — filled images, slices.
    virtual void DrawSpriteRegion(std::string_view sprite, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax,
                                  Color tint) = 0;
    // Triangles textured with one sprite (skeleton attachments, particles). indices may be empty
    // for a plain triangle list.
    virtual void DrawTriangles(std::string_view sprite, const std::vector<Vertex>& vertices,
                               const std::vector<int>& indices) = 0;
    // An untextured solid quad.
    virtual void DrawRect(const Vec2 corners[4], Color color) = 0;
    // Text laid out inside the world rect given by its corners (axis of corners 0→3 is x).
    virtual void DrawText(std::string_view text, const Vec2 corners[4], const TextStyle& style) = 0;

    // Alpha inherited from canvas groups above the node being drawn (the tree walk sets it).
    // Components multiply their colours by it; the Draw calls do not apply it again.
    float groupAlpha = 1.0f;
};

// Draws a scene tree: components first, then children; skips inactive nodes and
// multiplies canvas-group alpha down the tree.
void DrawTree(class Node& root, RenderContext& context);

}  // namespace engine
