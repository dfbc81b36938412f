#pragma once
// What the sprite and text caches keep: textures for an SDL renderer, or premultiplied pixels
// for our own software rasterizer.
namespace engine {

enum class CacheStorage { Textures, Pixels };

}  // namespace engine
