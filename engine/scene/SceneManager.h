#pragma once
// Scenes by name, one at a time. A scene is a builder that fills a fresh scene root under
// the canvas. Loading is deferred to the start of the next frame, as engines do: the old
// scene's unload listeners run (the game disposes its scene context there), every child of
// the old root that does not survive scene loads is destroyed, then the builder runs.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;
class Canvas;

class SceneManager {
public:
    using Builder = std::function<void(Node& sceneRoot)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Every registered name, in the order of registration.
    static const std::vector<std::string>& RegisteredNames();
    // Queues a load; an unknown name is logged and ignored.
    static void LoadScene(const std::string& name);
    // Runs a queued load now (the frame loop calls it each frame; tests call it directly).
    static void ProcessPendingLoad(Canvas& canvas);
    static const std::string& ActiveSceneName();
    // The current scene's root node (a child of the canvas root), or null before the first load.
    static Node* SceneRoot();
    // Parent for objects that live across scene loads; drawn above the scene.
    static Node& PersistentRoot(Canvas& canvas);

    using Listener = std::function<void(const std::string& sceneName)>;
    static int OnSceneUnloading(Listener listener);  // before the old scene's objects go
    static int OnSceneLoaded(Listener listener);     // after the builder ran
    static void RemoveListener(int id);

    static void Reset();  // tests
};

}  // namespace engine
