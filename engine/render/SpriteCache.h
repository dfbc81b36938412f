#pragma once
// Sprite textures by (sprite, raster size). SVGs are rasterized at the bucketed size they are
// drawn at (see SpriteBucket.h); pictures (PNG) are decoded once. A sprite that is missing or
// cannot be read is logged once and then drawn as nothing.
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
