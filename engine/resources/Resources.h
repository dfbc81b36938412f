#pragma once
// Shipped content by name. The asset dir is $LD_ASSET_DIR, else <executable dir>/assets.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/AssetError.h"

namespace engine {

class Resources {
public:
    // Absolute asset directory, without a trailing slash.
    static std::string AssetDir();
    // Tests point it elsewhere; an empty path goes back to the environment / executable rule.
    static void SetAssetDir(std::string dir);

    // Asset dir joined with a relative path ("templates/EngineDemo.json").
    static std::string Path(std::string_view relative);
    static bool Exists(std::string_view relative);
    // "demo/cupcake" → the .svg under sprites/, else the .png; empty when neither exists.
    static std::string SpritePath(std::string_view name);
    // Pictures made at run time (downloaded banners) get a sprite name that maps to a file
    // outside the asset dir. An empty path forgets the name.
    static void SetSpriteFile(const std::string& name, std::string absolutePath);

    // Whole file; throws AssetError when it is missing or unreadable.
    static std::string ReadText(std::string_view relative);
    // Parsed JSON; throws AssetError when missing or malformed (message has the parser's
    // position).
    static nlohmann::json ReadJson(std::string_view relative);
};

}  // namespace engine
