#pragma once
// The contexts of a run: the project context, alive for the whole run, and one scene context
// per loaded scene, a child of the project context. Beginning a scene context ends the one
// before it; with EndSceneOnUnload the scene manager's unload does that as well, before the
// old scene's objects are destroyed.
//
//   SceneManager::Register("Pizza", [](Node& root) {
//       auto& ctx = SceneContexts::BeginScene("Pizza");
//       ctx.AddInstaller(std::make_shared<Tessel::TesselInstaller>(Tessel::EWindowLayer::Local));
//       ...
//       ctx.Start();
//   });
#include <string>

#include "engine/di/Context.h"

namespace engine::di {

class SceneContexts {
public:
    // Created on first use; the caller adds its installers and starts it.
    static Context& Project();
    static Context& BeginScene(const std::string& sceneName);
    // Null between scenes.
    static Context* CurrentScene();
    static void EndScene();
    static void EndSceneOnUnload();
    // Ends the scene and the project context (tests; a run never ends its project context).
    static void Reset();
};

}  // namespace engine::di
