// Rasterized SVGs kept on disk between runs: hits, stale files, damaged files, names, the cap.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/RasterDiskCache.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteInfo.h"
#include "engine/resources/Resources.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Soft edges and a translucent fill, so premultiplication matters.
constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60" viewBox="0 0 100 60">)"
    R"(<circle cx="40" cy="30" r="25" fill="#3080ff" fill-opacity="0.4"/>)"
    R"(<rect x="50" y="10" width="40" height="40" fill="#ff8000"/></svg>)";
// Has the same 100 by 60 size as kSvg, so swapping one for the other changes the bytes of the file
// but not the raster size that follows from it.
constexpr const char* kOtherSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60" viewBox="0 0 100 60">)"
    R"(<rect width="100" height="60" fill="#00ff00"/></svg>)";

// Members are public because the lambdas in the case tables reach them through a plain
// RasterDiskCacheTest reference, and protected access from the derived test class would not allow
// that.
class RasterDiskCacheTest : public ::testing::Test {
public:
    // The asset directory, the sprite info and the disk cache are process-wide state, so each test
    // sets them up afresh. The cache is enabled last, once the sources it will look at are in
    // place.
    void SetUp() override {
        fs::create_directories(assets_ / "sprites/t");
        WriteSvg("a", kSvg);
        WriteSvg("b", kOtherSvg);
        Resources::SetAssetDir(assets_.Path().string());
        // Every test uses the same sprite names in another temporary directory, so info remembered
        // from an earlier test must not answer for these files.
        ClearSpriteInfoCache();
        RasterDiskCache::Enable(CacheDir());
    }
    void TearDown() override {
        // This runs before the fixture's members are destroyed, so the cache is already off when
        // the temporary directories go away.
        RasterDiskCache::Disable();
        Resources::SetAssetDir("");
        ClearSpriteInfoCache();
    }
    void WriteSvg(const std::string& name, const char* text) {
        // The stream is a temporary and closes at the end of the statement, so the whole text is
        // on disk before the caller goes on. A subdirectory in the name has to exist already,
        // since opening a stream creates none.
        std::ofstream(assets_ / ("sprites/t/" + name + ".svg"), std::ios::trunc) << text;
    }
    // Not created here, so its existence tells a test whether anything was written.
    fs::path CacheDir() const { return data_.Path() / "RasterCache"; }
    std::vector<fs::path> CacheFiles() const {
        std::vector<fs::path> out;
        std::error_code ec;
        // With the error code a missing directory gives an empty list instead of an exception. The
        // order of the entries is unspecified, so callers use the first one only when they expect
        // a single file.
        for (auto& e : fs::directory_iterator(CacheDir(), ec)) out.push_back(e.path());
        return out;
    }
    // Pixels of one raster through a fresh cache (as a new run would see it).
    static std::vector<std::uint32_t> PixelsOf(const char* sprite, Vec2 size, int* w = nullptr) {
        // Pixel storage works without a renderer. The cache is local, so a repeated call finds
        // nothing in memory and has to go to the disk cache or rasterize again.
        SpriteCache cache(nullptr, CacheStorage::Pixels);
        const SpriteTexture* t = cache.Get(sprite, size);
        if (!t || !t->pixels) return {};
        SDL_Surface* s = t->pixels;
        std::vector<std::uint32_t> out;
        for (int y = 0; y < s->h; ++y) {
            // The pitch is in bytes and may exceed four times the width, so rows are copied one by
            // one. Padding bytes would otherwise get into the comparisons.
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(s->pixels) + y * s->pitch);
            out.insert(out.end(), row, row + s->w);
        }
        if (w) *w = s->w;
        return out;
    }

    testsupport::TempDir assets_;
    // Kept apart from the assets, so a test can demand that this directory stays completely empty.
    testsupport::TempDir data_;
};

}  // namespace

