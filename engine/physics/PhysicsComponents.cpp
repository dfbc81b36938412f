/*
 * Turns JSON objects into physics components. The one public function registers a factory lambda
 * for each of four type names; a factory makes a component, passes it through the shared readers
 * and returns it as an owning pointer. A missing field keeps the value the new component already
 * has, while a field of the wrong kind throws a std::runtime_error naming type and field, which
 * also frees the half-filled component.
 */
#include "engine/physics/PhysicsComponents.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Integers pass as well as fractions, since is_number accepts both: [3, 4.5] gives (3, 4.5), while
// [3] or [3, "4"] throws.
Vec2 ReadVec2(const nlohmann::json& j, const char* type, const char* field) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw std::runtime_error(std::string(type) + "." + field + " must be an array of two numbers");
    return {j[0].get<float>(), j[1].get<float>()};
}

// Callers pass the member's current value as fallback, so defaults live in the component classes
// and not here. A field that is present but null is not a number and throws instead of falling
// back.
float ReadFloat(const nlohmann::json& j, const char* type, const char* field, float fallback) {
    if (!j.contains(field)) return fallback;
    if (!j[field].is_number()) throw std::runtime_error(std::string(type) + "." + field + " must be a number");
    return j[field].get<float>();
}

bool ReadBool(const nlohmann::json& j, const char* type, const char* field, bool fallback) {
    if (!j.contains(field)) return fallback;
    if (!j[field].is_boolean()) throw std::runtime_error(std::string(type) + "." + field + " must be true or false");
    return j[field].get<bool>();
}

// Fields common to the three collider types; each factory calls it before reading its own shape
// fields. Ranges are not checked here: a negative density is stored as given.
void ReadCollider(const nlohmann::json& j, const char* type, Collider2D& c) {
    c.isTrigger = ReadBool(j, type, "isTrigger", c.isTrigger);
    if (j.contains("offset")) c.offset = ReadVec2(j["offset"], type, "offset");
    c.density = ReadFloat(j, type, "density", c.density);
    c.friction = ReadFloat(j, type, "friction", c.friction);
    c.restitution = ReadFloat(j, type, "restitution", c.restitution);
}

// The match is case-sensitive, so "static" throws, as does a value that is not a string. Without
// the field the body is Dynamic.
BodyType ReadBodyType(const nlohmann::json& j) {
    if (!j.contains("bodyType")) return BodyType::Dynamic;
    const auto& v = j["bodyType"];
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s == "Static") return BodyType::Static;
        if (s == "Kinematic") return BodyType::Kinematic;
        if (s == "Dynamic") return BodyType::Dynamic;
    }
    throw std::runtime_error("Rigidbody2D.bodyType must be \"Static\", \"Kinematic\" or \"Dynamic\"");
}

}  // namespace

void RegisterPhysicsComponents() {
    ComponentRegistry::Register("BoxCollider2D", [](const nlohmann::json& j) -> std::unique_ptr<Component> {
        auto c = std::make_unique<BoxCollider2D>();
        ReadCollider(j, "BoxCollider2D", *c);
        if (j.contains("size")) c->size = ReadVec2(j["size"], "BoxCollider2D", "size");
        return c;
    });
    ComponentRegistry::Register("CircleCollider2D", [](const nlohmann::json& j) -> std::unique_ptr<Component> {
        auto c = std::make_unique<CircleCollider2D>();
        ReadCollider(j, "CircleCollider2D", *c);
        c->radius = ReadFloat(j, "CircleCollider2D", "radius", c->radius);
        return c;
    });
    ComponentRegistry::Register("PolygonCollider2D", [](const nlohmann::json& j) -> std::unique_ptr<Component> {
        auto c = std::make_unique<PolygonCollider2D>();
        ReadCollider(j, "PolygonCollider2D", *c);
        if (j.contains("points")) {
            if (!j["points"].is_array()) throw std::runtime_error("PolygonCollider2D.points must be an array");
            // Points are appended in file order. One bad entry throws and discards the whole
            // component, so no polygon comes out with some points left out.
            for (auto& p : j["points"]) c->points.push_back(ReadVec2(p, "PolygonCollider2D", "points"));
        }
        return c;
    });
    ComponentRegistry::Register("Rigidbody2D", [](const nlohmann::json& j) -> std::unique_ptr<Component> {
        auto c = std::make_unique<Rigidbody2D>();
        c->bodyType = ReadBodyType(j);
        c->gravityScale = ReadFloat(j, "Rigidbody2D", "gravityScale", c->gravityScale);
        c->mass = ReadFloat(j, "Rigidbody2D", "mass", c->mass);
        c->linearDamping = ReadFloat(j, "Rigidbody2D", "linearDamping", c->linearDamping);
        c->angularDamping = ReadFloat(j, "Rigidbody2D", "angularDamping", c->angularDamping);
        c->freezeRotation = ReadBool(j, "Rigidbody2D", "freezeRotation", c->freezeRotation);
        return c;
    });
}

}  // namespace engine
