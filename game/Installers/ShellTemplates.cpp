/*
 * Instantiates a named template under a parent, then injects the container through the finished
 * tree and returns its root.
 */
#include "Installers/ShellTemplates.h"

#include "Tessel/InstantiateView.h"
#include "engine/scene/Template.h"

namespace Installers {

engine::NodePtr InstantiateCanvas(engine::di::Container& container, const std::string& name, engine::Node& parent) {
    engine::NodePtr canvas = engine::Templates::Instantiate(name, parent);
    Tessel::InjectTree(container, *canvas);
    return canvas;
}

}  // namespace Installers