TEST_F(RasterDiskCacheTest, HitGivesTheFreshPixelsWithoutRasterizing) {
    // The counter runs on across caches and tests, so checks compare it with the value at the
    // start, not with zero.
    auto before = SpriteCache::Rasterizations();
    int w1 = 0, w2 = 0;
    auto fresh = PixelsOf("t/a", {200, 120}, &w1);
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(SpriteCache::Rasterizations(), before + 1);
    RasterDiskCache::Flush();
    ASSERT_EQ(CacheFiles().size(), 1u);

    auto cached = PixelsOf("t/a", {200, 120}, &w2);
    // An unchanged count is the proof that the second raster came from the file. Equal pixels
    // alone would also result from rasterizing again.
    EXPECT_EQ(SpriteCache::Rasterizations(), before + 1);
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(cached, fresh);

    // Another raster size is another entry.
    PixelsOf("t/a", {800, 480});
    EXPECT_EQ(SpriteCache::Rasterizations(), before + 2);
    RasterDiskCache::Flush();
    EXPECT_EQ(CacheFiles().size(), 2u);
}

// Flat art is mostly runs of one colour: the file must be far below the raw pixels, or the
// cache fills its cap after a couple of dishes.
TEST_F(RasterDiskCacheTest, FilesHoldCompressedPixels) {
    int w = 0;
    auto pixels = PixelsOf("t/a", {800, 480}, &w);
    ASSERT_FALSE(pixels.empty());
    RasterDiskCache::Flush();
    auto files = CacheFiles();
    ASSERT_EQ(files.size(), 1u);
    // A pixel takes four bytes, so the limit is a tenth of the raw data, header included: 1000
    // pixels are 4000 bytes raw, and the file must stay below 400.
    EXPECT_LT(fs::file_size(files[0]), pixels.size() * 4 / 10);
}

TEST_F(RasterDiskCacheTest, TexturePathTakesTheCachedPixels) {
    OffscreenTarget target(64, 64);
    ASSERT_TRUE(target.Ok()) << target.Error();
    auto before = SpriteCache::Rasterizations();
    {
        SpriteCache cache(target.Renderer(), CacheStorage::Textures);
        ASSERT_NE(cache.Get("t/a", {200, 120}), nullptr);
    }
    RasterDiskCache::Flush();
    // What the texture path wrote is what the pixel path reads, and vice versa.
    auto viaDisk = PixelsOf("t/a", {200, 120});
    EXPECT_EQ(SpriteCache::Rasterizations(), before + 1);
    // With the cache off the same call rasterizes again, which gives an independent picture to
    // hold against the one from disk. This is the second rasterization counted at the end.
    RasterDiskCache::Disable();
    EXPECT_EQ(PixelsOf("t/a", {200, 120}), viaDisk);
    RasterDiskCache::Enable(CacheDir());

    SpriteCache cache(target.Renderer(), CacheStorage::Textures);
    const SpriteTexture* t = cache.Get("t/a", {200, 120});
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->texture, nullptr);
    EXPECT_GT(t->width, 0);
    EXPECT_EQ(SpriteCache::Rasterizations(), before + 2);  // only the run with the cache off
}

TEST_F(RasterDiskCacheTest, ChangedSvgMisses) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as an
        // argument.
        void (*change)(RasterDiskCacheTest&);
    };
    const Case cases[] = {
        {"new content and size", [](RasterDiskCacheTest& t) { t.WriteSvg("a", kOtherSvg); }},
        {"same bytes, new time",
         [](RasterDiskCacheTest& t) {
             fs::path p = t.assets_ / "sprites/t/a.svg";
             // Only the time moves; length and content stay, so the time by itself must be enough
             // to make the entry stale.
             fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(7));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the original picture back, since the first case leaves the other one behind.
        WriteSvg("a", kSvg);
        ClearSpriteInfoCache();
        PixelsOf("t/a", {200, 120});
        RasterDiskCache::Flush();
        c.change(*this);
        // The sprite info is dropped together with the change, so the next lookup sees the file as
        // a new run would.
        ClearSpriteInfoCache();
        auto before = SpriteCache::Rasterizations();
        auto now = PixelsOf("t/a", {200, 120});
        EXPECT_EQ(SpriteCache::Rasterizations(), before + 1);
        RasterDiskCache::Disable();
        EXPECT_EQ(now, PixelsOf("t/a", {200, 120}));  // what the file holds now
        RasterDiskCache::Enable(CacheDir());
    }
}

