#pragma once
// Every sprite a template names: the "sprite" fields of its images (and any other field named in
// `keys`, such as a record's picture), and every attachment of the skeletons it shows.
#include <initializer_list>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonData.h"

namespace testsupport {

inline void CollectSprites(const nlohmann::json& j, std::set<std::string>& out,
                           std::initializer_list<const char*> keys = {"sprite"}) {
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            bool named = false;
            for (const char* k : keys) named = named || key == k;
            if (named && value.is_string() && !value.get<std::string>().empty()) out.insert(value);
            if (key == "skeleton" && value.is_string()) {
                auto data = engine::SkeletonData::Load(value.get<std::string>());
                for (auto& skin : data->skins)
                    for (auto& slot : skin.slots)
                        for (auto& [name, attachment] : slot) out.insert(attachment.sprite);
            }
            CollectSprites(value, out, keys);
        }
    } else if (j.is_array()) {
        for (auto& v : j) CollectSprites(v, out, keys);
    }
}

}  // namespace testsupport
