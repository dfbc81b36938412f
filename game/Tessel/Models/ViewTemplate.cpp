/*
 * Wraps each source of a node tree in a closure that takes the parent, so Instantiate just runs it
 * and rejects a null result. A null prototype or empty builder fails when the template is made, a
 * missing parent only when it is instantiated.
 */
#include "Tessel/Models/ViewTemplate.h"

#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"

namespace Tessel {

namespace {
engine::Node& RequireParent(engine::Node* parent, const std::string& description) {
    if (!parent) throw std::invalid_argument("[ViewTemplate] " + description + " needs a parent");
    return *parent;
}
}  // namespace

ViewTemplate ViewTemplate::Named(std::string name) {
    std::string d = "template '" + name + "'";
    return ViewTemplate([name, d](engine::Node* parent) { return engine::Templates::Instantiate(name, RequireParent(parent, d)); },
                        d, engine::Templates::FileOf(name));
}

ViewTemplate ViewTemplate::FromJson(const nlohmann::json& tree, std::string source) {
    // The closure can outlive the caller's tree, so it needs its own copy; sharing that copy keeps
    // copies of the ViewTemplate from duplicating the JSON.
    auto copy = std::make_shared<const nlohmann::json>(tree);
    std::string d = "template " + source;
    return ViewTemplate(
        [copy, source, d](engine::Node* parent) {
            return engine::Templates::FromJson(*copy, RequireParent(parent, d), source);
        },
        d, source);
}

ViewTemplate ViewTemplate::FromPrototype(engine::NodePtr prototype) {
    if (!prototype) throw std::invalid_argument("[ViewTemplate] prototype is null");
    std::string d = "prototype '" + prototype->Name() + "'";
    return ViewTemplate(
        [prototype](engine::Node* parent) {
            // Cloning on each call keeps the prototype itself out of the parent's tree and
            // reusable.
            auto node = prototype->Clone();
            if (parent) parent->AddChild(node);
            return node;
        },
        d);
}

ViewTemplate ViewTemplate::FromBuilder(Builder build) {
    if (!build) throw std::invalid_argument("[ViewTemplate] builder is empty");
    return ViewTemplate(
        [build](engine::Node* parent) {
            auto node = build();
            // A null node skips the attachment and is passed on, so Instantiate can report it with
            // the description.
            if (node && parent) parent->AddChild(node);
            return node;
        },
        "code-built view");
}

engine::NodePtr ViewTemplate::Instantiate(engine::Node* parent) const {
    engine::NodePtr node = make_(parent);
    if (!node) throw std::runtime_error("[ViewTemplate] " + description_ + " built nothing");
    return node;
}

}  // namespace Tessel
