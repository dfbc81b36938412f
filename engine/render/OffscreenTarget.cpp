/*
 * Pairs an SDL software renderer with the memory surface it draws into, so finished pixels can be
 * read back directly.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Stays null if either creation fails, so one null check covers both.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) error_ = SDL_GetError();
}

OffscreenTarget::~OffscreenTarget() {
    // Goes first, because it draws into the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Flush() const {
    if (renderer_) SDL_RenderFlush(renderer_);
}

std::uint32_t OffscreenTarget::PixelAt(int x, int yFromTop) const {
    if (!renderer_ || x < 0 || yFromTop < 0 || x >= width_ || yFromTop >= height_) return 0;
    SDL_RenderFlush(renderer_);
    // Pitch is in bytes: with pitch 400, x 3 and row 2 give index 203.
    return static_cast<const Uint32*>(surface_->pixels)[yFromTop * (surface_->pitch / 4) + x];
}

}  // namespace engine
