// The settings window's link list, read from the asset directory: loaded, or refused with an
// AssetError naming the file.
#include "Core/SettingsProjectURL.h"
#include "FuzzSupport.h"
#include "engine/resources/AssetError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    fuzz::WriteFile(fuzz::ScratchAssets() / Core::SettingsProjectURL::kAsset, data, size);
    try {
        Core::SettingsProjectURL::LoadShipped();
    } catch (const engine::AssetError&) {
    }
    return 0;
}
