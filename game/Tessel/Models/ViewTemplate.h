#pragma once
// Where a view's node tree comes from: a JSON template by name (the usual case), inline JSON,
// a prototype node that is cloned, or code that builds the tree.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Node.h"

namespace Tessel {

class ViewTemplate {
public:
    using Builder = std::function<engine::NodePtr()>;

    // assets/templates/<name>.json
    static ViewTemplate Named(std::string name);
    // A node tree in the template format; `source` names it in error messages.
    static ViewTemplate FromJson(const nlohmann::json& tree, std::string source = "<json>");
    static ViewTemplate FromPrototype(engine::NodePtr prototype);
    static ViewTemplate FromBuilder(Builder build);

    // Builds a new copy as the last child of `parent`. Only cloned and code-built trees may go
    // without a parent. Throws when the template cannot be built.
    engine::NodePtr Instantiate(engine::Node* parent) const;
    const std::string& Describe() const { return description_; }
    // The shipped file the tree comes from ("templates/<name>.json", or the source given to
    // FromJson); empty for cloned and code-built trees.
    const std::string& File() const { return file_; }

private:
    using Make = std::function<engine::NodePtr(engine::Node* parent)>;
    ViewTemplate(Make make, std::string description, std::string file = {})
        : make_(std::move(make)), description_(std::move(description)), file_(std::move(file)) {}

    Make make_;
    std::string description_;
    std::string file_;
};

}  // namespace Tessel
