#pragma once
// Our own triangle rasterizer for software-rendered frames: affine texture mapping with
// nearest sampling, premultiplied alpha, tint multiply, integer edge functions with the
// top-left rule (quads split in two never blend their diagonal twice). Drawing is recorded
// and run at Flush over interleaved row bands on a few threads; every pixel belongs to one
// band, so the picture does not depend on the thread count.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Premultiplied 0xAARRGGBB pixels, `pitch` pixels from one row to the next. Not owned: it must
// stay alive until the next Flush.
struct RasterImage {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

struct RasterVertex {
    float x = 0, y = 0;  // pixels, origin top-left, y down
    float u = 0, v = 0;  // 0..1 across the image
    Color color;         // straight (not premultiplied) colour the texel is multiplied by
};

class SoftwareRaster {
public:
    // threads <= 0: one per hardware thread (at most 8).
    explicit SoftwareRaster(int threads = 0);
    ~SoftwareRaster();
    SoftwareRaster(const SoftwareRaster&) = delete;
    SoftwareRaster& operator=(const SoftwareRaster&) = delete;

    // Reallocates (cleared to transparent black) when the size changes; drops recorded drawing.
    void Resize(int width, int height);
    int Width() const;
    int Height() const;

    void Clear(Color color);
    // image null: a solid triangle in the vertex colours. Either winding.
    void Triangle(const RasterImage* image, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c);
    // Runs the recorded drawing into the framebuffer.
    void Flush();
    bool HasPending() const;

    // Premultiplied 0xAARRGGBB, Width() pixels a row, top row first; complete after Flush.
    const std::uint32_t* Pixels() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
