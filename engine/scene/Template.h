#pragma once
// Templates: JSON node trees (views, prefabs) built under a parent. The format is in
// docs/template-format.md. Errors throw AssetError naming the file, the node path and
// what is wrong.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/AssetError.h"
#include "engine/scene/Node.h"

namespace engine {

class Templates {
public:
    // Builds assets/templates/<name>.json as the last child of parent and returns its root.
    // The root is named after the template unless the file names it.
    static NodePtr Instantiate(const std::string& name, Node& parent);
    // Builds a node tree given as JSON; `source` names it in error messages.
    static NodePtr FromJson(const nlohmann::json& json, Node& parent, const std::string& source = "<json>");
    // The file a template name stands for, relative to the asset dir ("templates/<name>.json").
    static std::string FileOf(const std::string& name);
    // The parsed file of a template (read once, then cached).
    static const nlohmann::json& Load(const std::string& name);
    static void ClearCache();
};

}  // namespace engine
