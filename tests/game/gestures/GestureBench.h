#pragma once
// A small table for the gesture components: a shaker with an idle sway, a spoon, a bowl with an
// overlapping zone above it and a plate beside it, built from an inline template on a canvas of
// the given screen size, with the app's frame loop and one finger.
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/TouchWorld.h"

namespace gesturetest {

inline nlohmann::json TableTemplate() {
    return nlohmann::json::parse(R"({
      "name": "Table", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
      "children": [
        {"name": "Bowl", "pos": [0, -100], "size": [600, 400],
         "components": [{"type": "Image", "sprite": "mixing/bowl_front"}, {"type": "BoxCollider2D", "isTrigger": true}]},
        {"name": "SaltColider", "pos": [0, 150], "size": [500, 300],
         "components": [{"type": "BoxCollider2D", "isTrigger": true}]},
        {"name": "Plate", "pos": [700, -300], "size": [300, 200],
         "components": [{"type": "BoxCollider2D", "isTrigger": true}]},
        {"name": "shaker", "pos": [-800, -200], "size": [200, 300],
         "components": [
           {"type": "Image", "sprite": "mixing/sugar_shaker"},
           {"type": "BoxCollider2D", "isTrigger": true},
           {"type": "Animator", "defaultClip": "idle", "clips": [{"name": "idle", "loop": true, "duration": 2.0,
             "tracks": [{"path": "", "property": "rotation",
                         "keys": [{"t": 0, "value": 0}, {"t": 1, "value": 3}, {"t": 2, "value": 0}]}]}]}]},
        {"name": "spoon", "pos": [-800, 300], "size": [200, 200],
         "components": [{"type": "Image", "sprite": "mixing/flour_spoon"}, {"type": "BoxCollider2D", "isTrigger": true}]}
      ]
    })");
}

class GestureBench : public testsupport::TouchWorld {
public:
    explicit GestureBench(int width = 1920, int height = 1080) : TouchWorld(width, height) {
        root = engine::Templates::FromJson(TableTemplate(), canvas.Root(), "GestureBench");
        Frame();
    }
    ~GestureBench() override {
        engine::Tweens::KillAll();
        root->Destroy();
        engine::DestroyQueue::Flush(0);
    }

    engine::Node& Element(const std::string& name) const {
        engine::Node* n = root->FindDescendant(name);
        if (!n) throw std::runtime_error("no element " + name);
        return *n;
    }
    template <class T>
    T& Get(const std::string& name) const {
        T* c = Element(name).GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + name);
        return *c;
    }
    engine::Vec2 Locate(const std::string& name) const override { return ScreenOf(Element(name)); }

    engine::NodePtr root;
};

}  // namespace gesturetest
