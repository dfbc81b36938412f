#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FrameEviction.h"
#include "engine/render/PremultipliedSurface.h"
#include "engine/render/SpriteBucket.h"
#include "engine/render/SpriteInfo.h"
#include "engine/render/SpriteRasterQueue.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::atomic<unsigned long long> g_rasterizations{0};

// About a minute at 60 fps: long enough that a screen coming back finds its textures.
constexpr unsigned long long kEvictAfterFrames = 3600;
// Rasters at least this large (pixels along the side asked for) come at a quarter size first.
constexpr int kLowResFirstFrom = 512;

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void CountSpriteRasterization() { ++g_rasterizations; }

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
    std::unique_ptr<SpriteRasterQueue> queue;  // null: SVGs are rasterized where they are asked for
    std::set<std::string, std::less<>> pending;  // entry keys pushed and not yet taken
    std::set<std::string, std::less<>> blanks;   // pending keys a sprite drawn this frame waits for, with no stand-in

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

    // An SVG raster made by RasterizeSprite, already in the form `storage` keeps.
    const SpriteTexture* Keep(SpriteRasterResult& r) {
        if (!r.surface) {
            Fail(r.sprite, r.error);
            return nullptr;
        }
        Entry e;
        e.tex.width = r.surface->w;
        e.tex.height = r.surface->h;
        if (storage == CacheStorage::Pixels) {
            e.tex.pixels = r.surface;
        } else {
            e.tex.texture = Upload(r.surface, r.sprite);
            if (!e.tex.texture) return nullptr;
        }
        r.surface = nullptr;
        e.lastUsed = frame;
        auto [it, inserted] = entries.emplace(r.entryKey, e);
        if (!inserted) Release(e);  // raced with a synchronous lookup: keep the first
        return &it->second.tex;
    }

    // Rasters the background threads finished since the last look become entries.
    bool Collect() {
        if (!queue || !queue->HasFinished()) return false;
        auto results = queue->TakeFinished();
        for (auto& r : results) {
            pending.erase(r.entryKey);
            blanks.erase(r.entryKey);
            Keep(r);
        }
        return !results.empty();
    }

    // Until its raster at this size is ready, a sprite is drawn from another size already
    // made (the nearest larger, else the largest), or not at all.
    const SpriteTexture* StandIn(std::string_view sprite, int bucket) {
        std::string prefix(sprite);
        prefix += '#';
        Entry* best = nullptr;
        int bestBucket = 0;
        for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
            const std::string tail = it->first.substr(prefix.size());
            if (tail.empty() || tail == "png" || !(it->second.tex.texture || it->second.tex.pixels)) continue;
            int b = std::atoi(tail.c_str());
            bool better = !best || (bestBucket < bucket ? b > bestBucket : (b >= bucket && b < bestBucket));
            if (better) {
                best = &it->second;
                bestBucket = b;
            }
        }
        if (!best) return nullptr;
        best->lastUsed = frame;
        return &best->tex;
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

SpriteCache::~SpriteCache() {
    Clear();
    impl_->queue.reset();
}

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

    m.Collect();
    // PNGs have one size; only SVGs are keyed by bucket.
    m.key.assign(sprite);
    m.key += '#';
    int bucket = SpriteBucketIndex(needed);
    m.key += std::to_string(bucket);
    if (auto it = m.entries.find(m.key); it != m.entries.end()) {
        it->second.lastUsed = m.frame;
        return &it->second.tex;
    }
    if (m.pending.count(m.key)) {
        const SpriteTexture* standIn = m.StandIn(sprite, bucket);
        if (!standIn) m.blanks.insert(m.key);
        return standIn;
    }
    std::string svgKey = m.key;
    m.key.assign(sprite);
    m.key += "#png";
    if (auto it = m.entries.find(m.key); it != m.entries.end()) {
        it->second.lastUsed = m.frame;
        return &it->second.tex;
    }

    std::string path = Resources::SpritePath(sprite);
    if (path.empty()) {
        m.Fail(sprite, "missing (no sprites/" + std::string(sprite) + ".svg or .png)");
        return nullptr;
    }
    if (EndsWith(path, ".svg")) {
        SpriteRasterRequest request{svgKey, std::string(sprite), path, SpriteBucketSize(needed), wide, m.storage};
        if (m.queue) {
            const SpriteTexture* standIn = m.StandIn(sprite, bucket);
            if (!standIn) {
                // Nothing to show meanwhile: a large picture first comes at a quarter of its
                // size (a sixteenth of the work), so a backdrop is never missing for long.
                int lowBucket = SpriteBucketIndex(needed / 4);
                std::string lowKey = std::string(sprite) + "#" + std::to_string(lowBucket);
                if (request.size >= kLowResFirstFrom && !m.pending.count(lowKey) && !m.entries.count(lowKey)) {
                    SpriteRasterRequest low = request;
                    low.entryKey = lowKey;
                    low.size = SpriteBucketSize(needed / 4);
                    m.pending.insert(lowKey);
                    m.blanks.insert(lowKey);
                    m.queue->Push(std::move(low));
                } else {
                    m.blanks.insert(request.entryKey);
                }
            }
            m.pending.insert(request.entryKey);
            m.queue->Push(std::move(request));
            return standIn;
        }
        SpriteRasterResult result = RasterizeSprite(request);
        return m.Keep(result);
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    ++g_rasterizations;
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        m.Fail(sprite, std::string("picture cannot be decoded: ") + IMG_GetError());
        return nullptr;
    }
    Impl::Entry e;
    e.tex.width = surface->w;
    e.tex.height = surface->h;
    if (!m.Store(surface, sprite, e.tex)) return nullptr;
    e.lastUsed = m.frame;
    auto [it, _] = m.entries.emplace(m.key, e);
    return &it->second.tex;
}

void SpriteCache::RasterizeInBackground(int threads) {
    Impl& m = *impl_;
    if (m.queue) {
        m.queue->WaitIdle();
        m.Collect();
        m.queue.reset();
        m.pending.clear();
    }
    if (threads > 0) m.queue = std::make_unique<SpriteRasterQueue>(threads);
}

bool SpriteCache::WaitForPending() {
    Impl& m = *impl_;
    if (!m.queue || m.pending.empty()) return false;
    m.queue->WaitIdle();
    return m.Collect();
}

bool SpriteCache::WaitForBlanks() {
    Impl& m = *impl_;
    if (!m.queue) return false;
    bool any = false;
    while (!m.blanks.empty()) {
        m.queue->WaitForProgress();
        if (!m.Collect()) break;  // nothing finished: the rest were cancelled
        any = true;
    }
    m.blanks.clear();
    return any;
}

size_t SpriteCache::PendingCount() const { return impl_->pending.size(); }

void SpriteCache::EndFrame() {
    Impl& m = *impl_;
    m.blanks.clear();
    EvictUnusedEntries(m.entries, m.frame, 600, kEvictAfterFrames, [&m](Impl::Entry& e) { m.Release(e); });
}

void SpriteCache::Clear() {
    if (impl_->queue) {
        impl_->queue->CancelQueued();
        impl_->queue->WaitIdle();
        for (auto& r : impl_->queue->TakeFinished())
            if (r.surface) SDL_FreeSurface(r.surface);
        impl_->pending.clear();
        impl_->blanks.clear();
    }
    for (auto& [k, e] : impl_->entries) impl_->Release(e);
    impl_->entries.clear();
    impl_->broken.clear();
}

size_t SpriteCache::EntryCount() const { return impl_->entries.size(); }

unsigned long long SpriteCache::Rasterizations() { return g_rasterizations.load(); }

}  // namespace engine
