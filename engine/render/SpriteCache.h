#pragma once
// Sprite textures by (sprite, raster size). SVGs are rasterized at the bucketed size they are
// drawn at (see SpriteBucket.h); pictures (PNG) are decoded once. A sprite that is missing or
// cannot be read is logged once and then drawn as nothing.
// With background rasterization on, an SVG not yet made at the size asked for is drawn from
// another size already made, or not at all, until its raster is ready: a frame never waits.
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/CacheStorage.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // CacheStorage::Textures
    SDL_Surface* pixels = nullptr;   // CacheStorage::Pixels: premultiplied ARGB8888
    int width = 0, height = 0;
};

class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer, CacheStorage storage = CacheStorage::Textures);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Texture for drawing the whole sprite over `drawnPixels` (width, height on screen);
    // null when the sprite cannot be drawn.
    const SpriteTexture* Get(std::string_view sprite, Vec2 drawnPixels);
    // threads > 0: SVGs are rasterized on that many background threads from now on; 0: where
    // they are asked for (the default: every lookup answers at once, as tests expect).
    void RasterizeInBackground(int threads);
    // Waits for every raster asked for so far; true when any became ready (draw again).
    bool WaitForPending();
    // Waits only until every sprite drawn since the last EndFrame has something to show (its
    // raster or a stand-in); true when any became ready.
    bool WaitForBlanks();
    size_t PendingCount() const;
    // Ends a frame: textures unused for a long while are released.
    void EndFrame();
    void Clear();
    size_t EntryCount() const;

    // Process-wide count of SVG rasterizations and picture decodes (tests, benchmarks).
    static unsigned long long Rasterizations();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
