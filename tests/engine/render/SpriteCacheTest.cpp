// Sprite rasterization: bucketed sizes, cache hits, failures, and what reaches the pixels.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/render/SpriteBucket.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteInfo.h"
#include "engine/render/TextCache.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Twice as wide as high, whatever the name says. The 2:1 shape is what the height checks below
// count on, and the plain red is what the pixel checks look for.
constexpr const char* kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)"
    R"(<rect width="100" height="50" fill="#ff0000"/></svg>)";

class SpriteCacheTest : public ::testing::Test {
protected:
    // Prepares one good sprite and one that exists but cannot be parsed. The name t/nothere is
    // used for a missing file and never written.
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "sprites/t");
        std::ofstream(dir_ / "sprites/t/wide.svg") << kSquareSvg;
        std::ofstream(dir_ / "sprites/t/broken.svg") << "this is not svg at all";
        Resources::SetAssetDir(dir_.Path().string());
        ClearSpriteInfoCache();
        // A fatal failure here makes gtest skip the test body, so no test runs with a null
        // renderer.
        ASSERT_TRUE(target_.Ok()) << target_.Error();
        renderer_ = target_.Renderer();
        // Ten canvas units make one pixel, so a rect of 1000 by 500 units is drawn 100 by 50
        // pixels large.
        canvas_.SetScreenSize(256, 144);  // scale 0.1
    }
    void TearDown() override {
        Resources::SetAssetDir("");
        ClearSpriteInfoCache();
    }
    // Counts rows from the top, while canvas y grows upwards. Row 143 is the bottom one, hence the
    // 143 - y in the tests.
    std::uint32_t Pixel(int x, int yFromTop) const { return target_.PixelAt(x, yFromTop); }

    testsupport::TempDir dir_;
    OffscreenTarget target_{256, 144};
    // Borrowed from target_, which lives as long as the fixture.
    SDL_Renderer* renderer_ = nullptr;
    Canvas canvas_;
};

}  // namespace

TEST(SpriteBucket, SizesStepGeometricallyAndClamp) {
    EXPECT_EQ(SpriteBucketSize(0), kSpriteBucketMin);
    EXPECT_EQ(SpriteBucketSize(-5), kSpriteBucketMin);
    // NaN fails every comparison, so it needs this check of its own: it must end in the smallest
    // bucket and not become an arbitrary integer.
    EXPECT_EQ(SpriteBucketSize(std::nanf("")), kSpriteBucketMin);
    EXPECT_EQ(SpriteBucketSize(16), 16);
    EXPECT_EQ(SpriteBucketSize(1e9f), kSpriteBucketMax);
    EXPECT_EQ(SpriteBucketSize(4096), kSpriteBucketMax);
    // Every bucket covers the size asked for, and the next size up starts a new bucket
    // no more than ~19 % larger.
    for (float px = 1; px < 5000; px *= 1.013f) {
        // Sizes grow by 1.3 % per step, much finer than the buckets, so the loop passes through
        // each bucket several times.
        int size = SpriteBucketSize(px);
        if (px <= kSpriteBucketMax) {
            EXPECT_GE(float(size), px) << px;
        }
        int index = SpriteBucketIndex(px);
        // The first bucket has none below it, and the last one is cut off by the maximum, so
        // neither tells anything about the step.
        if (index > 0 && size < kSpriteBucketMax) {
            // Half a pixel under this bucket's size still belongs to this bucket or to the one
            // below, and the ratio is held to 1.25 rather than 1.19 because bucket sizes are whole
            // pixels.
            int below = SpriteBucketSize(float(size) - 0.5f);
            EXPECT_LT(float(size) / float(below), 1.25f);
        }
    }
    // A boundary belongs to the bucket it ends; just above it is the next bucket.
    int b = SpriteBucketSize(100);
    EXPECT_EQ(SpriteBucketIndex(float(b)), SpriteBucketIndex(100));
    EXPECT_EQ(SpriteBucketIndex(float(b) + 0.01f), SpriteBucketIndex(100) + 1);
}

