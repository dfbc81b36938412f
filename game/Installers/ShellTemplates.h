#pragma once
// Canvas templates are built through the container, so that their components receive it.
#include <string>

#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace Installers {

// Builds templates/<name>.json under `parent` and lets its components reach the container.
engine::NodePtr InstantiateCanvas(engine::di::Container& container, const std::string& name, engine::Node& parent);

}  // namespace Installers
