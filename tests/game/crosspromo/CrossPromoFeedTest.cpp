/*
 * Runs the banner feed against a local server and a temporary directory, and checks both what a
 * load returns and what it leaves on disk. LoadNow turns the asynchronous load into a plain call,
 * and a second feed over the same directory plays the next start of the game, which either
 * replaces the cache or falls back on it. Tests without a server fill the directory through
 * WriteCache. The two offline readers, for names and for links, are also checked directly on text,
 * because they follow different rules for incomplete records.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "../../support/LogLines.h"
#include "../../support/TempDir.h"
#include "PromoServer.h"
#include "Tools/CrossPromo/CrossPromoAdapter.h"
#include "Tools/CrossPromo/CrossPromoCache.h"
#include "Tools/CrossPromo/CrossPromoFeed.h"
#include "engine/core/FrameHooks.h"
#include "engine/files/Files.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"

using namespace promotest;
using Tools::CrossPromo::CrossPromoCache;
using Tools::CrossPromo::CrossPromoFeed;
using Tools::CrossPromo::CrossPromoFeedConfig;
using Tools::CrossPromo::CrossPromoLoad;

namespace {

// The analytics name differs from the app name on purpose of the checks: a load that took its
// banner name from the wrong field would show "Bakery.banner" instead of "Bakery". Tests spoil
// single keys of this record to make it incomplete.
nlohmann::json Record(const std::string& name, const std::string& picture, int id) {
    return {{"app_name", name},
            {"button_url", "https://store.example.com/" + name},
            {"id", id},
            {"banner_image", picture},
            {"analytics_name", name + ".banner"}};
}

std::string ThreeRecords(const PromoServer& s) {
    return nlohmann::json::array({Record("Bakery", s.Pic("red.png"), 1), Record("Farm", s.Pic("green.png"), 2),
                                  Record("Garden", s.Pic("blue.png"), 3)})
        .dump();
}

// An empty base address or online set to false makes the feed work from its cache. The platform
// and bundle id end up in the query the server sees.
CrossPromoFeedConfig Config(const testsupport::TempDir& dir, const std::string& base, bool online = true) {
    CrossPromoFeedConfig c;
    c.dataDirectory = dir.Path();
    c.baseUrl = base;
    c.internetReachable = online;
    c.platform = "android";
    c.bundleId = "com.littledishes.cooking";
    // Well above a loaded machine's local round trip, well below the slow server's 3 s.
    c.timeoutMs = 1500;
    return c;
}

// Runs the frame hooks (which deliver HTTP results) until the load answered; bounded.
CrossPromoLoad LoadNow(CrossPromoFeed& feed) {
    CrossPromoLoad result;
    bool done = false;
    feed.Load([&](const CrossPromoLoad& l) {
        result = l;
        done = true;
    });
    // A load that answers inside Load skips the loop altogether. Otherwise up to 1000 rounds of 5
    // ms give it at least 5 s, which is longer than the 1.5 s request timeout, so a timed-out
    // request can still report its failure.
    for (int i = 0; i < 1000 && !done; ++i) {
        engine::FrameHooks::Run(engine::FramePhase::Update, 1.0f / 60);
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(done) << "the load never answered";
    return result;
}

std::vector<std::string> Urls(const CrossPromoLoad& l) {
    std::vector<std::string> out;
    for (auto& i : l.items) out.push_back(i.url);
    return out;
}

std::vector<std::string> Names(const CrossPromoLoad& l) {
    std::vector<std::string> out;
    for (auto& i : l.items) out.push_back(i.name);
    return out;
}

// Every file of the cache directory with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
    // Keyed by file name, so comparing two snapshots shows added, removed and changed files alike,
    // whatever order the directory lists them in.
    std::map<std::string, std::string> files;
    auto names = engine::Files::List(dir);
    for (auto& n : names.value) files[n] = engine::Files::ReadText(dir / n).value;
    return files;
}

// Fills the cache without a server. The function returns void because the fatal ASSERT_TRUE needs
// that, and a failure there leaves only this function, not the test that called it.
void WriteCache(const std::filesystem::path& data, int records) {
    CrossPromoCache cache(data);
    // Items and pictures are matched by position: record i goes with picture i, which the cache
    // stores as Pic0.png, Pic1.png and so on.
    std::vector<Tools::CrossPromo::RawItem> items;
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int i = 0; i < records; ++i) {
        items.push_back({"App" + std::to_string(i), "https://store.example.com/" + std::to_string(i), i,
                         "https://cdn.example.com/" + std::to_string(i) + ".png", "app" + std::to_string(i)});
        pictures.push_back(MakePng(4, 2));
    }
    std::string error;
    ASSERT_TRUE(cache.Replace(items, pictures, error)) << error;
}

}  // namespace

TEST(CrossPromoFeed, ThreeRecordsGiveSixBannersInFeedOrderAndFillTheCache) {
    PromoServer server;
    server.SetFeed(ThreeRecords(server));
    testsupport::TempDir dir;
    CrossPromoFeed feed(Config(dir, server.Base()));
    CrossPromoLoad load = LoadNow(feed);

    EXPECT_EQ(server.LastQuery(), "platform=android&bundle_id=com.littledishes.cooking");
    ASSERT_FALSE(load.hidden);
    EXPECT_EQ(Urls(load), (std::vector<std::string>{"https://store.example.com/Bakery", "https://store.example.com/Farm",
                                                     "https://store.example.com/Garden"}));
    EXPECT_EQ(load.items[0].name, "Bakery");

    // A second cache object over the same directory, used to find the files the feed wrote.
    CrossPromoCache cache(dir.Path());
    auto records = engine::Files::ReadText(cache.RecordsFile());
    ASSERT_TRUE(records.Ok()) << records.error;
    // rfind with position 0 is a starts-with check. The file holds the records one after another,
    // with no array brackets or commas between them, and its keys keep a fixed order. That order
    // is not the one the server sent, since nlohmann::json sorts keys when it dumps an object.
    EXPECT_EQ(records.value.rfind(
                  "{\"app_name\":\"Bakery\",\"button_url\":\"https://store.example.com/Bakery\",\"id\":1,"
                  "\"banner_image\":\"" + server.Pic("red.png") + "\",\"analytics_name\":\"Bakery.banner\"}"
                  "{\"app_name\":\"Farm\"", 0),
              0u)
        << records.value;
    for (size_t i = 0; i < 3; ++i) {
        auto png = engine::Files::ReadBytes(cache.PicturePath(i));
        ASSERT_TRUE(png.Ok()) << png.error;
        // The second byte of every PNG signature is the letter P, so this tells picture data from
        // an error page or an empty file.
        EXPECT_EQ(png.value[1], 'P');
        // The image of a banner is a sprite name that has to lead to the cached file, not to the
        // address in the feed.
        EXPECT_EQ(engine::Resources::SpritePath(load.items[i].image), cache.PicturePath(i).string());
    }

    // The strip lists them twice.
    engine::NodePtr strip = engine::Node::Create("CrossPromoStrip");
    strip->sizeDelta = {1920, 230};
    auto* list = strip->AddComponent<engine::RecyclingListView>();
    list->itemTemplate = "CrossPromoItem";
    auto* adapter = strip->AddComponent<Tools::CrossPromo::CrossPromoAdapter>();
    // The feed lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // strip is declared later and goes first. No frames run between here and the checks below, so
    // a second Load on a feed that has already answered must answer at once. The null bus and
    // services do no harm as long as no banner is pressed.
    adapter->Start(std::shared_ptr<CrossPromoFeed>(&feed, [](CrossPromoFeed*) {}), nullptr, nullptr, nullptr);
    std::vector<std::string> names;
    for (auto& item : adapter->Data) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Bakery", "Farm", "Garden", "Bakery", "Farm", "Garden"}));
    EXPECT_EQ(list->ItemCount(), 6);
    EXPECT_EQ(list->ViewAt(0)->Name(), "Bakery");
    EXPECT_FLOAT_EQ(strip->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

// The names come back from the cache too, so an offline banner reports its app on a click.
TEST(CrossPromoFeed, OfflineRebuildsAtMostAHundredCachedRecordsWithTheirNames) {
    // The last case is the one that meets the limit: of 103 cached records the first 100 are
    // shown, so the last link ends in 99.
    struct Case {
        int cached;
        size_t shown;
    } cases[] = {{1, 1}, {3, 3}, {100, 100}, {103, 100}};
    for (const auto& k : cases) {
        testsupport::TempDir dir;
        WriteCache(dir.Path(), k.cached);
        // The first round has the network but an empty address, the second an address but no
        // network. Both read the same cache, so the first load must leave it as it found it.
        for (bool noAddress : {true, false}) {
            // Offline is either "no address set" or "no network".
            CrossPromoFeed feed(Config(dir, noAddress ? "" : "http://127.0.0.1:9", !noAddress ? false : true));
            CrossPromoLoad load = LoadNow(feed);
            // Fatal, so that back() is not called on an empty list.
            ASSERT_EQ(load.items.size(), k.shown) << k.cached;
            EXPECT_EQ(load.items.back().url, "https://store.example.com/" + std::to_string(k.shown - 1));
            for (size_t i = 0; i < load.items.size(); ++i) EXPECT_EQ(load.items[i].name, "App" + std::to_string(i));
        }
    }
}

TEST(CrossPromoFeed, OfflineWithoutCacheOrWithAMissingPictureHidesTheStrip) {
    testsupport::TempDir dir;
    {
        // Nothing has been cached yet, so there is nothing to fall back on.
        CrossPromoFeed feed(Config(dir, "", false));
        EXPECT_TRUE(LoadNow(feed).hidden);
    }
    WriteCache(dir.Path(), 3);
    // One missing picture out of three hides the whole strip, not just its own banner.
    engine::Files::Delete(CrossPromoCache(dir.Path()).PicturePath(1));
    // Starts after the first load, so the line looked for can only come from the second.
    testsupport::LogLines log;
    CrossPromoFeed feed(Config(dir, "", false));
    CrossPromoLoad load = LoadNow(feed);
    EXPECT_TRUE(load.hidden);
    EXPECT_TRUE(load.items.empty());
    EXPECT_TRUE(log.Contains("Pic1.png is missing"));
}

// Every case first makes a good load to fill the cache, then offers a bad feed over the same
// directory. The bad load must log once, leave each cached byte alone and still answer with the
// three old banners.
TEST(CrossPromoFeed, BadFeedsEndTheLoadWithOneLineAndKeepThePreviousCache) {
    PromoServer server;
    // The pictures each break one rule. This one has a single side over 4096 pixels, the next is
    // well within the limits at 40 by 20 but has no image data to decode, and the heavy one is
    // 4,194,305 bytes, one more than 4 MiB.
    server.SetPicture("huge-side.png", AsString(HeaderOnlyPng(5000, 10)));
    server.SetPicture("broken.png", AsString(HeaderOnlyPng(40, 20)));
    server.SetPicture("not-a-picture.png", "<html>hello</html>");
    server.SetPicture("heavy.png", std::string((4 << 20) + 1, 'x'));
    auto oneRecord = [&](const std::string& picture) {
        return nlohmann::json::array({Record("Bakery", picture, 1)}).dump();
    };
    nlohmann::json tooMany = nlohmann::json::array();
    // One record over the limit of 100. Each is complete in itself, so only the count can be the
    // reason to refuse.
    for (int i = 0; i < 101; ++i) tooMany.push_back(Record("A" + std::to_string(i), server.Pic("red.png"), i));
    nlohmann::json noneComplete = nlohmann::json::parse(ThreeRecords(server));
    // With all three records spoiled none is left to show, which makes the whole feed bad. A
    // single spoiled record would only be left out.
    for (auto& record : noneComplete) record.erase("button_url");
    // Still valid JSON, an empty array, but 1,048,578 bytes long with its brackets, so it is the
    // size that gets it refused.
    std::string bigBody = "[" + std::string(1 << 20, ' ') + "]";

    struct Case {
        const char* name;
        std::string feed;
        int status;
        std::string base;  // empty: the server
        const char* logged;
    } cases[] = {
        {"body over 1 MiB", bigBody, 200, "", "feed request failed"},
        {"not an array", "{\"app_name\":\"x\"}", 200, "", "not a JSON array"},
        {"not JSON", "[{\"app_name\":", 200, "", "not JSON"},
        {"more than 100 records", tooMany.dump(), 200, "", "more than 100"},
        {"no record complete", noneComplete.dump(), 200, "", "no record of the feed is complete (record 0 lacks the text \"button_url\")"},
        {"server error", "[]", 500, "", "feed request failed"},
        {"slow server", "", 200, "slow", "feed request failed"},
        {"picture over 4 MiB", oneRecord(server.Pic("heavy.png")), 200, "", "picture 0"},
        {"picture over 4096 px", oneRecord(server.Pic("huge-side.png")), 200, "", "larger than 4096"},
        {"picture that does not decode", oneRecord(server.Pic("broken.png")), 200, "", "does not decode"},
        {"not a picture", oneRecord(server.Pic("not-a-picture.png")), 200, "", "not a PNG, JPEG or GIF"},
        {"picture missing", oneRecord(server.Pic("nowhere.png")), 200, "", "picture 0"},
        {"picture address not http", oneRecord("file:///etc/passwd"), 200, "", "not http or https"},
    };
    for (const auto& k : cases) {
        testsupport::TempDir dir;
        // The previous case left its bad feed on the server, so the good one has to be set again.
        server.SetFeed(ThreeRecords(server));
        {
            CrossPromoFeed first(Config(dir, server.Base()));
            ASSERT_EQ(LoadNow(first).items.size(), 3u) << k.name;
        }
        CrossPromoCache cache(dir.Path());
        auto before = Snapshot(cache.Directory());

        server.SetFeed(k.feed, k.status);
        std::string base = k.base.empty() ? server.Base() : server.Base() + "/slow?";
        // Created after the good load, so the count below covers the bad one alone.
        testsupport::LogLines log;
        CrossPromoFeedConfig config = Config(dir, base);
        CrossPromoFeed feed(config);
        CrossPromoLoad load = LoadNow(feed);

        int warnings = 0;
        // Each comparison adds 0 or 1, so this counts the feed's lines whatever their level. A
        // failure reported at two places would make it 2.
        for (auto& l : log.All()) warnings += l.text.find("[CrossPromoFeed]") != std::string::npos;
        EXPECT_EQ(warnings, 1) << k.name;
        EXPECT_TRUE(log.Contains(k.logged)) << k.name << ": " << (log.All().empty() ? "" : log.All()[0].text);
        EXPECT_EQ(Snapshot(cache.Directory()), before) << k.name;
        // The game goes on with the banners it had, names and all.
        EXPECT_EQ(Names(load), (std::vector<std::string>{"Bakery", "Farm", "Garden"})) << k.name;
    }
}

// A record that is not complete is left out on its own, with a line saying why; the other
// banners show and are cached with their pictures in order.
TEST(CrossPromoFeed, AnIncompleteRecordIsLeftOutAndTheRestOfTheFeedShows) {
    PromoServer server;
    // The spoil functions capture nothing, which lets them convert to plain function pointers.
    struct Case {
        const char* name;
        void (*spoil)(nlohmann::json& record);
        const char* logged;
    } cases[] = {
        {"no analytics_name", [](nlohmann::json& r) { r.erase("analytics_name"); }, "lacks the text \"analytics_name\""},
        {"an id in quotes", [](nlohmann::json& r) { r["id"] = "2"; }, "lacks the whole number \"id\""},
        {"a fractional id", [](nlohmann::json& r) { r["id"] = 2.5; }, "lacks the whole number \"id\""},
        {"no button_url", [](nlohmann::json& r) { r.erase("button_url"); }, "lacks the text \"button_url\""},
        {"a numeric app_name", [](nlohmann::json& r) { r["app_name"] = 7; }, "lacks the text \"app_name\""},
        {"not an object", [](nlohmann::json& r) { r = nlohmann::json::array({1, 2}); }, "is not an object"},
    };
    for (const auto& k : cases) {
        nlohmann::json feedJson = nlohmann::json::parse(ThreeRecords(server));
        // The middle record is spoiled so that the gap has to close: Garden is record 2 of the
        // feed but must become banner 1 with Pic1.png. Spoiling the last one would not show a
        // picture stored under its old number.
        k.spoil(feedJson[1]);
        server.SetFeed(feedJson.dump());
        testsupport::TempDir dir;
        testsupport::LogLines log;
        CrossPromoFeed feed(Config(dir, server.Base()));
        CrossPromoLoad load = LoadNow(feed);
        EXPECT_EQ(Names(load), (std::vector<std::string>{"Bakery", "Garden"})) << k.name;
        // The number in the line is the record's place in the feed, counted from 0, not its id.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 std::string("[CrossPromoFeed] Left out of the feed: record 1 ") + k.logged))
            << k.name;
        auto records = engine::Files::ReadText(CrossPromoCache(dir.Path()).RecordsFile()).value;
        EXPECT_EQ(CrossPromoCache::ReadOfflineLinks(records),
                  (std::vector<std::string>{"https://store.example.com/Bakery", "https://store.example.com/Garden"}))
            << k.name;
        CrossPromoCache cache(dir.Path());
        auto files = Snapshot(cache.Directory());
        // One records file and two pictures; a third picture would mean that the spoiled record's
        // banner was cached as well.
        EXPECT_EQ(files.size(), 3u) << k.name << ": JSON.json, Pic0.png and Pic1.png";
        ASSERT_EQ(load.items.size(), 2u) << k.name;
        EXPECT_EQ(engine::Resources::SpritePath(load.items[1].image), cache.PicturePath(1).string()) << k.name;
    }
}

TEST(CrossPromoCache, OfflineNamesAreReadRecordByRecord) {
    // A record without a name, or one that doesn't parse, gives an empty name instead of being
    // skipped, so each name keeps the position of its record. Only the record's own app_name
    // counts, not one in a nested object, and braces or escaped quotes inside a text don't end the
    // record: the second name of the first case is B{}".
    struct Case {
        const char* name;
        std::string text;
        size_t limit;
        std::vector<std::string> names;
    } cases[] = {
        {"compact records", "{\"app_name\":\"A\",\"id\":1}{\"app_name\":\"B{}\\\"\"}", 100, {"A", "B{}\""}},
        {"nested values", "{\"x\":{\"app_name\":\"no\"},\"app_name\":\"C\"}", 100, {"C"}},
        {"a record without a name", "{\"button_url\":\"https://a\"}{\"app_name\":\"B\"}", 100, {"", "B"}},
        {"a damaged record", "{\"app_name\":\"A\",}{\"app_name\":\"B\"}", 100, {"", "B"}},
        {"the limit", "{\"app_name\":\"A\"}{\"app_name\":\"B\"}", 1, {"A"}},
        {"nothing", "", 100, {}},
    };
    for (const auto& k : cases) EXPECT_EQ(CrossPromoCache::ReadOfflineNames(k.text, k.limit), k.names) << k.name;
}

TEST(CrossPromoFeed, ASecondGoodLoadReplacesTheCacheWhole) {
    PromoServer server;
    testsupport::TempDir dir;
    server.SetFeed(ThreeRecords(server));
    {
        CrossPromoFeed feed(Config(dir, server.Base()));
        LoadNow(feed);
    }
    // One record after three: the old Pic1.png and Pic2.png have to go too, which takes the
    // directory from four files to two.
    server.SetFeed(nlohmann::json::array({Record("Zoo", server.Pic("green.png"), 9)}).dump());
    CrossPromoFeed feed(Config(dir, server.Base()));
    EXPECT_EQ(LoadNow(feed).items.size(), 1u);
    CrossPromoCache cache(dir.Path());
    EXPECT_EQ(Snapshot(cache.Directory()).size(), 2u) << "JSON.json and Pic0.png only";
    auto records = engine::Files::ReadText(cache.RecordsFile()).value;
    EXPECT_EQ(records.find("Bakery"), std::string::npos);
    EXPECT_EQ(CrossPromoCache::ReadOfflineLinks(records), std::vector<std::string>{"https://store.example.com/Zoo"});
}

TEST(CrossPromoCache, AnInterruptedSwapIsUndoneOnTheNextLoad) {
    testsupport::TempDir dir;
    WriteCache(dir.Path(), 2);
    CrossPromoCache cache(dir.Path());
    // As if the process died between moving the old cache aside and moving the new one in.
    std::filesystem::rename(cache.Directory(), dir.Path() / "CrossPromoTexture.old");
    // An unfinished new directory lies beside the old one and the cache directory itself is gone,
    // so the load has to bring the old one back before it reads anything.
    std::filesystem::create_directories(dir.Path() / "CrossPromoTexture.new");
    // Offline, so the two banners can come only from the restored cache.
    CrossPromoFeed feed(Config(dir, "", false));
    EXPECT_EQ(LoadNow(feed).items.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "CrossPromoTexture.new"));
}

TEST(CrossPromoCache, OfflineLinksFollowTheCacheReadingRules) {
    // Links are found by searching the text, not by parsing JSON, so cut-off records still give a
    // result: a key at the very end yields an empty link, and a missing closing quote takes the
    // rest of the text. A record without the key adds nothing here, while the name reader adds an
    // empty entry. The limit counts links, so a limit of 2 keeps "1" and "2" and drops "3".
    struct Case {
        const char* name;
        std::string text;
        size_t limit;
        std::vector<std::string> links;
    } cases[] = {
        {"compact records", "{\"app_name\":\"A\",\"button_url\":\"https://a\",\"id\":1}{\"button_url\":\"http://b\"}",
         100, {"https://a", "http://b"}},
        {"src\" before the link wins", "{\"button_url\":\"x\",\"img\":\"src\"https://c\"}", 100, {"https://c"}},
        {"no key", "{\"app_name\":\"A\"}", 100, {}},
        {"limit", "{\"button_url\":\"1\"}{\"button_url\":\"2\"}{\"button_url\":\"3\"}", 2, {"1", "2"}},
        {"key at the very end", "{\"button_url", 100, {""}},
        {"no closing quote", "{\"button_url\":\"https://d", 100, {"https://d"}},
    };
    for (const auto& k : cases) EXPECT_EQ(CrossPromoCache::ReadOfflineLinks(k.text, k.limit), k.links) << k.name;
}
