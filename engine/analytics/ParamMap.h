#pragma once
// The parameters of an analytics event: string keys whose values are either a string or
// another such map. Keys keep the order they were added in; setting a key again replaces it.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine::analytics {

class ParamMap {
public:
    struct Entry;

    // Sets key to a string value.
    void Set(std::string key, std::string value);
    // Sets key to a new empty map and returns it (valid until this map changes again).
    ParamMap& SetMap(std::string key);

    size_t Size() const;
    bool Empty() const;
    const std::vector<Entry>& Entries() const { return entries_; }
    // Null when the key is missing or holds the other kind.
    const std::string* FindString(std::string_view key) const;
    const ParamMap* FindMap(std::string_view key) const;

    // {"a": "b", "c": {}} with the keys in order.
    nlohmann::ordered_json ToJson() const;

    bool operator==(const ParamMap& other) const;

private:
    Entry& Slot(std::string key);
    std::vector<Entry> entries_;
};

struct ParamMap::Entry {
    std::string key;
    std::variant<std::string, ParamMap> value;
    bool operator==(const Entry& other) const = default;
};

// Here, where Entry is complete: clang instantiates vector<Entry>::size at the definition.
inline size_t ParamMap::Size() const { return entries_.size(); }
inline bool ParamMap::Empty() const { return entries_.empty(); }

}  // namespace engine::analytics
