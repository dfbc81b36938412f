// The shipped sound table, read from the asset directory: loaded, or refused with an
// AssetError (a damaged file) or SoundTableError (a wrong row).
#include "FuzzSupport.h"
#include "Tools/Sounds/SettingsSounds.h"
#include "engine/resources/AssetError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    fuzz::WriteFile(fuzz::ScratchAssets() / Tools::Sounds::SettingsSounds::kAssetName, data, size);
    try {
        Tools::Sounds::SettingsSounds::Load();
    } catch (const engine::AssetError&) {
    } catch (const Tools::Sounds::SoundTableError&) {
    }
    return 0;
}
