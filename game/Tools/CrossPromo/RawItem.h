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
    std::string error;                  // what was wrong with the whole feed, for one log line
    std::vector<std::string> dropped;   // one line per record left out, and why
};

// The feed body: a JSON array of at most maxRecords records. A record that is not complete
// (a text missing, an id that is not a whole number) is left out on its own; the others stay.
// A feed whose records are all left out is a failed feed.
FeedParse ParseFeed(const std::string& body, size_t maxRecords);

}  // namespace Tools::CrossPromo
