/*
 * Keeps event parameters in a vector searched linearly, so the order of first insertion survives
 * into the JSON. Both setters go through Slot, and nested maps are handled by recursion.
 */
#include "engine/analytics/ParamMap.h"

#include <nlohmann/json.hpp>

namespace engine::analytics {

ParamMap::Entry& ParamMap::Slot(std::string key) {
    for (auto& e : entries_)
        if (e.key == key) return e;
    // Growing the vector can move its entries, which is why a reference from SetMap lasts only
    // until the next change.
    entries_.push_back(Entry{std::move(key), std::string{}});
    return entries_.back();
}

void ParamMap::Set(std::string key, std::string value) { Slot(std::move(key)).value = std::move(value); }

ParamMap& ParamMap::SetMap(std::string key) {
    Entry& e = Slot(std::move(key));
    e.value = ParamMap{};
    return std::get<ParamMap>(e.value);
}

const std::string* ParamMap::FindString(std::string_view key) const {
    for (auto& e : entries_)
        if (e.key == key) return std::get_if<std::string>(&e.value);
    return nullptr;
}

const ParamMap* ParamMap::FindMap(std::string_view key) const {
    for (auto& e : entries_)
        if (e.key == key) return std::get_if<ParamMap>(&e.value);
    return nullptr;
}

nlohmann::ordered_json ParamMap::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& e : entries_) {
        if (auto* s = std::get_if<std::string>(&e.value)) out[e.key] = *s;
        else out[e.key] = std::get<ParamMap>(e.value).ToJson();
    }
    return out;
}

// Order counts: maps with the same pairs added in a different order compare unequal.
bool ParamMap::operator==(const ParamMap& other) const { return entries_ == other.entries_; }

}  // namespace engine::analytics
