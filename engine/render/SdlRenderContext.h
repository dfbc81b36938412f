#pragma once
// RenderContext over an SDL renderer (hardware in a window, software when headless).
// World units are converted with the canvas: x * scale, y flipped to SDL's top-left origin.
#include <memory>
#include <string>

#include "engine/render/RenderContext.h"

struct SDL_Renderer;

namespace engine {

class Canvas;
class SpriteCache;
class TextCache;

// Who rasterizes when the renderer is SDL's software one. Ours is far faster; SDL's stays for
// comparison and as a fallback (environment LD_SOFTWARE_RASTER=sdl picks it too). Hardware
// renderers always draw themselves.
enum class SoftwareRasterizer { Own, Sdl };

class SdlRenderContext : public RenderContext {
public:
    // Does not own the renderer; the canvas gives scale and screen height.
    SdlRenderContext(SDL_Renderer* renderer, const Canvas& canvas,
                     SoftwareRasterizer software = SoftwareRasterizer::Own);
    ~SdlRenderContext() override;

    float ScaleFactor() const override;
    void DrawSprite(std::string_view sprite, const Vec2 corners[4], Color tint) override;
    void DrawSpriteRegion(std::string_view sprite, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax,
                          Color tint) override;
    void DrawTriangles(std::string_view sprite, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) override;
    void DrawRect(const Vec2 corners[4], Color color) override;
    void DrawText(std::string_view text, const Vec2 corners[4], const TextStyle& style) override;

    // Clears the target for a new frame.
    void BeginFrame(Color clear);
    // Hands the frame to the renderer (our rasterizer's framebuffer is uploaded here) and lets
    // the caches age their entries.
    void EndFrame();
    // True when our own rasterizer draws the frames.
    bool DrawsInOwnRasterizer() const;
    // Reads the current target back and writes a PNG.
    bool SaveScreenshot(const std::string& path, std::string& error);

    SpriteCache& Sprites();
    TextCache& Texts();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