TEST(SpriteInfo, SvgSizeFromAttributesOrViewBox) {
    // With one side given, the other follows from the viewBox: 150 × 200 / 300 = 100. Percentages
    // say nothing about pixels and give way to the viewBox. The stroke-width case catches a search
    // that finds "width" inside a longer attribute name.
    struct Case {
        const char* svg;
        bool ok;
        Vec2 size;
    } cases[] = {
        {R"(<svg width="100" height="50">)", true, {100, 50}},
        {R"(<svg width="100px" height="50px">)", true, {100, 50}},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 300 200">)", true, {300, 200}},
        {R"(<svg viewBox="0,0,300,200">)", true, {300, 200}},
        {R"(<svg width="150" viewBox="0 0 300 200">)", true, {150, 100}},
        {R"(<svg width="100%" height="100%" viewBox="0 0 40 20">)", true, {40, 20}},
        {R"(<svg stroke-width="3" width="8" height="4">)", true, {8, 4}},
        {R"(<svg>)", false, {}},
        {R"(<svg viewBox="0 0 0 10">)", false, {}},
        {"not svg", false, {}},
    };
    for (const Case& c : cases) {
        Vec2 size;
        EXPECT_EQ(ParseSvgSize(c.svg, size), c.ok) << c.svg;
        // On failure only the return value counts; the size is left unchecked.
        if (c.ok) {
            EXPECT_EQ(size, c.size) << c.svg;
        }
    }
}

TEST_F(SpriteCacheTest, SameSizeRasterizesOnceAndABucketAbsorbsSmallChanges) {
    SpriteCache cache(renderer_);
    auto before = SpriteCache::Rasterizations();
    const SpriteTexture* t = cache.Get("t/wide", {200, 100});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, SpriteBucketSize(200));
    // The height follows the picture's 2:1 shape, not the size asked for, with one pixel allowed
    // for rounding.
    EXPECT_NEAR(t->height, SpriteBucketSize(200) / 2, 1);
    EXPECT_EQ(cache.Get("t/wide", {200, 100}), t);
    // Returning the same pointer shows that the entry was reused. A pixel less than the bucket's
    // size is far from the next bucket down, which is some 16 % smaller.
    EXPECT_EQ(cache.Get("t/wide", {float(t->width) - 1, 100}), t);  // same bucket
    EXPECT_EQ(SpriteCache::Rasterizations() - before, 1u);

    // Past the bucket: a larger raster.
    const SpriteTexture* bigger = cache.Get("t/wide", {float(t->width) + 1, 100});
    ASSERT_NE(bigger, nullptr);
    // Reads the first entry after a second was added, so pointers handed out earlier have to stay
    // valid when the cache grows.
    EXPECT_GT(bigger->width, t->width);
    EXPECT_EQ(SpriteCache::Rasterizations() - before, 2u);
    // The height alone can ask for more: drawn 100×200 needs a 400 px wide raster of a 2:1 picture.
    const SpriteTexture* tall = cache.Get("t/wide", {100, 200});
    ASSERT_NE(tall, nullptr);
    EXPECT_GE(tall->height, 200);
}

