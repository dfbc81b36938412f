#pragma once
// The banners for the strip, from the promotion feed or, offline, from the cache.
#include <functional>
#include <vector>

#include "Tools/CrossPromo/CrossPromoItem.h"

namespace Tools::CrossPromo {

struct CrossPromoLoad {
    // Nothing to show: the strip is made fully transparent.
    bool hidden = true;
    // Each banner once, in feed order.
    std::vector<CrossPromoItem> items;
};

class ICrossPromoFeed {
public:
    virtual ~ICrossPromoFeed() = default;
    // Calls `done` on the main thread once the banners are known (maybe at once).
    virtual void Load(std::function<void(const CrossPromoLoad&)> done) = 0;
};

}  // namespace Tools::CrossPromo
