/*
 * Keeps one process-wide map from type name to component factory, created on first use;
 * registering a name again replaces its factory, and a lookup returns a pointer into the map.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory> f;
    return f;
}
}  // namespace

void ComponentRegistry::Register(const std::string& type, Factory factory) { Factories()[type] = std::move(factory); }

const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& type) {
    auto& f = Factories();
    auto it = f.find(type);
    return it == f.end() ? nullptr : &it->second;
}

}  // namespace engine
