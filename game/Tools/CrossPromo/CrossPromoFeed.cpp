/*
 * Supplies the banners, online when a base address is set and the network is reachable, otherwise
 * from the cache. An online load fetches the feed, then its pictures one after another, replaces
 * the cache and delivers; a failure on the way goes through FailOnline to the cached set. All
 * paths end in Deliver, which answers everyone waiting. Callers that arrive during a load join it,
 * and a load with banners is kept for later callers.
 */
#include "Tools/CrossPromo/CrossPromoFeed.h"

#include "GameInfo.h"
#include "Tools/CrossPromo/CrossPromoSettings.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpUrl.h"
#include "engine/platform/AppServices.h"
#include "engine/render/PictureCodec.h"
#include "engine/resources/Resources.h"

namespace Tools::CrossPromo {
namespace {

constexpr const char* kReporter = "CrossPromoFeed";

// Percent-encodes byte by byte: "a b&c" becomes "a%20b%26c". The unsigned type matters, because a
// negative char would be invalid for isalnum and as a table index.
std::string QueryEscape(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// One counter for the whole process, so sprite names from separate loads, even of different feed
// objects, do not collide.
int NextGeneration() {
    static int generation = 0;
    return ++generation;
}

}  // namespace

CrossPromoFeed::CrossPromoFeed(CrossPromoFeedConfig config)
    : config_(std::move(config)), cache_(config_.dataDirectory) {}

CrossPromoFeed::~CrossPromoFeed() = default;

CrossPromoFeedConfig CrossPromoFeed::FromDevice() {
    CrossPromoFeedConfig c;
    c.dataDirectory = engine::AppServices::DataDirectory();
    c.baseUrl = CrossPromoSettings::BaseUrl(c.dataDirectory);
    // Reachability is asked only when there is an address to reach.
    c.internetReachable = !c.baseUrl.empty() && engine::AppServices::IsInternetReachable();
    // Every platform other than Android asks for the iOS offers.
    c.platform = engine::AppServices::Platform() == "Android" ? "android" : "ios";
    c.bundleId = engine::AppServices::ApplicationId().empty() ? Game::kApplicationId
                                                              : engine::AppServices::ApplicationId();
    return c;
}

std::string CrossPromoFeed::FeedUrl() const {
    return config_.baseUrl + "/api/offers?platform=" + QueryEscape(config_.platform) +
           "&bundle_id=" + QueryEscape(config_.bundleId);
}

// May call back before it returns, from the kept load or from the cache.
void CrossPromoFeed::Load(std::function<void(const CrossPromoLoad&)> done) {
    if (shown_) {
        done(*shown_);
        return;
    }
    waiting_.push_back(std::move(done));
    if (loading_) return;
    loading_ = true;
    // An interrupted swap is settled before either path reads or replaces the cache.
    cache_.Recover();
    if (!config_.baseUrl.empty() && config_.internetReachable)
        StartOnline();
    else
        Deliver(LoadOffline());
}

void CrossPromoFeed::StartOnline() {
    // Created on the first online load, so a feed that stays offline never makes a client.
    if (!http_) http_ = std::make_unique<engine::HttpClient>();
    incoming_.clear();
    pictures_.clear();
    http_->Get({FeedUrl(), config_.timeoutMs, kMaxFeedBytes}, [this](const engine::HttpResponse& response) {
        if (!response.Ok()) return FailOnline("feed request failed: " + response.error);
        FeedParse parsed = ParseFeed(response.body, kMaxRecords);
        if (!parsed.ok) return FailOnline(parsed.error);
        for (auto& why : parsed.dropped) engine::Log::Warning(kReporter, "Left out of the feed: " + why);
        incoming_ = std::move(parsed.items);
        FetchPicture(0);
    });
}

// Each picture requests the next only after it is stored, which keeps pictures_[i] matched to
// incoming_[i]. With three records the calls run 0, 1, 2, and index 3 finishes. One bad picture
// fails the whole online load, and an empty feed finishes at once.
void CrossPromoFeed::FetchPicture(size_t index) {
    if (index >= incoming_.size()) return FinishOnline();
    const std::string& url = incoming_[index].banner_image;
    if (!engine::IsHttpUrl(url))
        return FailOnline("record " + std::to_string(index) + " has a picture address that is not http or https");
    http_->Get({url, config_.timeoutMs, kMaxPictureBytes}, [this, index](const engine::HttpResponse& response) {
        auto where = "picture " + std::to_string(index) + ": ";
        if (!response.Ok()) return FailOnline(where + response.error);
        // Pictures are stored as PNG whatever format arrived, to suit the cache's file names.
        engine::PngEncoding png = engine::EncodePictureAsPng(response.Bytes(), kMaxPictureSide);
        if (!png.ok) return FailOnline(where + png.error);
        pictures_.push_back(std::move(png.png));
        FetchPicture(index + 1);
    });
}

void CrossPromoFeed::FinishOnline() {
    std::string error;
    if (!cache_.Replace(incoming_, pictures_, error)) return FailOnline("cannot write the cache: " + error);
    // Moved only after Replace has read the records.
    rawData_ = std::move(incoming_);
    pictures_.clear();
    // Must precede the SpriteName calls below, which build on the current generation.
    generation_ = NextGeneration();
    CrossPromoLoad load;
    load.hidden = rawData_.empty();
    // The picture paths are the same for every load, so they lead to the new files only after the
    // swap above.
    for (size_t i = 0; i < rawData_.size(); ++i) {
        engine::Resources::SetSpriteFile(SpriteName(i), cache_.PicturePath(i).string());
        load.items.push_back({rawData_[i].button_url, rawData_[i].app_name, SpriteName(i)});
    }
    Deliver(load);
}

// The partial download is dropped; those waiting get the cached banners instead of an error.
void CrossPromoFeed::FailOnline(const std::string& what) {
    engine::Log::Warning(kReporter, "Online load failed (" + what + "); the cache is kept");
    incoming_.clear();
    pictures_.clear();
    Deliver(LoadOffline());
}

CrossPromoLoad CrossPromoFeed::LoadOffline() {
    CrossPromoLoad load;
    if (!cache_.HasRecords()) return load;
    auto text = engine::Files::ReadText(cache_.RecordsFile());
    if (!text.Ok()) {
        engine::Log::Warning(kReporter, "Cannot read the cache: " + text.error);
        return load;
    }
    std::vector<std::string> links = CrossPromoCache::ReadOfflineLinks(text.value);
    // The names came with the cache, so a banner shown offline reports its app on a click.
    std::vector<std::string> names = CrossPromoCache::ReadOfflineNames(text.value, links.size());
    generation_ = NextGeneration();
    // One missing picture gives up the whole cached set, not just its banner. A link without a
    // matching name gets an empty one.
    for (size_t k = 0; k < links.size(); ++k) {
        auto picture = cache_.PicturePath(k);
        if (!engine::Files::Exists(picture)) {
            engine::Log::Warning(kReporter, "Cached picture " + CrossPromoCache::PictureName(k) +
                                                " is missing; the strip stays empty");
            return {};
        }
        engine::Resources::SetSpriteFile(SpriteName(k), picture.string());
        load.items.push_back({links[k], k < names.size() ? names[k] : "", SpriteName(k)});
    }
    load.hidden = load.items.empty();
    return load;
}

void CrossPromoFeed::Deliver(const CrossPromoLoad& load) {
    loading_ = false;
    // An empty result is not kept, so the next Load tries again.
    if (!load.items.empty()) shown_ = load;
    // The callbacks are moved out, and the loading flag cleared, before any runs: one that calls
    // Load again can queue itself without changing the list being walked.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting) done(load);
}

// Generation 2, index 0 gives "crosspromo/2/0".
std::string CrossPromoFeed::SpriteName(size_t index) const {
    return "crosspromo/" + std::to_string(generation_) + "/" + std::to_string(index);
}

}  // namespace Tools::CrossPromo
