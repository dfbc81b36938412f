#pragma once
// Internal to the render module: SVG sprites rasterized (or read back from the disk cache) on
// background threads, so that a screen drawn for the first time never waits for its art.
// The main thread pushes requests and takes finished surfaces; textures are made there.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CacheStorage.h"

struct SDL_Surface;

namespace engine {

struct SpriteRasterRequest {
    std::string entryKey;  // the sprite cache's key ("name#bucket")
    std::string sprite;
    std::string path;      // the SVG file
    int size = 0;          // pixels along the larger side (wide) or the height
    bool wide = true;
    CacheStorage storage = CacheStorage::Textures;
};

struct SpriteRasterResult {
    std::string entryKey;
    std::string sprite;
    // Ready to keep: premultiplied ARGB8888 for CacheStorage::Pixels, straight alpha for
    // textures. Null on failure, with `error` saying why.
    SDL_Surface* surface = nullptr;
    std::string error;
};

class SpriteRasterQueue {
public:
    explicit SpriteRasterQueue(int threads);
    ~SpriteRasterQueue();  // finishes nothing queued; frees what was not taken
    SpriteRasterQueue(const SpriteRasterQueue&) = delete;
    SpriteRasterQueue& operator=(const SpriteRasterQueue&) = delete;

    void Push(SpriteRasterRequest request);
    // Cheap check, for every sprite lookup: something waits to be taken.
    bool HasFinished() const;
    std::vector<SpriteRasterResult> TakeFinished();
    // Blocks until every pushed request is finished (not necessarily taken).
    void WaitIdle();
    // Blocks until something is finished and not yet taken, or nothing is left to do.
    void WaitForProgress();
    // Drops requests not yet started (a cache being cleared).
    void CancelQueued();
    bool Idle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// One SVG rasterization (or disk-cache read) as a worker does it; the synchronous path uses
// it too. Counts into SpriteCache::Rasterizations when it rasterizes.
SpriteRasterResult RasterizeSprite(const SpriteRasterRequest& request);

}  // namespace engine
