/*
 * Turns SVG requests into surfaces, on worker threads or directly on the caller's thread through
 * RasterizeSprite. A request goes from Push to the queue, a worker takes it and rasterizes it
 * without holding the lock, and the result waits in a finished list until TakeFinished. One mutex
 * guards both lists, the in-hand count and the stop flag. One condition variable wakes workers and
 * the other wakes threads waiting for results.
 */
#include "engine/render/SpriteRasterQueue.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/PremultipliedSurface.h"
#include "engine/render/RasterDiskCache.h"

namespace engine {

void CountSpriteRasterization();  // SpriteCache.cpp

namespace {

// The SDL renderer blends straight alpha; the disk cache keeps premultiplied pixels.
void UnpremultiplyInPlace(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) + size_t(surface->pitch) * size_t(y));
        for (int x = 0; x < surface->w; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            if (a == 255) continue;
            // Fully transparent pixels are cleared here because the formula below divides by
            // alpha.
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            // Rounded division that undoes the multiplication: with alpha 128, a stored 64 becomes
            // (64 * 255 + 64) / 128 = 128. The cap covers a channel larger than its alpha, which
            // would otherwise spill into the neighbouring channel.
            auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
        }
    }
}

// A premultiplied copy of a fresh straight-alpha rasterization, for the next run.
void SaveStraightToDisk(const std::string& diskKey, SDL_Surface* straight) {
    // Works on a copy because the caller still needs the straight-alpha surface for its texture.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(straight, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!copy) return;
    if (SDL_PremultiplyAlpha(copy->w, copy->h, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch,
                             SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) == 0)
        RasterDiskCache::Save(diskKey, copy);
    SDL_FreeSurface(copy);
}

}  // namespace

// Failures are reported in the result and nothing is thrown for them, so a worker can pass them on
// like any other result. The key and sprite name are filled in first, which lets the receiver
// match even a failed result to its request.
SpriteRasterResult RasterizeSprite(const SpriteRasterRequest& request) {
    SpriteRasterResult result;
    result.entryKey = request.entryKey;
    result.sprite = request.sprite;
    std::string diskKey;
    if (RasterDiskCache::Enabled()) {
        diskKey = RasterDiskCache::KeyFor(request.sprite, request.path, request.size, request.wide);
        if (SDL_Surface* cached = RasterDiskCache::Load(diskKey)) {
            if (request.storage == CacheStorage::Textures) UnpremultiplyInPlace(cached);
            result.surface = cached;
            return result;
        }
    }
    SDL_RWops* rw = SDL_RWFromFile(request.path.c_str(), "rb");
    if (!rw) {
        result.error = std::string("cannot be opened: ") + SDL_GetError();
        return result;
    }
    // Only one dimension is given; SDL_image derives the one passed as 0 from the aspect ratio.
    // The loader leaves the stream open, hence the close below.
    SDL_Surface* surface =
        IMG_LoadSizedSVG_RW(rw, request.wide ? request.size : 0, request.wide ? 0 : request.size);
    SDL_RWclose(rw);
    // Counts attempts, including failed ones. Disk cache hits return earlier and are not counted.
    CountSpriteRasterization();
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        result.error = std::string("SVG cannot be rasterized: ") + IMG_GetError();
        return result;
    }
    if (request.storage == CacheStorage::Pixels) {
        result.surface = ToPremultipliedArgb(surface);
        if (!result.surface) {
            result.error = std::string("pixel conversion failed: ") + SDL_GetError();
            return result;
        }
        // diskKey is empty when the disk cache is disabled, so it also serves as the switch for
        // saving.
        if (!diskKey.empty()) RasterDiskCache::Save(diskKey, result.surface);
        return result;
    }
    if (!diskKey.empty()) SaveStraightToDisk(diskKey, surface);
    result.surface = surface;
    return result;
}

