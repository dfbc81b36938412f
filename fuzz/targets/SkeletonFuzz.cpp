// Skeleton files: parsed into skeleton data or refused with an AssetError naming the file.
#include "FuzzSupport.h"
#include "engine/resources/AssetError.h"
#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    auto doc = fuzz::Json(data, size);
    if (!doc) return 0;
    try {
        engine::SkeletonData::Parse(*doc, "skeletons/fuzz.json");
    } catch (const engine::AssetError&) {
    }
    return 0;
}
