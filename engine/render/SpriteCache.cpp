#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FrameEviction.h"
#include "engine/render/PremultipliedSurface.h"
#include "engine/render/RasterDiskCache.h"
#include "engine/render/SpriteBucket.h"
#include "engine/render/SpriteInfo.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::atomic<unsigned long long> g_rasterizations{0};

// About a minute at 60 fps: long enough that a screen coming back finds its textures.
constexpr unsigned long long kEvictAfterFrames = 3600;

// The SDL renderer blends straight alpha; the disk cache keeps premultiplied pixels.
void UnpremultiplyInPlace(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) + size_t(surface->pitch) * size_t(y));
        for (int x = 0; x < surface->w; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            if (a == 255) continue;
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
        }
    }
}

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

struct SpriteCache::Impl {
    struct Entry {
        SpriteTexture tex;
        unsigned long long lastUsed = 0;
    };
    SDL_Renderer* renderer = nullptr;
    CacheStorage storage = CacheStorage::Textures;
    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, bool, std::less<>> broken;  // logged once, never retried
    unsigned long long frame = 0;
    std::string key;  // reused to avoid an allocation per lookup

    void Fail(std::string_view sprite, const std::string& what) {
        auto [it, inserted] = broken.emplace(std::string(sprite), true);
        if (inserted) Log::Error("SpriteCache", std::string(sprite) + ": " + what);
    }

    SDL_Texture* Upload(SDL_Surface* surface, std::string_view sprite) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (!t) {
            Fail(sprite, std::string("texture upload failed: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }

    // Keeps the picture in the form the drawing path reads; false (logged) on failure.
    bool Store(SDL_Surface* surface, std::string_view sprite, SpriteTexture& tex) {
        if (storage == CacheStorage::Pixels) {
            tex.pixels = ToPremultipliedArgb(surface);
            if (!tex.pixels) Fail(sprite, std::string("pixel conversion failed: ") + SDL_GetError());
            return tex.pixels != nullptr;
        }
        tex.texture = Upload(surface, sprite);
        return tex.texture != nullptr;
    }

    // A raster read back from disk (premultiplied ARGB8888, owned here from now on).
    bool StoreCached(SDL_Surface* premultiplied, std::string_view sprite, SpriteTexture& tex) {
        if (storage == CacheStorage::Pixels) {
            tex.pixels = premultiplied;
            return true;
        }
        UnpremultiplyInPlace(premultiplied);
        tex.texture = Upload(premultiplied, sprite);
        return tex.texture != nullptr;
    }

    // Fresh rasterization onto disk for the next run, in the premultiplied form either path reads.
    void SaveToDisk(const std::string& diskKey, SDL_Surface* fresh, const SpriteTexture& tex) {
        if (diskKey.empty()) return;
        if (tex.pixels) {
            RasterDiskCache::Save(diskKey, tex.pixels);
            return;
        }
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(fresh, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!copy) return;
        if (SDL_PremultiplyAlpha(copy->w, copy->h, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch,
                                 SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) == 0)
            RasterDiskCache::Save(diskKey, copy);
        SDL_FreeSurface(copy);
    }

    void Release(Entry& e) {
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
        if (e.tex.pixels) SDL_FreeSurface(e.tex.pixels);
        e.tex.texture = nullptr;
        e.tex.pixels = nullptr;
    }
};

SpriteCache::SpriteCache(SDL_Renderer* renderer, CacheStorage storage) : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
    impl_->storage = storage;
}

SpriteCache::~SpriteCache() { Clear(); }

const SpriteTexture* SpriteCache::Get(std::string_view sprite, Vec2 drawnPixels) {
    Impl& m = *impl_;
    if (sprite.empty() || m.broken.count(sprite)) return nullptr;

    Vec2 intrinsic;
    bool hasSize = SpriteIntrinsicSize(sprite, intrinsic);
    // The raster's larger side must cover the larger scale at which either axis is drawn.
    float needed = std::max(std::fabs(drawnPixels.x), std::fabs(drawnPixels.y));
    bool wide = true;
    if (hasSize) {
        float scale = std::max(std::fabs(drawnPixels.x) / intrinsic.x, std::fabs(drawnPixels.y) / intrinsic.y);
        needed = scale * std::max(intrinsic.x, intrinsic.y);
        wide = intrinsic.x >= intrinsic.y;
    }

    std::string path;
    // PNGs have one size; only SVGs are keyed by bucket.
    m.key.assign(sprite);
    m.key += '#';
    int bucket = SpriteBucketIndex(needed);
    m.key += std::to_string(bucket);
    if (auto it = m.entries.find(m.key); it != m.entries.end()) {
        it->second.lastUsed = m.frame;
        return &it->second.tex;
    }
    m.key.assign(sprite);
    m.key += "#png";
    if (auto it = m.entries.find(m.key); it != m.entries.end()) {
        it->second.lastUsed = m.frame;
        return &it->second.tex;
    }

    path = Resources::SpritePath(sprite);
    if (path.empty()) {
        m.Fail(sprite, "missing (no sprites/" + std::string(sprite) + ".svg or .png)");
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    bool svg = EndsWith(path, ".svg");
    std::string diskKey;
    if (svg) {
        int size = SpriteBucketSize(needed);
        if (RasterDiskCache::Enabled()) {
            diskKey = RasterDiskCache::KeyFor(sprite, path, size, wide);
            if (SDL_Surface* cached = RasterDiskCache::Load(diskKey)) {
                Impl::Entry e;
                e.tex.width = cached->w;
                e.tex.height = cached->h;
                if (!m.StoreCached(cached, sprite, e.tex)) return nullptr;
                e.lastUsed = m.frame;
                auto [it, _] = m.entries.emplace(std::string(sprite) + "#" + std::to_string(bucket), e);
                return &it->second.tex;
            }
        }
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (!rw) {
            m.Fail(sprite, std::string("cannot be opened: ") + SDL_GetError());
            return nullptr;
        }
        surface = IMG_LoadSizedSVG_RW(rw, wide ? size : 0, wide ? 0 : size);
        SDL_RWclose(rw);
    } else {
        surface = IMG_Load(path.c_str());
    }
    ++g_rasterizations;
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        m.Fail(sprite, std::string(svg ? "SVG cannot be rasterized: " : "picture cannot be decoded: ") + IMG_GetError());
        return nullptr;
    }
    Impl::Entry e;
    e.tex.width = surface->w;
    e.tex.height = surface->h;
    if (!diskKey.empty() && m.storage == CacheStorage::Textures) m.SaveToDisk(diskKey, surface, e.tex);
    if (!m.Store(surface, sprite, e.tex)) return nullptr;
    if (!diskKey.empty() && m.storage == CacheStorage::Pixels) m.SaveToDisk(diskKey, nullptr, e.tex);
    e.lastUsed = m.frame;
    std::string key(sprite);
    key += svg ? "#" + std::to_string(bucket) : std::string("#png");
    auto [it, _] = m.entries.emplace(std::move(key), e);
    return &it->second.tex;
}

void SpriteCache::EndFrame() {
    Impl& m = *impl_;
    EvictUnusedEntries(m.entries, m.frame, 600, kEvictAfterFrames, [&m](Impl::Entry& e) { m.Release(e); });
}

void SpriteCache::Clear() {
    for (auto& [k, e] : impl_->entries) impl_->Release(e);
    impl_->entries.clear();
    impl_->broken.clear();
}

size_t SpriteCache::EntryCount() const { return impl_->entries.size(); }

unsigned long long SpriteCache::Rasterizations() { return g_rasterizations.load(); }

}  // namespace engine
