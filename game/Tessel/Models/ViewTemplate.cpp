#include "Tessel/Models/ViewTemplate.h"

#include <stdexcept>

#include "engine/scene/Template.h"

namespace Tessel {

ViewTemplate::ViewTemplate(std::string name, engine::NodePtr prototype, Builder build, std::string description)
    : name_(std::move(name)), prototype_(std::move(prototype)), build_(std::move(build)),
      description_(std::move(description)) {}

ViewTemplate ViewTemplate::Named(std::string name) {
    std::string d = "template '" + name + "'";
    return ViewTemplate(std::move(name), nullptr, nullptr, std::move(d));
}

ViewTemplate ViewTemplate::FromPrototype(engine::NodePtr prototype) {
    if (!prototype) throw std::invalid_argument("[ViewTemplate] prototype is null");
    std::string d = "prototype '" + prototype->Name() + "'";
    return ViewTemplate({}, std::move(prototype), nullptr, std::move(d));
}

ViewTemplate ViewTemplate::FromBuilder(Builder build) {
    if (!build) throw std::invalid_argument("[ViewTemplate] builder is empty");
    return ViewTemplate({}, nullptr, std::move(build), "code-built view");
}

engine::NodePtr ViewTemplate::Instantiate(engine::Node* parent) const {
    engine::NodePtr node;
    if (prototype_) {
        node = prototype_->Clone();
    } else if (build_) {
        node = build_();
    } else {
        if (!parent) throw std::invalid_argument("[ViewTemplate] " + description_ + " needs a parent");
        return engine::Templates::Instantiate(name_, *parent);
    }
    if (!node) throw std::runtime_error("[ViewTemplate] " + description_ + " built nothing");
    if (parent) parent->AddChild(node);
    return node;
}

}  // namespace Tessel