TEST_F(SpriteCacheTest, ScaleTweenSettlesAndSteadyFramesRasterizeNothing) {
    SdlRenderContext ctx(renderer_, canvas_);
    NodePtr n = Node::Create("sprite");
    // 100 by 50 pixels at the fixture's scale, growing to almost twice that in the loop.
    n->sizeDelta = {1000, 500};
    auto* img = n->AddComponent<Image>();
    img->sprite = "t/wide";
    auto before = SpriteCache::Rasterizations();
    for (int frame = 0; frame < 60; ++frame) {
        n->localScale = {1 + frame / 60.0f, 1 + frame / 60.0f, 1};  // doubles over a second
        img->Draw(ctx);
        ctx.EndFrame();
    }
    auto during = SpriteCache::Rasterizations() - before;
    EXPECT_GE(during, 2u);
    EXPECT_LE(during, 6u);  // about log(2)/log(1.19) buckets, not one per frame
    // The scale now stays at its last value, so two more seconds of frames must be served wholly
    // from rasters already made.
    auto settled = SpriteCache::Rasterizations();
    for (int frame = 0; frame < 120; ++frame) {
        img->Draw(ctx);
        ctx.EndFrame();
    }
    EXPECT_EQ(SpriteCache::Rasterizations(), settled);
}

TEST_F(SpriteCacheTest, MissingAndBrokenSpritesAreLoggedOnceAndDrawNothing) {
    testsupport::LogLines log;
    SpriteCache cache(renderer_);
    // Three lookups for each name, so a failure has to be remembered: trying again would log it
    // again.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.Get("t/nothere", {50, 50}), nullptr);
        EXPECT_EQ(cache.Get("t/broken", {50, 50}), nullptr);
    }
    int missing = 0, broken = 0;
    for (auto& l : log.All()) {
        // The comparison counts as 1 or 0, so each sum is the number of log lines that mention the
        // name.
        missing += l.text.find("t/nothere") != std::string::npos;
        broken += l.text.find("t/broken") != std::string::npos;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(broken, 1);
}

// Background rasterization: a lookup never waits; until the raster at the size asked for is
// ready the sprite is drawn from a size already made (or not at all), then from its own.
TEST_F(SpriteCacheTest, InTheBackgroundALookupAnswersAtOnceAndTheRasterFollows) {
    // Both kinds of storage must behave alike; only the member that holds the result differs.
    for (CacheStorage storage : {CacheStorage::Textures, CacheStorage::Pixels}) {
        SCOPED_TRACE(storage == CacheStorage::Textures ? "textures" : "pixels");
        SpriteCache cache(renderer_, storage);
        cache.RasterizeInBackground(2);
        auto before = SpriteCache::Rasterizations();
        // Returns null although the sprite is fine, so in this mode a null result does not yet
        // mean failure.
        EXPECT_EQ(cache.Get("t/wide", {200, 100}), nullptr);  // nothing made yet: drawn as nothing
        cache.Get("t/wide", {200, 100});                     // asked twice, made once
        cache.WaitForPending();
        EXPECT_EQ(cache.PendingCount(), 0u);
        EXPECT_EQ(SpriteCache::Rasterizations() - before, 1u);
        const SpriteTexture* small = cache.Get("t/wide", {200, 100});
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(small->width, SpriteBucketSize(200));
        EXPECT_TRUE(storage == CacheStorage::Textures ? small->texture != nullptr : small->pixels != nullptr);

        // A larger size: the small raster stands in until the larger one is ready.
        EXPECT_EQ(cache.Get("t/wide", {800, 400}), small);
        // True means there was something to wait for, so the lookup just above must have asked for
        // the larger raster even though it returned the small one.
        EXPECT_TRUE(cache.WaitForPending());
        const SpriteTexture* large = cache.Get("t/wide", {800, 400});
        ASSERT_NE(large, nullptr);
        EXPECT_EQ(large->width, SpriteBucketSize(800));
        // A smaller size again prefers the nearest larger raster made: the 200 px one.
        EXPECT_EQ(cache.Get("t/wide", {150, 75}), small);
        // The lookup at 150 pixels was answered with the 200 pixel raster but also asked for its
        // own. That one has to be finished before the next call can find nothing pending.
        cache.WaitForPending();
        EXPECT_FALSE(cache.WaitForPending());  // nothing left to wait for
    }
}

