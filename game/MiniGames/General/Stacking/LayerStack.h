#pragma once
// A dish built up layer by layer on a base (a burger on its bottom bun; a cake or a sundae
// could stack the same way). Each layer is a copy of a template, shown with the item's picture
// at its own height above the layer below, as the base's last child. Rules:
// - an item (not a sauce) goes on at most `perItem` times, and only while the stack holds
//   fewer than `itemLimit` layers;
// - a sauce never goes straight onto another sauce;
// - the top layer can be taken off again, which lets its item go on once more;
// - once locked (the dish is closed) nothing goes on or comes off.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace MiniGames::General {

struct StackItem {
    std::string name;    // in analytics
    int id = 0;          // the item's identity: its layers count against `perItem`
    std::string sprite;  // the layer's picture, at its own size
    float offset = 0;    // height above the layer below
    bool sauce = false;
};

struct LayerStackConfig {
    engine::Node* base = nullptr;           // layers become its children
    engine::Node* layerTemplate = nullptr;  // an inactive node with an Image
    int perItem = 2;
    int itemLimit = 23;
};

class LayerStack {
public:
    enum class Result { Placed, ItemTwice, Full, SauceOnSauce, Locked };

    explicit LayerStack(LayerStackConfig config);

    Result Add(const StackItem& item);
    // False when there is nothing to take off or the stack is locked.
    bool RemoveTop();
    void Lock() { _locked = true; }
    bool IsLocked() const { return _locked; }

    int Count() const { return int(_layers.size()); }
    int CountOf(int id) const;
    bool TopIsSauce() const { return !_layers.empty() && _layers.back().sauce; }
    engine::Node* Top() const { return _layers.empty() ? nullptr : _layers.back().node; }
    // The layers' names from the bottom up.
    std::vector<std::string> Names() const;

private:
    struct Layer {
        engine::Node* node;
        std::string name;
        int id;
        bool sauce;
    };

    LayerStackConfig _config;
    std::vector<Layer> _layers;
    bool _locked = false;
};

}  // namespace MiniGames::General
