/*
 * Renders text with SDL_ttf and keeps each result under a string built from the text and its
 * style. Get looks the string up, and on a miss opens or reuses the font, renders the fill, puts
 * an outline under it if wanted, and stores a texture or a pixel surface depending on the storage
 * mode. Each hit stamps the entry with the current frame, which EndFrame uses to release entries
 * left unused. Fonts stay open until the cache is destroyed.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FrameEviction.h"
#include "engine/render/PremultipliedSurface.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::atomic<unsigned long long> g_renders{0};
constexpr unsigned long long kEvictAfterFrames = 300;

// Clamps first, then rounds to nearest: 0.5 becomes 127.5 and so 128.
Uint8 Byte(float v) { return Uint8(std::lround(Clamp01(v) * 255.0f)); }

bool Usable(const TextTexture& t) { return t.texture || t.pixels; }

void Release(TextTexture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.pixels) SDL_FreeSurface(t.pixels);
    t.texture = nullptr;
    t.pixels = nullptr;
}

// The text goes last, so a '|' inside it cannot be mistaken for a field separator. Colours enter
// as rounded bytes, so shades that would render alike share an entry. The fill's alpha is left out
// because it does not affect the render.
std::string KeyString(std::string_view text, const TextKey& k) {
    std::string s;
    s.reserve(text.size() + k.font.size() + 48);
    s.append(k.font).append("|");
    s.append(std::to_string(k.pixelSize)).append("|");
    for (float c : {k.color.r, k.color.g, k.color.b, k.outlineColor.r, k.outlineColor.g, k.outlineColor.b,
                    k.outlineColor.a})
        s.append(std::to_string(Byte(c))).append(",");
    s.append(std::to_string(k.outlinePixels)).append("|");
    s.append(std::to_string(int(k.align))).append("|");
    s.append(std::to_string(k.wrapPixels)).append("|");
    s.append(text);
    return s;
}

}  // namespace

int TextRenderPixelSize(float pixels) {
    // Also true for NaN, which would otherwise reach the logarithm.
    if (!(pixels >= 1.0f)) return 1;
    if (pixels <= 16.0f) return int(std::ceil(pixels));
    // 16 * 1.04^k, first step at or above the wanted size.
    float k = std::ceil(std::log(pixels / 16.0f) / std::log(1.04f) - 1e-4f);
    // For 20 px, log(1.25) / log(1.04) is about 5.69, so k is 6 and the step 20.25 rounds up to
    // 21. The small 1e-4 above keeps a size lying exactly on a step from being pushed to the next
    // one by float error.
    return std::min(1024, int(std::ceil(16.0f * std::pow(1.04f, k))));
}

struct TextCache::Impl {
    struct Entry {
        TextTexture tex;
        unsigned long long lastUsed = 0;
    };
    SDL_Renderer* renderer = nullptr;
    CacheStorage storage = CacheStorage::Textures;
    std::map<std::string, TTF_Font*> fonts;  // "stem|px"
    // Stems, without size: after one failed open, further sizes of that font are not tried or
    // logged again. Clear() leaves this set alone.
    std::set<std::string> missingFonts;
    std::map<std::string, Entry> entries;
    unsigned long long frame = 0;

    // Sizes already open are found before missingFonts is consulted, so they keep working even if
    // another size of the same stem failed.
    TTF_Font* Font(const std::string& stem, int px) {
        std::string key = stem + "|" + std::to_string(px);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        if (missingFonts.count(stem)) return nullptr;
        std::string path = Resources::Path("fonts/" + stem + ".ttf");
        TTF_Font* f = TTF_OpenFont(path.c_str(), px);
        if (!f) {
            missingFonts.insert(stem);
            Log::Error("TextCache", "fonts/" + stem + ".ttf: " + TTF_GetError());
            return nullptr;
        }
        fonts[key] = f;
        return f;
    }
};

TextCache::TextCache(SDL_Renderer* renderer, CacheStorage storage) : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
    impl_->storage = storage;
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("TextCache", std::string("TTF_Init failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
    // Destroys the textures, so the renderer must still exist at this point.
    Clear();
    for (auto& [k, f] : impl_->fonts) TTF_CloseFont(f);
}

// The pointer refers to an entry in the map. Map nodes do not move when others are added, so it
// stays valid until that entry is evicted or cleared.
const TextTexture* TextCache::Get(std::string_view text, const TextKey& key) {
    if (text.empty() || key.pixelSize <= 0) return nullptr;
    Impl& m = *impl_;
    std::string id = KeyString(text, key);
    if (auto it = m.entries.find(id); it != m.entries.end()) {
        it->second.lastUsed = m.frame;
        // A failed render is stored as well; repeated calls get null without rendering or logging
        // again for as long as the entry lives.
        return Usable(it->second.tex) ? &it->second.tex : nullptr;
    }
    TTF_Font* font = m.Font(key.font, key.pixelSize);
    if (!font) return nullptr;

    int align = key.align == TextAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
                : key.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_CENTER;
    // Alignment and outline are settings of the font object, which is shared by every text of that
    // stem and size, so they are set again before rendering.
    TTF_SetFontWrappedAlign(font, align);
    std::string s(text);
    SDL_Color fill{Byte(key.color.r), Byte(key.color.g), Byte(key.color.b), 255};
    Uint32 wrap = Uint32(std::max(0, key.wrapPixels));

    TTF_SetFontOutline(font, 0);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), fill, wrap);
    // Counts once per rendered text, whether or not it succeeds; the outline pass adds nothing.
    ++g_renders;
    if (surface && key.outlinePixels > 0 && key.outlineColor.a > 0) {
        // The outline is the same text rendered fatter underneath; the fill sits inset by
        // the outline width.
        TTF_SetFontOutline(font, key.outlinePixels);
        SDL_Color oc{Byte(key.outlineColor.r), Byte(key.outlineColor.g), Byte(key.outlineColor.b),
                     Byte(key.outlineColor.a)};
        SDL_Surface* outline = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), oc, wrap + Uint32(2 * key.outlinePixels));
        TTF_SetFontOutline(font, 0);
        // If the outline pass fails, the plain fill is kept.
        if (outline) {
            // Blending lets the outline show through the fill's soft edges; a plain copy would
            // overwrite it with transparent pixels.
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            SDL_Rect dst{key.outlinePixels, key.outlinePixels, surface->w, surface->h};
            SDL_BlitSurface(surface, nullptr, outline, &dst);
            SDL_FreeSurface(surface);
            surface = outline;
        }
    }
    Impl::Entry e;
    e.lastUsed = m.frame;
    if (!surface) {
        Log::Error("TextCache", std::string("text render failed: ") + TTF_GetError());
    } else {
        e.tex.width = surface->w;
        e.tex.height = surface->h;
        if (m.storage == CacheStorage::Pixels) {
            e.tex.pixels = ToPremultipliedArgb(surface);
        } else {
            e.tex.texture = SDL_CreateTextureFromSurface(m.renderer, surface);
            // The texture has its own copy of the pixels, so the surface is freed even when
            // creating the texture failed.
            SDL_FreeSurface(surface);
            if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
        }
    }
    auto [it, _] = m.entries.emplace(std::move(id), e);
    return Usable(it->second.tex) ? &it->second.tex : nullptr;
}

void TextCache::EndFrame() {
    Impl& m = *impl_;
    // TextTexture holds raw pointers, so erasing an entry would leave its SDL objects alive; the
    // callback releases them.
    EvictUnusedEntries(m.entries, m.frame, 60, kEvictAfterFrames, [](Impl::Entry& e) { Release(e.tex); });
}

void TextCache::Clear() {
    for (auto& [k, e] : impl_->entries)
        Release(e.tex);
    impl_->entries.clear();
}

// Includes entries whose render failed.
size_t TextCache::EntryCount() const { return impl_->entries.size(); }

unsigned long long TextCache::Renders() { return g_renders.load(); }

}  // namespace engine