TEST_F(SpriteCacheTest, InTheBackgroundALargePictureComesAtAQuarterSizeFirst) {
    SpriteCache cache(renderer_);
    cache.RasterizeInBackground(1);  // one thread: the quarter size is made before the full one
    auto before = SpriteCache::Rasterizations();
    EXPECT_EQ(cache.Get("t/wide", {2000, 1000}), nullptr);
    // Waits only until the sprite has something to show, not until its full size is ready, which
    // is why the next lookup accepts either raster.
    EXPECT_TRUE(cache.WaitForBlanks());
    EXPECT_NE(cache.Get("t/wide", {2000, 1000}), nullptr);  // the quarter size, or already the full one
    cache.WaitForPending();
    const SpriteTexture* full = cache.Get("t/wide", {2000, 1000});
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->width, SpriteBucketSize(2000));
    // The quarter size stays in the cache beside the full one.
    EXPECT_EQ(cache.EntryCount(), 2u);
    EXPECT_EQ(SpriteCache::Rasterizations() - before, 2u);
    // A small picture has no quarter size.
    cache.Get("t/wide", {300, 150});
    // Exactly one more rasterization is expected after this, so the total goes from 2 to 3, not to
    // 4.
    cache.WaitForPending();
    EXPECT_EQ(SpriteCache::Rasterizations() - before, 3u);
}

TEST_F(SpriteCacheTest, InTheBackgroundABrokenSpriteIsLoggedOnceAndAClearDropsWhatIsPending) {
    testsupport::LogLines log;
    {
        // The inner scope destroys the cache while requests are still running, before the log is
        // read.
        SpriteCache cache(renderer_);
        cache.RasterizeInBackground(1);
        EXPECT_EQ(cache.Get("t/broken", {50, 50}), nullptr);
        cache.WaitForPending();
        // The first null above meant not ready yet; these mean the sprite failed, and the failure
        // must be kept rather than queued again.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.Get("t/broken", {50, 50}), nullptr);
        EXPECT_EQ(cache.PendingCount(), 0u);  // not asked for again
        // Cleared and destroyed with requests in flight: nothing leaks, nothing is kept.
        for (float px = 40; px < 2000; px *= 1.3f) cache.Get("t/wide", {px, px / 2});
        // The loop above asks for 15 sizes, from 40 to about 1575 pixels. Steps of 1.3 are wider
        // than a bucket, so each is a request of its own, and a clear has to drop them all at
        // once.
        cache.Clear();
        EXPECT_EQ(cache.PendingCount(), 0u);
        EXPECT_EQ(cache.EntryCount(), 0u);
        // Fills the queue again, so that this time the destructor meets the unfinished work.
        for (float px = 40; px < 2000; px *= 1.3f) cache.Get("t/wide", {px, px / 2});
    }
    int broken = 0;
    for (auto& l : log.All()) broken += l.text.find("t/broken") != std::string::npos;
    EXPECT_EQ(broken, 1);
}

