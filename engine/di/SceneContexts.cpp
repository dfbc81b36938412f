/*
 * Keeps the project context and at most one scene context in a single shared state, creating the
 * project on demand and ending the old scene whenever another begins.
 */
#include "engine/di/SceneContexts.h"

#include <memory>

#include "engine/scene/SceneManager.h"

namespace engine::di {

namespace {
struct State {
    std::unique_ptr<Context> project;
    std::unique_ptr<Context> scene;
    int unloadListener = 0;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

Context& SceneContexts::Project() {
    auto& s = S();
    if (!s.project) s.project = std::make_unique<Context>("ProjectContext");
    return *s.project;
}

Context& SceneContexts::BeginScene(const std::string& sceneName) {
    EndScene();
    // Project() creates the parent here if nobody asked for it earlier, but does not start it.
    S().scene = std::make_unique<Context>("SceneContext " + sceneName, &Project());
    return *S().scene;
}

Context* SceneContexts::CurrentScene() { return S().scene.get(); }

void SceneContexts::EndScene() {
    auto& s = S();
    if (!s.scene) return;
    // Dispose before destroying, so that objects can still reach each other while letting go.
    s.scene->Dispose();
    s.scene.reset();
}

void SceneContexts::EndSceneOnUnload() {
    auto& s = S();
    // A nonzero id means the listener is already registered, so repeated calls add no second one.
    if (s.unloadListener) return;
    s.unloadListener = SceneManager::OnSceneUnloading([](const std::string&) { EndScene(); });
}

void SceneContexts::Reset() {
    auto& s = S();
    // The scene goes first because its container points at the project's container.
    EndScene();
    if (s.project) s.project->Dispose();
    s.project.reset();
    if (s.unloadListener) SceneManager::RemoveListener(s.unloadListener);
    s.unloadListener = 0;
}

}  // namespace engine::di
