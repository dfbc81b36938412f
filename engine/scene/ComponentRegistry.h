#pragma once
// Component types by name, so that templates (JSON node trees) can create them.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry {
public:
    // Throws std::runtime_error with a message naming the problem when the JSON is wrong.
    using Factory = std::function<std::unique_ptr<Component>(const nlohmann::json& fields)>;
    static void Register(const std::string& type, Factory factory);
    // nullptr when the type is unknown.
    static const Factory* Find(const std::string& type);
};

// Registers every component type of the engine (idempotent). Each module adds its line in
// EngineComponents.cpp.
void RegisterEngineComponents();

}  // namespace engine
