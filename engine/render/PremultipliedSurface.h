#pragma once
// Internal to the render module (SDL types): a surface turned into premultiplied ARGB8888,
// the format our software rasterizer samples.
struct SDL_Surface;

namespace engine {

// Takes ownership of `surface` (freed); null when the conversion fails.
SDL_Surface* ToPremultipliedArgb(SDL_Surface* surface);

}  // namespace engine
