#pragma once
// Loads the strip's banners. Online (a feed address is set and the network may be there):
// GET <base>/api/offers?platform=…&bundle_id=…, then every banner picture in feed order, each
// checked and re-encoded as PNG; only when all of them arrived are records and pictures
// swapped into the cache together. Any failure ends the online load with one log line and
// falls back to the cache as it was. Offline: the banners are rebuilt from the cache.
//
// One load runs at a time; strips that ask meanwhile get the same result, and once banners
// were shown the run keeps them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tools/CrossPromo/CrossPromoCache.h"
#include "Tools/CrossPromo/ICrossPromoFeed.h"
#include "Tools/CrossPromo/RawItem.h"
#include "engine/di/Roles.h"

namespace engine {
class HttpClient;
}

namespace Tools::CrossPromo {

struct CrossPromoFeedConfig {
    std::filesystem::path dataDirectory;
    std::string baseUrl;  // empty: offline only
    bool internetReachable = false;
    std::string platform;  // "android" or "ios"
    std::string bundleId;
    int timeoutMs = 10000;  // each request, connecting included
};

class CrossPromoFeed : public ICrossPromoFeed {
public:
    using Interfaces = engine::di::InterfaceList<ICrossPromoFeed>;

    static constexpr size_t kMaxFeedBytes = 1 << 20;
    static constexpr size_t kMaxPictureBytes = 4 << 20;
    static constexpr int kMaxPictureSide = 4096;
    static constexpr size_t kMaxRecords = 100;

    explicit CrossPromoFeed(CrossPromoFeedConfig config);
    ~CrossPromoFeed() override;
    // The device's data directory, the configured address, reachability, platform and id.
    static CrossPromoFeedConfig FromDevice();

    void Load(std::function<void(const CrossPromoLoad&)> done) override;

    std::string FeedUrl() const;
    // The records of the last online load that succeeded in this run.
    const std::vector<RawItem>& rawData() const { return rawData_; }

private:
    void StartOnline();
    void FetchPicture(size_t index);
    void FinishOnline();
    void FailOnline(const std::string& what);
    CrossPromoLoad LoadOffline();
    void Deliver(const CrossPromoLoad& load);
    std::string SpriteName(size_t index) const;

    CrossPromoFeedConfig config_;
    CrossPromoCache cache_;
    std::vector<std::function<void(const CrossPromoLoad&)>> waiting_;
    bool loading_ = false;
    std::optional<CrossPromoLoad> shown_;
    std::vector<RawItem> rawData_;
    std::vector<RawItem> incoming_;
    std::vector<std::vector<std::uint8_t>> pictures_;
    int generation_ = 0;
    std::unique_ptr<engine::HttpClient> http_;  // last: destroyed first, so no callback outlives us
};

}  // namespace Tools::CrossPromo
