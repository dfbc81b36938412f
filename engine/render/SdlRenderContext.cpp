/*
 * Turns draw calls in world units into screen triangles along one of two paths, chosen once at
 * construction. On the SDL path, quads and meshes go straight to SDL_RenderGeometry, textured ones
 * after large triangles are split. On the other path, triangles are recorded in a SoftwareRaster,
 * and Present later runs them and copies the framebuffer to the renderer. Both paths get their
 * pictures from the sprite and text caches, as textures or as pixels. A frame runs from BeginFrame
 * through the draw calls to EndFrame, which must finish the recorded drawing before the caches age
 * their entries.
 */
#include "engine/render/SdlRenderContext.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/render/FontChoice.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Rounds to nearest instead of truncating: 0.5 becomes 127.5 and then 128.
Uint8 Byte(float v) { return Uint8(std::lround(Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Corners come as lower-left, upper-left, upper-right, lower-right, so both triangles share the
// 0-2 diagonal, the same cut as in OwnQuad.
const int kQuad[6] = {0, 1, 2, 0, 2, 3};

// SDL 2.26's software triangle blitter overflows (and crashes) when a triangle is both large
// on screen and spans many texels. Splitting such triangles keeps every piece under the
// limit; the split is exact, so it is done for every backend alike.
constexpr float kMaxPixelTexelProduct = 250000.0f;

// Gives the same result whichever end comes first, so two triangles that split a shared edge meet
// at the same point. Colours round up at the half: 0 and 255 give 128.
SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto avg = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {avg(a.color.r, b.color.r), avg(a.color.g, b.color.g), avg(a.color.b, b.color.b), avg(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

// Cuts a triangle into four at its edge midpoints until the product of its longest pixel span and
// longest texel span fits the limit. Each cut halves both spans, so the product falls to a
// quarter: 1000 pixels by 1000 texels is 1000000, and one cut leaves four pieces of 500 by 500,
// exactly 250000, which are accepted.
void AppendTriangle(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                    float texW, float texH, int depth) {
    auto pixels = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return std::max(std::fabs(p.position.x - q.position.x), std::fabs(p.position.y - q.position.y));
    };
    auto texels = [&](const SDL_Vertex& p, const SDL_Vertex& q) {
        return std::max(std::fabs(p.tex_coord.x - q.tex_coord.x) * texW, std::fabs(p.tex_coord.y - q.tex_coord.y) * texH);
    };
    float px = std::max({pixels(a, b), pixels(b, c), pixels(c, a)});
    float tx = std::max({texels(a, b), texels(b, c), texels(c, a)});
    // The depth cap bounds the work: five levels make at most 4^5 = 1024 pieces, even if those are
    // still over the limit.
    if (depth >= 5 || px * tx <= kMaxPixelTexelProduct) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    // Three corner pieces and the middle one, all listed in the winding of the original triangle.
    SDL_Vertex ab = Mid(a, b), bc = Mid(b, c), ca = Mid(c, a);
    AppendTriangle(out, a, ab, ca, texW, texH, depth + 1);
    AppendTriangle(out, ab, b, bc, texW, texH, depth + 1);
    AppendTriangle(out, ca, bc, c, texW, texH, depth + 1);
    AppendTriangle(out, ab, bc, ca, texW, texH, depth + 1);
}

// A null renderer or a failed query counts as not software, which leaves the drawing to SDL.
bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The environment can only turn our rasterizer off, and only with the exact value "sdl"; it never
// turns it on for a hardware renderer.
bool WantsOwnRasterizer(SDL_Renderer* renderer, SoftwareRasterizer software) {
    if (software != SoftwareRasterizer::Own || !IsSoftwareRenderer(renderer)) return false;
    const char* env = std::getenv("LD_SOFTWARE_RASTER");
    return !(env && std::strcmp(env, "sdl") == 0);
}

// Borrows the surface's pixels, so the surface must live until the recorded triangles have been
// run. SDL's pitch is in bytes; dividing by 4 gives the row length in 32-bit pixels.
RasterImage ImageOf(const SDL_Surface* s) {
    return {static_cast<const std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

}  // namespace

struct SdlRenderContext::Impl {
    SDL_Renderer* renderer;
    const Canvas& canvas;
    std::unique_ptr<SoftwareRaster> raster;  // set: we rasterize, SDL only shows the result
    SpriteCache sprites;
    TextCache texts;
    std::vector<SDL_Vertex> scratch;
    SDL_Texture* upload = nullptr;  // the framebuffer's way onto the renderer's target
    int uploadW = 0, uploadH = 0;

    // The one flag settles both who draws and what the caches keep, so the draw calls read
    // tex->pixels when raster is set and tex->texture otherwise. Changing one without the other
    // would hand a draw call the wrong kind of picture.
    Impl(SDL_Renderer* r, const Canvas& c, bool own)
        : renderer(r),
          canvas(c),
          raster(own ? std::make_unique<SoftwareRaster>() : nullptr),
          sprites(r, own ? CacheStorage::Pixels : CacheStorage::Textures),
          texts(r, own ? CacheStorage::Pixels : CacheStorage::Textures) {
        if (raster) FitRaster();
    }
    // The renderer must still exist here: destroying an SDL renderer frees its textures as well,
    // so this context has to go first.
    ~Impl() {
        if (upload) SDL_DestroyTexture(upload);
    }

    // Follows the renderer's real output size, and falls back on the canvas's screen size when SDL
    // cannot tell or reports an empty target.
    void FitRaster() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
            w = canvas.ScreenWidth(), h = canvas.ScreenHeight();
        raster->Resize(w, h);
    }

    RasterVertex ToRaster(Vec2 world, Vec2 uv, Color color) const {
        SDL_FPoint p = ToScreen(world);
        return {p.x, p.y, uv.x, uv.y, color};
    }

    // Our path's quad: two triangles sharing the 0-2 diagonal, drawn once thanks to the fill rule.
    void OwnQuad(const SDL_Surface* pixels, const Vec2 c[4], const Vec2 uv[4], Color tint) {
        RasterImage image;
        if (pixels) image = ImageOf(pixels);
        RasterVertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = ToRaster(c[i], uv[i], tint);
        raster->Triangle(pixels ? &image : nullptr, v[0], v[1], v[2]);
        raster->Triangle(pixels ? &image : nullptr, v[0], v[2], v[3]);
    }

    // Runs our recorded drawing and copies the framebuffer onto the renderer's target.
    void Present() {
        raster->Flush();
        int w = raster->Width(), h = raster->Height();
        if (w <= 0 || h <= 0) return;
        // The texture is kept between frames and made anew only when the size changes. If creation
        // failed last time, upload is null and the next frame tries again.
        if (!upload || uploadW != w || uploadH != h) {
            if (upload) SDL_DestroyTexture(upload);
            upload = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            uploadW = w, uploadH = h;
            if (!upload) return;
            // The framebuffer is the complete, already blended picture, so it must replace the
            // target's contents and not be blended over them.
            SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_NONE);
        }
        SDL_UpdateTexture(upload, nullptr, raster->Pixels(), w * 4);
        SDL_RenderCopy(renderer, upload, nullptr, nullptr);
    }

    // World y grows upwards and screen y downwards. With scale 0.5 and a screen 720 high, world
    // (100, 40) lands at (50, 720 - 20) = (50, 700).
    SDL_FPoint ToScreen(Vec2 w) const {
        float s = canvas.ScaleFactor();
        return {w.x * s, float(canvas.ScreenHeight()) - w.y * s};
    }
    float Pixels(Vec2 a, Vec2 b) const { return Vec2::Distance(a, b) * canvas.ScaleFactor(); }

    // Nothing of it reaches the screen: no need to rasterize its picture either.
    template <typename PositionOf>
    bool OffScreen(size_t count, PositionOf position) const {
        // Tests the bounding box only, so a slanted shape that just misses the screen may still be
        // drawn. With no points the infinities stay in place and the result is true.
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (size_t i = 0; i < count; ++i) {
            SDL_FPoint p = ToScreen(position(i));
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        return maxX < 0 || maxY < 0 || minX > float(canvas.ScreenWidth()) || minY > float(canvas.ScreenHeight());
    }

    void Quad(SDL_Texture* tex, const Vec2 c[4], const Vec2 uv[4], Color tint) {
        SDL_Vertex v[4];
        SDL_Color col = ToSdl(tint);
        for (int i = 0; i < 4; ++i) v[i] = {ToScreen(c[i]), col, {uv[i].x, uv[i].y}};
        // A solid quad spans no texels, so it needs no splitting.
        if (!tex) {
            SDL_RenderGeometry(renderer, nullptr, v, 4, kQuad, 6);
            return;
        }
        int w = 0, h = 0;
        // Vertex uvs run from 0 to 1; the splitter needs the texture's size to turn their spread
        // into texels.
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        Triangles(tex, v, kQuad, 6, float(w), float(h));
    }

    // Textured triangles through the splitter above.
    void Triangles(SDL_Texture* tex, const SDL_Vertex* v, const int* indices, int count, float texW, float texH) {
        // Emptied but not freed, so its memory serves later calls. It must stay separate from
        // scratch, which DrawTriangles passes in as v and which is read while this one fills.
        scratchOut.clear();
        for (int i = 0; i + 2 < count; i += 3)
            AppendTriangle(scratchOut, v[indices[i]], v[indices[i + 1]], v[indices[i + 2]], texW, texH, 0);
        SDL_RenderGeometry(renderer, tex, scratchOut.data(), int(scratchOut.size()), nullptr, 0);
    }
    std::vector<SDL_Vertex> scratchOut;
};

SdlRenderContext::SdlRenderContext(SDL_Renderer* renderer, const Canvas& canvas, SoftwareRasterizer software)
    : impl_(std::make_unique<Impl>(renderer, canvas, WantsOwnRasterizer(renderer, software))) {
    // SDL blends untextured geometry by the renderer's draw mode and not by a texture's; without
    // this, translucent rects would come out opaque.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderContext::~SdlRenderContext() = default;

float SdlRenderContext::ScaleFactor() const { return impl_->canvas.ScaleFactor(); }

void SdlRenderContext::DrawSprite(std::string_view sprite, const Vec2 corners[4], Color tint) {
    DrawSpriteRegion(sprite, corners, {0, 0}, {1, 1}, tint);
}

void SdlRenderContext::DrawSpriteRegion(std::string_view sprite, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax,
                                        Color tint) {
    if (tint.a <= 0) return;
    Impl& m = *impl_;
    // Absolute values let a region run backwards, which mirrors the picture. The check below also
    // keeps the divisions by du and dv away from zero.
    float du = std::fabs(uvMax.x - uvMin.x), dv = std::fabs(uvMax.y - uvMin.y);
    if (du < 1e-6f || dv < 1e-6f) return;
    if (m.OffScreen(4, [&](size_t i) { return corners[i]; })) return;
    // Size of the whole sprite on screen, so a partly filled image keeps its raster size.
    Vec2 drawn{m.Pixels(corners[0], corners[3]) / du, m.Pixels(corners[0], corners[1]) / dv};
    // A bar filled to half, 100 pixels wide with du 0.5, asks for 100 / 0.5 = 200 pixels, the same
    // as when it is full.
    const SpriteTexture* tex = m.sprites.Get(sprite, drawn);
    if (!tex) return;
    // Matches the corner order; the lower corners take uvMax.y because v points down.
    Vec2 uv[4] = {{uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
    if (m.raster)
        m.OwnQuad(tex->pixels, corners, uv, tint);
    else
        m.Quad(tex->texture, corners, uv, tint);
}

void SdlRenderContext::DrawTriangles(std::string_view sprite, const std::vector<Vertex>& vertices,
                                     const std::vector<int>& indices) {
    if (vertices.size() < 3) return;
    Impl& m = *impl_;
    SDL_Texture* texture = nullptr;
    const SDL_Surface* pixels = nullptr;
    std::vector<int> sequential;
    const std::vector<int>* order = &indices;
    if (indices.empty()) {
        // Leftover vertices that make no full triangle are dropped: 7 vertices give 6 indices.
        sequential.resize(vertices.size() / 3 * 3);
        for (size_t i = 0; i < sequential.size(); ++i) sequential[i] = int(i);
        order = &sequential;
    } else {
        // Checked once up front, because the loops below and SDL use the indices without looking
        // again.
        for (int i : indices)
            if (i < 0 || size_t(i) >= vertices.size()) return;  // bad mesh: draw nothing rather than read past
    }
    if (m.OffScreen(vertices.size(), [&](size_t i) { return vertices[i].position; })) return;
    if (!sprite.empty()) {
        // The on-screen size of the whole sprite, estimated per triangle (spread of positions
        // over spread of uvs) and taken at its largest: a batch of small particles must not
        // rasterize each grain at the size of the whole cloud.
        Vec2 drawn{0, 0};
        float s = m.canvas.ScaleFactor();
        for (size_t t = 0; t + 2 < order->size(); t += 3) {
            const Vertex* tri[3] = {&vertices[size_t((*order)[t])], &vertices[size_t((*order)[t + 1])],
                                    &vertices[size_t((*order)[t + 2])]};
            Vec2 pmin = tri[0]->position, pmax = pmin, umin = tri[0]->uv, umax = umin;
            for (const Vertex* v : tri) {
                pmin = {std::min(pmin.x, v->position.x), std::min(pmin.y, v->position.y)};
                pmax = {std::max(pmax.x, v->position.x), std::max(pmax.y, v->position.y)};
                umin = {std::min(umin.x, v->uv.x), std::min(umin.y, v->uv.y)};
                umax = {std::max(umax.x, v->uv.x), std::max(umax.y, v->uv.y)};
            }
            // A triangle 20 units wide at scale 2 that covers half the sprite's width asks for 40
            // / 0.5 = 80 pixels. The 1e-3 floor avoids dividing by zero when all three vertices
            // share one u or v.
            drawn.x = std::max(drawn.x, (pmax.x - pmin.x) * s / std::max(umax.x - umin.x, 1e-3f));
            drawn.y = std::max(drawn.y, (pmax.y - pmin.y) * s / std::max(umax.y - umin.y, 1e-3f));
        }
        const SpriteTexture* tex = m.sprites.Get(sprite, drawn);
        if (!tex) return;
        texture = tex->texture;
        pixels = tex->pixels;
    }
    if (m.raster) {
        RasterImage image;
        if (pixels) image = ImageOf(pixels);
        for (size_t t = 0; t + 2 < order->size(); t += 3) {
            RasterVertex v[3];
            for (int k = 0; k < 3; ++k) {
                const Vertex& src = vertices[size_t((*order)[t + size_t(k)])];
                v[k] = m.ToRaster(src.position, src.uv, src.color);
            }
            m.raster->Triangle(pixels ? &image : nullptr, v[0], v[1], v[2]);
        }
        return;
    }
    // Each vertex is converted once, however many triangles share it; the indices in order stay
    // valid for scratch.
    m.scratch.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        m.scratch[i] = {m.ToScreen(v.position), ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    if (!texture) {
        // SDL refuses an index count that is not a multiple of three, so a trailing remainder is
        // cut off.
        SDL_RenderGeometry(m.renderer, nullptr, m.scratch.data(), int(m.scratch.size()), order->data(),
                           int(order->size() / 3 * 3));
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    m.Triangles(texture, m.scratch.data(), order->data(), int(order->size() / 3 * 3), float(w), float(h));
}

void SdlRenderContext::DrawRect(const Vec2 corners[4], Color color) {
    if (color.a <= 0) return;
    Vec2 uv[4];
    if (impl_->raster)
        impl_->OwnQuad(nullptr, corners, uv, color);
    else
        impl_->Quad(nullptr, corners, uv, color);
}

// The text is rendered at the size TextRenderPixelSize picks and then stretched by k to the wanted
// size. Lengths stored in the key are therefore divided by k. If 50 pixels are wanted and 40 are
// rendered, k is 1.25, and an outline of 4 screen pixels becomes 4 / 1.25 = 3.2, rounded to 3.
void SdlRenderContext::DrawText(std::string_view text, const Vec2 corners[4], const TextStyle& style) {
    if (text.empty() || style.color.a <= 0 || style.size <= 0) return;
    Impl& m = *impl_;
    float scale = m.canvas.ScaleFactor();
    float wantedPx = style.size * scale;
    TextKey key;
    key.font = FontForText(style.font, text);
    key.pixelSize = TextRenderPixelSize(wantedPx);
    float k = wantedPx / float(key.pixelSize);  // rendered pixels → screen pixels
    key.color = style.color;
    key.outlineColor = style.outlineColor;
    key.outlinePixels = style.outlineColor.a > 0 ? int(std::lround(style.outlineWidth * scale / k)) : 0;
    key.align = style.align;
    Vec2 xAxis = corners[3] - corners[0], yAxis = corners[1] - corners[0];
    float rectW = xAxis.Length(), rectH = yAxis.Length();
    if (rectW < 1e-4f || rectH < 1e-4f) return;
    // Zero stands for no wrapping, so a very narrow rect is held at 1 or more to keep wrapping on.
    key.wrapPixels = style.wrap ? std::max(1, int(rectW * scale / k)) : 0;
    const TextTexture* tex = m.texts.Get(text, key);
    if (!tex) return;

    // Block size in world units, placed in the rect: horizontal by alignment, centred
    // vertically.
    float bw = tex->width * k / scale, bh = tex->height * k / scale;
    // In a rect 300 wide, a block 200 wide starts at 0, 100 or 50 for left, right or centre. A
    // centred block wider than the rect gets a negative start and sticks out equally on both
    // sides.
    float x0 = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Right ? rectW - bw : (rectW - bw) * 0.5f;
    float y0 = (rectH - bh) * 0.5f;
    // Unit vectors along the rect's own sides, so the text turns with a rotated rect.
    Vec2 ux = xAxis / rectW, uy = yAxis / rectH;
    Vec2 origin = corners[0] + ux * x0 + uy * y0;
    Vec2 c[4] = {origin, origin + uy * bh, origin + uy * bh + ux * bw, origin + ux * bw};
    Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    // White leaves the cached picture's colours as they are; only the style's alpha scales the
    // whole block.
    Color tint{1, 1, 1, style.color.a};
    if (m.raster)
        m.OwnQuad(tex->pixels, c, uv, tint);
    else
        m.Quad(tex->texture, c, uv, tint);
}

void SdlRenderContext::BeginFrame(Color clear) {
    if (impl_->raster) {
        // Done every frame, so a resized window gets a framebuffer of the new size before anything
        // is recorded.
        impl_->FitRaster();
        impl_->raster->Clear(clear);
        return;
    }
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(impl_->renderer);
}

// Does not call SDL_RenderPresent: showing the finished target is left to the caller.
void SdlRenderContext::EndFrame() {
    // Before the caches may release pictures the recorded drawing still points at.
    if (impl_->raster) impl_->Present();
    impl_->sprites.EndFrame();
    impl_->texts.EndFrame();
}

bool SdlRenderContext::DrawsInOwnRasterizer() const { return impl_->raster != nullptr; }

bool SdlRenderContext::SaveScreenshot(const std::string& path, std::string& error) {
    if (impl_->raster) {
        SoftwareRaster& r = *impl_->raster;
        // Runs the drawing recorded so far, so the picture read from the framebuffer below is up
        // to date.
        impl_->Present();
        if (r.Width() <= 0 || r.Height() <= 0) {
            error = "no render target";
            return false;
        }
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, r.Width(), r.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) {
            error = SDL_GetError();
            return false;
        }
        // The framebuffer is premultiplied; a PNG is not (it only matters where alpha < 1).
        const std::uint32_t* src = r.Pixels();
        for (int y = 0; y < r.Height(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < r.Width(); ++x) {
                std::uint32_t p = src[size_t(y) * size_t(r.Width()) + size_t(x)], a = p >> 24;
                // Opaque pixels need no change, and alpha 0 would divide by zero.
                if (a != 255 && a != 0) {
                    // Undoes the multiplication with rounding: channel 64 at alpha 128 gives (64 *
                    // 255 + 64) / 128 = 128. The cap at 255 keeps a channel larger than its alpha
                    // from spilling into the next one.
                    auto un = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 255) * 255 + a / 2) / a); };
                    p = a << 24 | un(16) << 16 | un(8) << 8 | un(0);
                }
                row[x] = p;
            }
        }
        bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
        SDL_FreeSurface(shot);
        return ok;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("no render target: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    // Take the shot before the frame is presented: SDL does not keep the back buffer's contents
    // defined after that.
    bool ok = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) error = std::string("read back failed: ") + SDL_GetError();
    if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        ok = false;
    }
    SDL_FreeSurface(shot);
    return ok;
}

// Callers may clear the caches: run what was recorded while its pictures are still there.
SpriteCache& SdlRenderContext::Sprites() {
    // Covers only what was recorded up to this call, so ask for the cache again after more drawing
    // and before clearing it.
    if (impl_->raster) impl_->raster->Flush();
    return impl_->sprites;
}
TextCache& SdlRenderContext::Texts() {
    if (impl_->raster) impl_->raster->Flush();
    return impl_->texts;
}

}  // namespace engine
