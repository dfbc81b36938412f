#include "engine/scene/SceneManager.h"

#include "engine/resources/AssetError.h"

#include <exception>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr const char* kSceneRootName = "Scene";
constexpr const char* kPersistentRootName = "Persistent";

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::string> order;  // names in the order they were first registered
    std::map<int, SceneManager::Listener> unloading, loaded;
    int nextListenerId = 1;
    bool pending = false;
    std::string pendingName;
    std::string activeName;
    NodeWeak sceneRoot;
};

State& S() {
    static State s;
    return s;
}

void Stretch(Node& n) {
    n.anchorMin = {0, 0};
    n.anchorMax = {1, 1};
    n.pivot = {0.5f, 0.5f};
    n.anchoredPosition = {};
    n.sizeDelta = {};
}

void Notify(const std::map<int, SceneManager::Listener>& listeners, const std::string& scene) {
    // Copy: a listener may add or remove listeners.
    std::vector<SceneManager::Listener> copy;
    for (auto& [id, l] : listeners) copy.push_back(l);
    for (auto& l : copy)
        if (l) l(scene);
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    auto& s = S();
    if (!s.builders.count(name)) s.order.push_back(name);
    s.builders[name] = std::move(builder);
}

const std::vector<std::string>& SceneManager::RegisteredNames() { return S().order; }

bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    auto& s = S();
    if (!IsRegistered(name)) {
        Log::Error("SceneManager", "Scene '" + name + "' is not registered; load ignored");
        return;
    }
    s.pending = true;
    s.pendingName = name;
}

Node& SceneManager::PersistentRoot(Canvas& canvas) {
    Node& root = canvas.Root();
    Node* p = root.FindChild(kPersistentRootName);
    if (!p) {
        NodePtr n = Node::Create(kPersistentRootName);
        Stretch(*n);
        root.AddChild(n);
        p = n.get();
    }
    return *p;
}

void SceneManager::ProcessPendingLoad(Canvas& canvas) {
    auto& s = S();
    if (!s.pending) return;
    s.pending = false;
    std::string name = s.pendingName;
    auto it = s.builders.find(name);
    if (it == s.builders.end()) return;  // unregistered since it was queued
    Builder builder = it->second;

    Node& persistent = PersistentRoot(canvas);
    if (NodePtr old = s.sceneRoot.lock()) {
        Notify(s.unloading, s.activeName);
        std::vector<NodePtr> survivors;
        for (auto& child : old->Children())
            if (child->survivesSceneLoad && !child->IsDestroyed()) survivors.push_back(child);
        for (auto& child : survivors) persistent.AddChild(child);
        // Destroy now rather than at the end of the frame: the new scene must not share a
        // frame with the old one (its elements would still be drawn and hit).
        old->Destroy();
        DestroyQueue::Flush(0);
        old->SetParent(nullptr);
    }

    NodePtr root = Node::Create(kSceneRootName);
    Stretch(*root);
    canvas.Root().AddChild(root, persistent.SiblingIndex());  // below the persistent objects
    s.sceneRoot = root;
    s.activeName = name;
    try {
        builder(*root);
    } catch (const AssetError&) {
        // A broken shipped file is not something the game can play around: stop start-up
        // with the file's name (the app turns it into exit status 2).
        throw;
    } catch (const std::exception& e) {
        Log::Error("SceneManager", "Building scene '" + name + "' failed: " + e.what());
    }
    Notify(s.loaded, name);
}

const std::string& SceneManager::ActiveSceneName() { return S().activeName; }

Node* SceneManager::SceneRoot() { return S().sceneRoot.lock().get(); }

int SceneManager::OnSceneUnloading(Listener listener) {
    int id = S().nextListenerId++;
    S().unloading[id] = std::move(listener);
    return id;
}

int SceneManager::OnSceneLoaded(Listener listener) {
    int id = S().nextListenerId++;
    S().loaded[id] = std::move(listener);
    return id;
}

void SceneManager::RemoveListener(int id) {
    S().unloading.erase(id);
    S().loaded.erase(id);
}

void SceneManager::Reset() { S() = State{}; }

}  // namespace engine
