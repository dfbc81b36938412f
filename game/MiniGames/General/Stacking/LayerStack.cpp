/*
 * Keeps a bottom-up record of the layers beside the scene nodes cloned for them, and reads
 * heights, counts and names from that record. Add runs its checks before it clones anything, so a
 * refused item changes neither the record nor the scene. Add and RemoveTop change both together.
 */
#include "MiniGames/General/Stacking/LayerStack.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace MiniGames::General {

LayerStack::LayerStack(LayerStackConfig config) : _config(config) {
    if (!_config.base || !_config.layerTemplate || !_config.layerTemplate->GetComponent<engine::Image>())
        throw std::invalid_argument("[LayerStack] needs a base and a layer template with an image");
}

int LayerStack::CountOf(int id) const {
    // Sauces are left out, so a sauce that shares an item's id does not use up that item's
    // `perItem`.
    return int(std::count_if(_layers.begin(), _layers.end(), [id](const Layer& l) { return !l.sauce && l.id == id; }));
}

LayerStack::Result LayerStack::Add(const StackItem& item) {
    if (_locked) return Result::Locked;
    if (item.sauce) {
        if (TopIsSauce()) return Result::SauceOnSauce;
    } else {
        if (CountOf(item.id) >= _config.perItem) return Result::ItemTwice;
        // Count() includes sauces, but only items are checked: with a limit of 23, a sauce can
        // still go on as layer 24.
        if (Count() >= _config.itemLimit) return Result::Full;
    }
    engine::NodePtr copy = _config.layerTemplate->Clone();
    copy->SetName(item.name);
    _config.base->AddChild(copy);
    copy->SetActive(true);
    auto* image = copy->GetComponent<engine::Image>();
    image->sprite = item.sprite;
    image->preserveAspect = true;
    image->SetNativeSize();
    // The first layer measures from the copy's own y: a template at 10 with offsets 5 and 8 gives
    // layers at 15 and 23.
    float below = _layers.empty() ? copy->anchoredPosition.y : _layers.back().node->anchoredPosition.y;
    copy->anchoredPosition = {0, below + item.offset};
    _layers.push_back({copy.get(), item.name, item.id, item.sauce});
    return Result::Placed;
}

bool LayerStack::RemoveTop() {
    if (_locked || _layers.empty()) return false;
    engine::Node* top = _layers.back().node;
    _layers.pop_back();
    top->SetActive(false);
    top->Destroy();
    return true;
}

std::vector<std::string> LayerStack::Names() const {
    std::vector<std::string> out;
    for (auto& l : _layers) out.push_back(l.name);
    return out;
}

}  // namespace MiniGames::General
