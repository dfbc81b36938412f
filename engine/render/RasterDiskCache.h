#pragma once
// Internal to the render module (SDL types): rasterized SVG sprites kept on disk between runs,
// so start-up reads pixels instead of rasterizing the splash's big pictures again. Off until
// Enable() is called (the game does it with its data directory; tests and tools stay off).
// Files hold a small header and the premultiplied ARGB8888 pixels the sprite cache keeps.
// Main thread only; files are written by a background thread that Disable() waits for.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class RasterDiskCache {
public:
    static constexpr std::uint64_t kDefaultCapBytes = 256ull << 20;

    // Caches into `dir` (created when missing), keeping at most `capBytes` of files: the
    // least recently used go first.
    static void Enable(std::filesystem::path dir, std::uint64_t capBytes = kDefaultCapBytes);
    // Finishes the pending writes, then stops caching.
    static void Disable();
    static bool Enabled();
    // Waits until every queued file is on disk.
    static void Flush();

    // What identifies one raster: the sprite, its file's size and modification time, and the
    // raster size. Empty when the file cannot be looked at (then nothing is cached).
    static std::string KeyFor(std::string_view sprite, const std::filesystem::path& file, int rasterSize, bool wide);
    // The cache file's name for a key: hex digits only, whatever the key holds.
    static std::string FileNameFor(std::string_view key);

    // The cached raster (premultiplied ARGB8888, caller owns it), or null on a miss. A file
    // that is truncated, damaged or made for another key is removed (logged once per run).
    static SDL_Surface* Load(std::string_view key);
    // Queues a copy of `premultiplied` (ARGB8888) to be written atomically.
    static void Save(std::string_view key, const SDL_Surface* premultiplied);
};

}  // namespace engine
