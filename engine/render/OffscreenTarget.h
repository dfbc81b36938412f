#pragma once
// A software renderer drawing into memory: tests and benchmarks render real frames without
// a window or a video driver.
#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool Ok() const { return renderer_ != nullptr; }
    const std::string& Error() const { return error_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Runs the queued drawing now.
    void Flush() const;
    // 0xAARRGGBB after the queued drawing is flushed; y counts from the top row.
    std::uint32_t PixelAt(int x, int yFromTop) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace engine
