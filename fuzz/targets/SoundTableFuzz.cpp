// The shipped sound table, read from the asset directory: loaded, or refused with an
// AssetError (a damaged file) or SoundTableError (a wrong row).
#include "FuzzSupport.h"
#include "Tools/Sounds/SettingsSounds.h"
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
    fuzz::WriteFile(assets / Tools::Sounds::SettingsSounds::kAssetName, data, size);
    try {
        Tools::Sounds::SettingsSounds::Load();
    } catch (const engine::AssetError&) {
    } catch (const Tools::Sounds::SoundTableError&) {
    }
    return 0;
}
