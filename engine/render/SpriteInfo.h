#pragma once
// Intrinsic size of a sprite (SVG width/height or viewBox, PNG header), read without
// rasterizing. Used for native size and preserved aspect.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// False when the sprite does not exist or its size cannot be read. Results are cached.
bool SpriteIntrinsicSize(std::string_view sprite, Vec2& size);
// Intrinsic size of an SVG document's text (exposed for tests).
bool ParseSvgSize(std::string_view svgText, Vec2& size);
// Forgets cached sizes (tests that switch asset dirs).
void ClearSpriteInfoCache();

}  // namespace engine
