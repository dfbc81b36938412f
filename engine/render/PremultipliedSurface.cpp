#include "engine/render/PremultipliedSurface.h"

#include <SDL.h>

namespace engine {

SDL_Surface* ToPremultipliedArgb(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // Converting first also covers palette and 24-bit pictures, which the premultiply
    // step does not take directly.
    SDL_Surface* out = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!out) return nullptr;
    if (SDL_PremultiplyAlpha(out->w, out->h, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch,
                             SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

}  // namespace engine
