/*
 * Turns the shipped JSON link list into a settings object, refusing the whole list at the first
 * bad entry.
 */
#include "Core/SettingsProjectURL.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Core {

SettingsProjectURL SettingsProjectURL::LoadShipped() {
    nlohmann::json list = engine::Resources::ReadJson(kAsset);
    auto fail = [](const std::string& what) { throw engine::AssetError(kAsset, what); };
    if (!list.is_array()) fail("must be a list of {\"name\", \"url\"}");
    std::vector<SettingsProjectURLSelection> links;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        // The order of the tests matters: the element must be an object holding both keys before
        // they are read, because indexing a const json with a missing key is undefined.
        if (!e.is_object() || !e.contains("name") || !e.contains("url") || !e["name"].is_string() ||
            !e["url"].is_string())
            fail("[" + std::to_string(i) + "] needs the strings \"name\" and \"url\"");
        links.push_back({e["name"].get<std::string>(), e["url"].get<std::string>()});
    }
    // Further entries are accepted and kept.
    if (links.size() < 2) fail("needs the terms of use (entry 0) and the privacy policy (entry 1)");
    return SettingsProjectURL(std::move(links));
}

}  // namespace Core
