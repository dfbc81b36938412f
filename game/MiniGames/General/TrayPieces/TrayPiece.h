#pragma once
// One item of a tray of decorations or toppings. Each touch takes a randomly chosen piece of
// it into the finger; let go over the dish (a trigger zone matched by name) the piece stays
// on the dish where it was dropped, let go anywhere else it is thrown away, and the tray item
// is back in its place at once.
//
//   TrayPiece sprinkles(itemNode, {.dragSlot = dragSlot, .zones = {"GlassBack"},
//                                  .dishSlot = [this] { return SlotOfTheChosenForm(); },
//                                  .dropped = [this](engine::Node&) { Report(); }});
//   _disposable += sprinkles.Wire();
//
// The item's node is an image with a trigger collider; its piece variants are its inactive
// children pieceTemplates0, pieceTemplates1, … A piece is a copy of one of them, slightly
// scaled at random so that several look like a handful rather than a stamp. The engine
// delivers a release as pointer up and then end drag; the piece is judged at the end drag.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Gestures/DropZone.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Image;
class Node;
struct PointerEventData;
}  // namespace engine

namespace MiniGames::General::TrayPieces {

struct TrayPieceConfig {
    engine::Node* dragSlot = nullptr;  // the item's parent while it is dragged (null: stays put)
    std::vector<std::string> zones;    // trigger names of the dish
    std::function<engine::Node*()> dishSlot;  // where a dropped piece is attached, asked at the drop
    std::function<void(engine::Node& piece)> dropped;  // each piece left on the dish
    const float* scaleFactor = nullptr;  // null: the main canvas's, read at each move
    float minScale = 0.9f, maxScale = 1.0f;
};

class TrayPiece {
public:
    TrayPiece(engine::Node& item, TrayPieceConfig config);
    TrayPiece(const TrayPiece&) = delete;
    TrayPiece& operator=(const TrayPiece&) = delete;

    // Pointer down, begin drag, drag, pointer up, end drag and the dish zones.
    [[nodiscard]] engine::Subscription Wire();

    void OnPointerDown();
    void OnBeginDrag();
    void OnDrag(const engine::PointerEventData& data);
    void OnPointerUp();
    void OnEndDrag();

    engine::Image* ItemWrapper() const { return itemWrapper_; }
    const std::vector<engine::Node*>& PieceTemplates() const { return pieceTemplates_; }
    // The piece of the last touch while it is in the finger (null once dropped or thrown away).
    engine::Node* Obj() const { return obj_.lock().get(); }
    bool IsOverDish() const { return zone_.IsOver(); }

private:
    engine::Node* item_;
    engine::Image* itemWrapper_ = nullptr;
    std::vector<engine::Node*> pieceTemplates_;
    engine::Node* prevSlot_ = nullptr;
    TrayPieceConfig config_;
    Gestures::DropZone zone_;
    engine::Vec2 startPos_;
    std::weak_ptr<engine::Node> obj_;
    bool dragging_ = false;
};

}  // namespace MiniGames::General::TrayPieces
