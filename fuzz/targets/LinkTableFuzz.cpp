// The settings window's link list, read from the asset directory: loaded, or refused with an
// AssetError naming the file.
#include "Core/SettingsProjectURL.h"
#include "FuzzSupport.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto assets = fuzz::Scratch() / "assets";
    static const bool pointed = [&] {
        engine::Resources::SetAssetDir(assets.string());
        return true;
    }();
    (void)pointed;
    fuzz::WriteFile(assets / Core::SettingsProjectURL::kAsset, data, size);
    try {
        Core::SettingsProjectURL::LoadShipped();
    } catch (const engine::AssetError&) {
    }
    return 0;
}