TEST_F(RasterDiskCacheTest, DamagedFileIsIgnoredAndReplaced) {
    struct Case {
        const char* what;
        void (*damage)(const fs::path& file);
        const char* found;  // how the reader tells the damage
    };
    const Case cases[] = {
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }, "truncated header"},
        {"header cut", [](const fs::path& f) { fs::resize_file(f, 10); }, "truncated header"},
        {"last byte missing", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 1); }, "wrong length"},
        {"extra bytes", [](const fs::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << "xx"; }, "wrong length"},
        {"bad magic",
         [](const fs::path& f) {
             // Opening for both reading and writing keeps the existing content, so the bytes are
             // replaced in place and the length stays right. Only the first check on the content
             // can notice.
             std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
             s.write("XXXX", 4);
         }, "not a raster of this version"},
        {"huge size in header",
         [](const fs::path& f) {
             std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
             s.seekp(8);
             std::uint32_t big = 0xffffffffu;
             s.write(reinterpret_cast<const char*>(&big), 4);
         }, "bad header"},
        {"sides far too large for the packed pixels",  // would make a surface of a gigabyte first
         [](const fs::path& f) {
             std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
             s.seekp(8);
             // 16384 by 16384 pixels at four bytes each are 1,073,741,824 bytes. The expected
             // message is about the length, not the header, so each side passes as a number and
             // the mismatch with the packed data is what gives it away.
             std::uint32_t side = 16384;
             s.write(reinterpret_cast<const char*>(&side), 4);
             s.write(reinterpret_cast<const char*>(&side), 4);
         }, "wrong length"},
        {"pixel flipped",
         [](const fs::path& f) {
             std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
             s.seekg(-5, std::ios::end);
             char c = 0;
             s.read(&c, 1);
             // XOR with a nonzero value is sure to change the byte, while the file keeps its
             // length and header.
             c = char(c ^ 0x5a);
             // The read moved the position one byte on, and a file stream needs a seek between
             // reading and writing.
             s.seekp(-5, std::ios::end);
             s.write(&c, 1);
         }, "damaged pixels"},
        {"key changed",
         [](const fs::path& f) {
             std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
             s.seekp(33);
             s.write("?", 1);
         }, "made for another sprite"},
    };
    // The reference is made with the cache off, so it cannot come from a file.
    RasterDiskCache::Disable();
    auto reference = PixelsOf("t/a", {200, 120});
    ASSERT_FALSE(reference.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Enabling again also starts the once-per-run warning afresh; otherwise only the first
        // case would log one.
        RasterDiskCache::Enable(CacheDir());
        PixelsOf("t/a", {200, 120});
        RasterDiskCache::Flush();
        auto files = CacheFiles();
        ASSERT_EQ(files.size(), 1u);
        c.damage(files[0]);

        // Listens only from here on, so the single warning expected below belongs to reading the
        // damaged file.
        testsupport::LogLines log;
        auto before = SpriteCache::Rasterizations();
        EXPECT_EQ(PixelsOf("t/a", {200, 120}), reference);
        EXPECT_EQ(SpriteCache::Rasterizations(), before + 1);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.found)) << (log.All().empty() ? "" : log.All()[0].text);
        RasterDiskCache::Flush();

        // Replaced by a sound file: the next run hits.
        EXPECT_EQ(PixelsOf("t/a", {200, 120}), reference);
        EXPECT_EQ(SpriteCache::Rasterizations(), before + 1);
        RasterDiskCache::Disable();
        // Leaves no file for the next case, which expects to find exactly one.
        fs::remove_all(CacheDir());
    }
}

