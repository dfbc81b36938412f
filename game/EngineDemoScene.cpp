/*
 * Registers the engine's components, loads the demo template, then registers a scene whose builder
 * instantiates that template under the scene's root node.
 */
#include "EngineDemoScene.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

namespace Game {

void RegisterEngineDemoScene() {
    engine::RegisterEngineComponents();
    engine::Templates::Load(kEngineDemoScene);
    engine::SceneManager::Register(kEngineDemoScene,
                                   [](engine::Node& root) { engine::Templates::Instantiate(kEngineDemoScene, root); });
}

}  // namespace Game