TEST_F(SpriteCacheTest, WorldUnitsLandOnTheRightPixelsWithYUp) {
    SdlRenderContext ctx(renderer_, canvas_);
    ctx.BeginFrame({0, 0, 0, 1});
    // Lower-left 100×100 canvas units = 10×10 pixels at the bottom-left of the picture.
    Vec2 c[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    // Corners go lower left, upper left, upper right, lower right, as in the other draw calls
    // here.
    ctx.DrawRect(c, {0, 1, 0, 1});
    ctx.EndFrame();
    // The mask removes the alpha byte, so only the colour is compared.
    EXPECT_EQ(Pixel(5, 143 - 5) & 0x00ffffffu, 0x0000ff00u);  // near the bottom
    EXPECT_EQ(Pixel(5, 5) & 0x00ffffffu, 0u);                 // top stays clear
    EXPECT_EQ(Pixel(20, 143 - 5) & 0x00ffffffu, 0u);
}

TEST_F(SpriteCacheTest, SpriteTintReachesThePixels) {
    SdlRenderContext ctx(renderer_, canvas_);
    ctx.BeginFrame({0, 0, 0, 1});
    Vec2 c[4] = {{0, 0}, {0, 500}, {1000, 500}, {1000, 0}};  // 100×50 px, the sprite's own size
    ctx.DrawSprite("t/wide", c, {1, 0.5f, 1, 1});            // red × (1, .5, 1) stays red
    ctx.EndFrame();
    // The middle of the sprite, which covers the lowest 50 rows. The picture has no green, so
    // halving green in the tint must leave it near 0.
    std::uint32_t p = Pixel(50, 143 - 25);
    EXPECT_GT((p >> 16) & 0xff, 200u);
    EXPECT_LT((p >> 8) & 0xff, 30u);
}

TEST_F(SpriteCacheTest, LargeTurnedSpritesDrawInTheSoftwareRenderer) {
    // A big raster drawn big and turned: the case the software blitter cannot take whole.
    OffscreenTarget big(1600, 1600);
    ASSERT_TRUE(big.Ok()) << big.Error();
    Canvas canvas;
    canvas.SetScreenSize(1600, 1600);
    SdlRenderContext ctx(big.Renderer(), canvas);
    ctx.BeginFrame({0, 0, 0, 1});
    NodePtr n = Node::Create("big");
    // Anchored to the lower left corner, so the position counts from there. The check at pixel 800
    // expects 1280 units to land on it, a scale of 0.625, which makes the sprite 1800 × 0.625 =
    // 1125 pixels wide.
    n->anchorMin = n->anchorMax = {0, 0};
    n->anchoredPosition = {1280, 1280};
    n->sizeDelta = {1800, 1800};
    n->localEulerAngles = {0, 0, 35};
    auto* img = n->AddComponent<Image>();
    img->sprite = "t/wide";
    img->color = {1, 1, 1, 0.9f};
    img->Draw(ctx);
    ctx.EndFrame();
    big.Flush();
    // Red at 0.9 alpha over black comes to about 230; the limit of 150 leaves room for the
    // renderer's rounding and filtering.
    EXPECT_GT((big.PixelAt(800, 800) >> 16) & 0xff, 150u);  // the centre is red
}

TEST_F(SpriteCacheTest, PreservedAspectFitsTheSpriteInsideTheRect) {
    NodePtr n = Node::Create("img");
    // Puts the rect's lower left corner at the node's origin, so the corners can be read off
    // directly.
    n->pivot = {0, 0};
    n->sizeDelta = {400, 400};  // square rect, 2:1 sprite → 400×200 centred vertically
    auto* img = n->AddComponent<Image>();
    img->sprite = "t/wide";
    img->preserveAspect = true;
    // Stands in for a real renderer and records the corners the image asks for. Its scale of 1
    // keeps them in canvas units.
    struct Capture : RenderContext {
        Vec2 corners[4];
        float ScaleFactor() const override { return 1; }
        // The corners are copied because the array belongs to the caller and need not outlive the
        // call.
        void DrawSprite(std::string_view, const Vec2 c[4], Color) override { std::copy(c, c + 4, corners); }
        void DrawSpriteRegion(std::string_view, const Vec2*, Vec2, Vec2, Color) override {}
        void DrawTriangles(std::string_view, const std::vector<Vertex>&, const std::vector<int>&) override {}
        void DrawRect(const Vec2*, Color) override {}
        void DrawText(std::string_view, const Vec2*, const TextStyle&) override {}
    } capture;
    img->Draw(capture);
    // Fitting the width of 400 gives a height of 200. The other 200 units are shared above and
    // below, so the sprite spans y from 100 to 300.
    EXPECT_EQ(capture.corners[0], Vec2(0, 100));
    EXPECT_EQ(capture.corners[2], Vec2(400, 300));

    ASSERT_TRUE(img->SetNativeSize());
    EXPECT_EQ(n->sizeDelta, Vec2(100, 50));
    img->sprite = "t/nothere";
    // A sprite that cannot be found has no native size, which is reported through the return
    // value.
    EXPECT_FALSE(img->SetNativeSize());
}

TEST_F(SpriteCacheTest, TextRendersWithTheShippedFontAndAMissingFontIsLoggedOnce) {
    // Fonts live in the real asset dir.
    Resources::SetAssetDir("");
    SdlRenderContext ctx(renderer_, canvas_);
    TextStyle style;
    style.size = 400;  // 40 px
    Vec2 c[4] = {{0, 0}, {0, 1440}, {2560, 1440}, {2560, 0}};
    auto before = TextCache::Renders();
    ctx.DrawText("Hello", c, style);
    // Same text, box and style, so the second draw must reuse the rendered text: one render and
    // one entry.
    ctx.DrawText("Hello", c, style);
    EXPECT_EQ(TextCache::Renders() - before, 1u);
    EXPECT_EQ(ctx.Texts().EntryCount(), 1u);

    testsupport::LogLines log;
    style.font = "NoSuchFont";
    ctx.DrawText("Hello", c, style);
    // A different text, so the text cache cannot account for the single log line. The missing font
    // itself has to be remembered.
    ctx.DrawText("Again", c, style);
    int lines = 0;
    for (auto& l : log.All()) lines += l.text.find("NoSuchFont") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(TextRenderSize, CoversTheWantedSizeInSmallSteps) {
    // Size 0 still gives one pixel, and 12.2 goes up to 13, never down, so text is not enlarged
    // when drawn.
    EXPECT_EQ(TextRenderPixelSize(0), 1);
    EXPECT_EQ(TextRenderPixelSize(12.2f), 13);
    for (float px = 17; px < 900; px *= 1.01f) {
        int r = TextRenderPixelSize(px);
        EXPECT_GE(float(r), px);
        // Allows 4 % for the step and one pixel for rounding up: at 100 pixels the result may be
        // at most 105.
        EXPECT_LE(float(r), px * 1.04f + 1);
    }
}

TEST(ComponentFields, ImageAndTextFromTemplateFields) {
    using nlohmann::json;
    // The fill amount of 2 is meant to be out of range and must come back clamped to 1. The
    // colour's last two digits, 80, are its alpha: 128 of 255, about 0.5.
    auto img = Image::FromJson(json::parse(
        R"({"sprite":"a/b","color":"#ff000080","preserveAspect":true,"fillAmount":2,"fillMethod":"Radial360","raycastTarget":false})"));
    // Points into the component that img owns, so img has to stay in scope for the checks. A
    // component of another type would give null here.
    auto* i = dynamic_cast<Image*>(img.get());
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->sprite, "a/b");
    EXPECT_NEAR(i->color.a, 128 / 255.0f, 1e-3);
    EXPECT_TRUE(i->preserveAspect);
    EXPECT_FLOAT_EQ(i->fillAmount, 1.0f);
    EXPECT_EQ(i->fillMethod, FillMethod::Radial360);
    EXPECT_FALSE(i->raycastTarget);

    // Each entry spoils one field: a word in place of a hex colour, a number in place of a string,
    // an unknown fill method.
    const char* bad[] = {
        R"({"color":"red"})",
        R"({"color":12})",
        R"({"fillMethod":"Diagonal"})",
    };
    // Bad fields must throw rather than fall back to a default, so a mistake in a template shows
    // up when it is loaded.
    for (const char* b : bad) EXPECT_THROW(Image::FromJson(json::parse(b)), std::runtime_error) << b;
    // An unknown alignment, a size of zero, and a colour with too few digits.
    const char* badText[] = {R"({"align":"middle"})", R"({"size":0})", R"({"outlineColor":"#12"})"};
    for (const char* b : badText) EXPECT_THROW(Text::FromJson(json::parse(b)), std::runtime_error) << b;
}
