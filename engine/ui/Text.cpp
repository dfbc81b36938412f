/*
 * Hands a text to the render context with its style tinted and scaled for the node, and builds a
 * Text from template fields. Draw changes a copy of the style, so the tint and scale do not pile
 * up from one draw to the next.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace engine {

void Text::Draw(RenderContext& context) const {
    if (text.empty()) return;
    TextStyle s = style;
    s.color = style.color * color;
    s.color.a *= context.groupAlpha;
    // The outline takes only the alpha of the tint, not its colour: an outline alpha of 1 with
    // color.a 0.5 and group alpha 0.5 becomes 0.25.
    s.outlineColor.a *= color.a * context.groupAlpha;
    if (s.color.a <= 0) return;
    // The corners carry the node's scale; the glyphs follow it.
    float scale = std::fabs(GetNode().LossyScale().y);
    // Size 30 on a node scaled to 0.5 is drawn at 15; the absolute value keeps the size positive
    // on a mirrored node.
    s.size *= scale;
    s.outlineWidth *= scale;
    Vec2 c[4];
    GetNode().WorldCorners(c);
    context.DrawText(text, c, s);
}

std::unique_ptr<Component> Text::Clone() const {
    auto c = std::make_unique<Text>();
    c->color = color;
    c->raycastTarget = raycastTarget;
    c->text = text;
    c->style = style;
    return c;
}

std::unique_ptr<Component> Text::FromJson(const nlohmann::json& j) {
    auto t = std::make_unique<Text>();
    t->text = j.value("text", std::string());
    t->style.font = j.value("font", t->style.font);
    t->style.size = j.value("size", t->style.size);
    // Written as a negated test so that NaN is refused too.
    if (!(t->style.size > 0)) throw std::runtime_error("field \"size\" must be positive");
    t->color = ParseColorField(j, "color", Color::White());
    // A separate alpha field replaces the alpha that came with the colour.
    if (j.contains("alpha")) t->color.a = j.at("alpha").get<float>();
    std::string align = j.value("align", std::string("center"));
    if (align == "left") t->style.align = TextAlign::Left;
    else if (align == "center") t->style.align = TextAlign::Center;
    else if (align == "right") t->style.align = TextAlign::Right;
    else throw std::runtime_error("field \"align\" must be left, center or right, got \"" + align + "\"");
    t->style.wrap = j.value("wrap", true);
    t->style.outlineColor = ParseColorField(j, "outlineColor", Color::Clear());
    t->style.outlineWidth = j.value("outlineWidth", 0.0f);
    // The default outline colour is clear, so a width given without a colour gets opaque black
    // instead.
    if (t->style.outlineWidth > 0 && !j.contains("outlineColor")) t->style.outlineColor = {0, 0, 0, 1};
    t->raycastTarget = j.value("raycastTarget", false);
    return t;
}

}  // namespace engine
