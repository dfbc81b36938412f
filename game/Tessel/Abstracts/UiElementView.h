#pragma once
// Base for components that tutorials can address by name; the id is the node's instance id.
#include "Tessel/Interfaces/IUiElement.h"
#include "Tessel/Models/InstanceId.h"
#include "engine/scene/Component.h"

namespace Tessel {

class UiElementView : public engine::Component, public IUiElement {
public:
    int Id() const override { return InstanceId(GetNode()); }
};

}  // namespace Tessel