struct SpriteRasterQueue::Impl {
    mutable std::mutex mutex;
    std::condition_variable work, progress;  // progress: a raster finished, or all are
    std::deque<SpriteRasterRequest> queued;
    std::vector<SpriteRasterResult> finished;
    // Tells whether `finished` has entries. It is changed only under the mutex but can be read
    // without it, which keeps HasFinished() free of locking.
    std::atomic<bool> hasFinished{false};
    // Requests taken from the queue whose results are not stored yet. Without this count the queue
    // would look idle while the last raster is still being made.
    int inHand = 0;
    bool stop = false;
    std::vector<std::thread> threads;

    void Loop() {
        for (;;) {
            SpriteRasterRequest request;
            {
                std::unique_lock lock(mutex);
                // stop is tested before the queue is used, so shutdown leaves the remaining
                // requests undone.
                work.wait(lock, [&] { return stop || !queued.empty(); });
                if (stop) return;
                request = std::move(queued.front());
                queued.pop_front();
                ++inHand;
            }
            SpriteRasterResult result = RasterizeSprite(request);
            // Storing the result and lowering inHand happen under one lock, so a waiter cannot see
            // the queue idle with the last result still absent.
            std::lock_guard lock(mutex);
            finished.push_back(std::move(result));
            hasFinished = true;
            --inHand;
            progress.notify_all();
        }
    }
};

// Zero or negative counts still start one worker, since otherwise pushed requests would never
// finish. Impl is complete before the first thread enters Loop().
SpriteRasterQueue::SpriteRasterQueue(int threads) : impl_(std::make_unique<Impl>()) {
    for (int i = 0; i < std::max(1, threads); ++i) impl_->threads.emplace_back([this] { impl_->Loop(); });
}

SpriteRasterQueue::~SpriteRasterQueue() {
    {
        // Setting stop under the mutex matters: a worker that has just found nothing to do but is
        // not yet asleep would otherwise miss the wake-up, and join() would hang.
        std::lock_guard lock(impl_->mutex);
        impl_->stop = true;
    }
    impl_->work.notify_all();
    for (auto& t : impl_->threads) t.join();
    // Surfaces belong to the queue until they are taken. The workers have been joined, so no lock
    // is needed here.
    for (auto& r : impl_->finished)
        if (r.surface) SDL_FreeSurface(r.surface);
}

void SpriteRasterQueue::Push(SpriteRasterRequest request) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->queued.push_back(std::move(request));
    }
    impl_->work.notify_one();
}

bool SpriteRasterQueue::HasFinished() const { return impl_->hasFinished.load(std::memory_order_acquire); }

// The caller becomes the owner of the returned surfaces. The list and its flag are reset under the
// same lock, so a result arriving meanwhile is kept for the next call.
std::vector<SpriteRasterResult> SpriteRasterQueue::TakeFinished() {
    std::lock_guard lock(impl_->mutex);
    std::vector<SpriteRasterResult> out;
    out.swap(impl_->finished);
    impl_->hasFinished = false;
    return out;
}

void SpriteRasterQueue::WaitIdle() {
    std::unique_lock lock(impl_->mutex);
    impl_->progress.wait(lock, [&] { return impl_->inHand == 0 && impl_->queued.empty(); });
}

void SpriteRasterQueue::WaitForProgress() {
    std::unique_lock lock(impl_->mutex);
    // The second condition keeps this from blocking forever when there is no work left that could
    // produce a result.
    impl_->progress.wait(lock, [&] { return !impl_->finished.empty() || (impl_->inHand == 0 && impl_->queued.empty()); });
}

void SpriteRasterQueue::CancelQueued() {
    std::lock_guard lock(impl_->mutex);
    impl_->queued.clear();
    // Dropping the queued requests can make the queue idle without any worker finishing, so
    // waiters have to be woken here.
    impl_->progress.notify_all();
}

bool SpriteRasterQueue::Idle() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->inHand == 0 && impl_->queued.empty();
}

}  // namespace engine
