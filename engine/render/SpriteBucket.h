#pragma once
// Raster sizes for SVG sprites. Sizes grow in geometric steps of about 1.19 from 16 px up to
// 4096 px, so a scale tween crosses a handful of sizes instead of rasterizing every frame.
namespace engine {

constexpr int kSpriteBucketMin = 16;
constexpr int kSpriteBucketMax = 4096;
constexpr float kSpriteBucketStep = 1.19f;

// Smallest bucket that is at least `pixels` (the larger dimension drawn on screen), clamped
// to [kSpriteBucketMin, kSpriteBucketMax]. NaN and negatives give the minimum.
int SpriteBucketSize(float pixels);
// Index of that bucket (0 for the minimum); identifies the cache entry.
int SpriteBucketIndex(float pixels);

}  // namespace engine
