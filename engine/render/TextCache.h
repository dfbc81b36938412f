#pragma once
// Rendered text blocks by (text, font, pixel size, colour, outline, alignment, wrap width).
// Fonts come from assets/fonts/<stem>.ttf. Blocks unused for a few seconds are released, so
// changing texts (counters, translations) do not pile up.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/CacheStorage.h"
#include "engine/render/RenderContext.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // CacheStorage::Textures
    SDL_Surface* pixels = nullptr;   // CacheStorage::Pixels: premultiplied ARGB8888
    int width = 0, height = 0;  // pixels at the rendered font size
};

struct TextKey {
    std::string font;
    int pixelSize = 0;
    Color color;         // alpha ignored: the draw applies it
    Color outlineColor;
    int outlinePixels = 0;
    TextAlign align = TextAlign::Center;
    int wrapPixels = 0;  // 0: break at newlines only
};

// Font pixel size to render at for a wanted size: steps of about 4 %, so a scale tween
// renders a few sizes, and the quad is scaled to the exact size.
int TextRenderPixelSize(float pixels);

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer, CacheStorage storage = CacheStorage::Textures);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null for empty text, a missing font (logged once) or a failed render.
    const TextTexture* Get(std::string_view text, const TextKey& key);
    void EndFrame();
    void Clear();
    size_t EntryCount() const;
    static unsigned long long Renders();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
