/*
 * Reads the named JSON asset and wraps the parsed table in a shared object; exceptions pass to the
 * caller.
 */
#include "Tools/Sounds/SettingsSounds.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Tools::Sounds {

std::shared_ptr<SettingsSounds> SettingsSounds::Load(const std::string& assetName) {
    return std::make_shared<SettingsSounds>(SettingsSoundsSelection::FromJson(engine::Resources::ReadJson(assetName)));
}

}  // namespace Tools::Sounds
