#pragma once
// A tray item the child takes copies from (pizza toppings, cocktail decorations). A touch puts
// a copy of one of its pictures, drawn at random, under the finger; the item follows the
// finger above everything (under `dragSlot`), and let go over one of the named zones it is
// `dropped`, which says whether the copy stays where it fell. A copy that does not stay goes
// when the finger lifts (a tap shows it only while the finger is down); the item itself always
// snaps back to its place in the tray.
//
//   TrayItem item({.wrapper = image, .pictures = TrayItem::Pictures(node, "pieceTemplates"),
//                  .dragSlot = slot, .zones = {"Dough"},
//                  .dropped = [this](const engine::NodePtr& piece) { return Keep(piece); }});
//   _disposable += item.Wire();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/General/Gestures/DropZone.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Graphic;
class Node;
using NodePtr = std::shared_ptr<Node>;
}  // namespace engine

namespace MiniGames::General::Gestures {

struct TrayItemConfig {
    engine::Graphic* wrapper = nullptr;   // the tray item: an image with a trigger collider
    std::vector<engine::Node*> pictures;  // inactive children, one copied per touch
    engine::Node* dragSlot = nullptr;     // parent while held; null: stays under its tray place
    std::vector<std::string> zones;       // triggers a drop counts on
    std::string copySuffix = "Copy";      // a copy is named after its picture with this
    std::function<void(engine::Node& copy)> made;                  // the copy is in place
    std::function<bool(const engine::NodePtr& copy)> dropped;      // let go over a zone: keep the copy?
};

class TrayItem {
public:
    explicit TrayItem(TrayItemConfig config);
    TrayItem(const TrayItem&) = delete;
    TrayItem& operator=(const TrayItem&) = delete;

    // Pointer down, begin drag, drag, pointer up, end drag and the zones' triggers.
    [[nodiscard]] engine::Subscription Wire();

    // The children of `item` named prefix0, prefix1, … (none: throws, naming the item).
    static std::vector<engine::Node*> Pictures(engine::Node& item, const std::string& prefix);

    bool IsOver() const { return zone_.IsOver(); }
    engine::Node* Copy() const { return copy_.lock().get(); }
    engine::Node& Node() const { return carry_.Node(); }

private:
    void MakeCopy();
    void DropCopy();
    void PickUp();
    void Release();

    TrayItemConfig config_;
    Carry carry_;
    DropZone zone_;
    engine::Node* prevSlot_ = nullptr;
    std::weak_ptr<engine::Node> copy_;
};

}  // namespace MiniGames::General::Gestures
