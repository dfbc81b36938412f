// A file in the raster cache: whatever it holds, loading it gives the stored picture or a
// miss (the damaged file dropped), never a crash or a huge allocation.
#include <SDL.h>

#include "FuzzSupport.h"
#include "engine/render/RasterDiskCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    // The seeds (corpus/raster_header) were written for this key.
    static const std::string key = "fuzz";
    const auto dir = fuzz::Scratch() / "RasterCache";
    static const bool enabled = [&] {
        engine::RasterDiskCache::Enable(dir);
        return true;
    }();
    (void)enabled;
    fuzz::WriteFile(dir / engine::RasterDiskCache::FileNameFor(key), data, size);
    if (SDL_Surface* surface = engine::RasterDiskCache::Load(key)) SDL_FreeSurface(surface);
    return 0;
}
