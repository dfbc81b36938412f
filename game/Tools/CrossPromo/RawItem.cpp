/*
 * Turns the feed's JSON text into records, and a record back into JSON text. ParseFeed checks the
 * body as a whole first, then hands each element to ParseRecord, which gives either a full record
 * or the reason it was left out. Those reasons are collected by index beside the good records, so
 * one bad record does not cost the others.
 */
#include "Tools/CrossPromo/RawItem.h"

#include <optional>

#include <nlohmann/json.hpp>

namespace Tools::CrossPromo {

std::string RawItem::ToJson() const {
    // The ordered type keeps the keys as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json j;
    j["app_name"] = app_name;
    j["button_url"] = button_url;
    j["id"] = id;
    j["banner_image"] = banner_image;
    j["analytics_name"] = analytics_name;
    // With the replace handler, invalid UTF-8 in a text becomes the replacement character; the
    // default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

std::optional<RawItem> ParseRecord(const nlohmann::json& e, std::string& why) {
    if (!e.is_object()) {
        why = "is not an object";
        return std::nullopt;
    }
    RawItem item;
    for (auto [key, out] : {std::pair{"app_name", &item.app_name}, std::pair{"button_url", &item.button_url},
                            std::pair{"banner_image", &item.banner_image},
                            std::pair{"analytics_name", &item.analytics_name}}) {
        auto it = e.find(key);
        if (it == e.end() || !it->is_string()) {
            why = std::string("lacks the text \"") + key + "\"";
            return std::nullopt;
        }
        *out = it->get<std::string>();
    }
    auto id = e.find("id");
    // The JSON type decides, not the value: 7 passes, while 7.0 and "7" are refused.
    if (id == e.end() || !id->is_number_integer()) {
        why = "lacks the whole number \"id\"";
        return std::nullopt;
    }
    item.id = id->get<std::int64_t>();
    return item;
}

}  // namespace

FeedParse ParseFeed(const std::string& body, size_t maxRecords) {
    FeedParse r;
    // The false turns parse exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded()) {
        r.error = "the feed is not JSON";
        return r;
    }
    if (!doc.is_array()) {
        r.error = "the feed is not a JSON array";
        return r;
    }
    if (doc.size() > maxRecords) {
        r.error = "the feed has " + std::to_string(doc.size()) + " records, more than " + std::to_string(maxRecords);
        return r;
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        std::string why;
        if (auto item = ParseRecord(doc[i], why))
            r.items.push_back(std::move(*item));
        else
            r.dropped.push_back("record " + std::to_string(i) + " " + why);
    }
    // An empty array is not a failure: nothing was dropped, so it ends as ok with no items.
    if (r.items.empty() && !r.dropped.empty()) {
        r.error = "no record of the feed is complete (" + r.dropped.front() + ")";
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace Tools::CrossPromo
