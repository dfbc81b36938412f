#pragma once
// Where a view's node tree comes from: a JSON template by name (the usual case), a prototype
// node that is cloned, or code that builds the tree.
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace Tessel {

class ViewTemplate {
public:
    using Builder = std::function<engine::NodePtr()>;

    // assets/templates/<name>.json
    static ViewTemplate Named(std::string name);
    static ViewTemplate FromPrototype(engine::NodePtr prototype);
    static ViewTemplate FromBuilder(Builder build);

    // Builds a new copy as the last child of `parent` (detached when parent is null, which
    // only code-built and cloned trees allow). Throws when the template cannot be built.
    engine::NodePtr Instantiate(engine::Node* parent) const;
    const std::string& Describe() const { return description_; }

private:
    ViewTemplate(std::string name, engine::NodePtr prototype, Builder build, std::string description);

    std::string name_;
    engine::NodePtr prototype_;
    Builder build_;
    std::string description_;
};

}  // namespace Tessel
