#pragma once
// One offer record of the promotion feed, as the server sends it and as the cache keeps it.
#include <cstdint>
#include <string>
#include <vector>

namespace Tools::CrossPromo {

struct RawItem {
    std::string app_name;
    std::string button_url;
    std::int64_t id = 0;
    std::string banner_image;
    std::string analytics_name;

    // A compact JSON object with the keys in the order above.
    std::string ToJson() const;
};

struct FeedParse {
    bool ok = false;
    std::vector<RawItem> items;
    std::string error;  // what was wrong, for one log line
};

// The feed body: a JSON array of at most maxRecords complete records.
FeedParse ParseFeed(const std::string& body, size_t maxRecords);

}  // namespace Tools::CrossPromo