TEST_F(RasterDiskCacheTest, DamageIsLoggedOncePerRun) {
    PixelsOf("t/a", {200, 120});
    PixelsOf("t/b", {200, 120});
    RasterDiskCache::Flush();
    // Both files are damaged before either is read, and the cache is not enabled again in between,
    // so the two failures fall into one run and share one warning.
    for (auto& f : CacheFiles()) fs::resize_file(f, 40);
    testsupport::LogLines log;
    PixelsOf("t/a", {200, 120});
    PixelsOf("t/b", {200, 120});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(RasterDiskCacheTest, FileNamesAreHexDigitsOnly) {
    // The explicit length 8 keeps the zero byte inside the key: three letters, the zero and four
    // more. Without it the string would end after "nul".
    const std::string keys[] = {"", "../../etc/passwd", "a/b\\c", std::string("nul\0byte", 8), "ü ünïcode\n\t", std::string(5000, 'x')};
    for (const std::string& key : keys) {
        std::string name = RasterDiskCache::FileNameFor(key);
        EXPECT_EQ(name.size(), 16u);
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos) << name;
    }
    EXPECT_NE(RasterDiskCache::FileNameFor("a"), RasterDiskCache::FileNameFor("b"));

    // Sprite names that look like paths stay inside the cache, and no temporary file is left.
    fs::create_directories(assets_ / "sprites/t/deep");
    WriteSvg("deep/x", kSvg);
    PixelsOf("t/deep/x", {50, 30});
    PixelsOf("t/a", {50, 30});
    RasterDiskCache::Flush();
    auto files = CacheFiles();
    EXPECT_EQ(files.size(), 2u);
    for (auto& f : files) {
        EXPECT_EQ(f.parent_path(), CacheDir());
        // A leftover temporary name with a dot or another letter in it would fail here, and a
        // subdirectory would already have shown up in the list.
        EXPECT_EQ(f.filename().string().find_first_not_of("0123456789abcdef"), std::string::npos) << f;
    }
}

TEST_F(RasterDiskCacheTest, OffWritesNothing) {
    RasterDiskCache::Disable();
    EXPECT_FALSE(RasterDiskCache::Enabled());
    auto before = SpriteCache::Rasterizations();
    PixelsOf("t/a", {200, 120});
    PixelsOf("t/a", {200, 120});
    // Each call has its own memory cache, so with the disk cache off both have to rasterize.
    EXPECT_EQ(SpriteCache::Rasterizations(), before + 2);
    RasterDiskCache::Flush();
    // SetUp had enabled the cache, so this also demands that enabling alone creates no directory.
    EXPECT_FALSE(fs::exists(CacheDir()));
    EXPECT_TRUE(fs::is_empty(data_.Path()));
}

TEST_F(RasterDiskCacheTest, CapDropsTheLeastRecentlyUsed) {
    // Same picture under three names: files of one size, so the cap holds exactly two.
    WriteSvg("b", kSvg);
    PixelsOf("t/a", {400, 240});
    RasterDiskCache::Flush();
    std::uint64_t one = fs::file_size(CacheFiles().at(0));
    // Room for about two files of this size.
    RasterDiskCache::Enable(CacheDir(), one * 2 + one / 2);
    fs::path first = CacheFiles().at(0);
    // Times are set by hand because files written moments apart might not differ measurably.
    fs::last_write_time(first, fs::file_time_type::clock::now() - std::chrono::hours(1));
    PixelsOf("t/b", {400, 240});
    RasterDiskCache::Flush();
    // Reading `a` back marks it used, so the next file pushes `b` out instead.
    fs::path second;
    for (auto& f : CacheFiles())
        if (f != first) second = f;
    fs::last_write_time(second, fs::file_time_type::clock::now() - std::chrono::minutes(30));
    // At this point `a` is an hour old and `b` thirty minutes. The read has to renew the time of
    // `a`, or `a` would be the oldest and go when `c` arrives.
    PixelsOf("t/a", {400, 240});
    WriteSvg("c", kSvg);
    PixelsOf("t/c", {400, 240});
    RasterDiskCache::Flush();
    auto files = CacheFiles();
    std::uint64_t total = 0;
    for (auto& f : files) total += fs::file_size(f);
    EXPECT_LE(total, one * 2 + one / 2);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
    // Dropping one file is enough, so exactly `a` and `c` remain.
    EXPECT_EQ(files.size(), 2u);
}
