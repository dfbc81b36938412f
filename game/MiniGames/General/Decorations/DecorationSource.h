#pragma once
// A source of decorations for a dish (sprinkles on a cupcake, toppings on a pizza, fruit on a
// cocktail): each touch makes a fresh piece, a randomly chosen copy of one of the source's
// templates at a random scale between 0.9 and 1, which the child carries onto the dish. A piece
// released over one of the dish's zones stays there, under that zone's holder; a piece released
// over nothing is thrown away; the source itself always jumps back home.
//
//   DecorationSource sprinkles({.source = image, .pieceTemplates = pieces, .dragSlot = slot,
//                               .zones = {{"First", holder1}, {"Second", holder2}}});
//   _disposable += sprinkles.Wire({.placed = [this] { Report(); }});
//
// Zones are trigger colliders matched by their object name. While the piece is over several
// zones, the last of them in the list takes it. With `anyTriggerKeeps`, a piece released over a
// trigger that is no zone is kept too and rides home on the source. The source's node needs
// an Image and a collider.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Gestures/Carry.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace MiniGames::General::Decorations {

struct DecorationZone {
    std::string name;               // the zone collider's object name
    engine::Node* holder = nullptr; // placed pieces become its children
};

struct DecorationSourceConfig {
    engine::Image* source = nullptr;              // what the finger takes: an image with a trigger collider
    std::vector<engine::Node*> pieceTemplates;    // inactive templates; each touch copies one
    engine::Node* dragSlot = nullptr;             // the source's parent while it is carried (drawn on top)
    std::vector<DecorationZone> zones;
    bool anyTriggerKeeps = false;
    const float* scaleFactor = nullptr;           // null: the main canvas's
};

struct DecorationHooks {
    std::function<void(int zone, bool over)> zoneChanged;  // the piece came over / left zone `zone`
    std::function<void()> pickedUp;                        // a drag began
    std::function<void(int zone)> placed;                  // a piece stayed (zone -1: it rides home on the source)
};

class DecorationSource {
public:
    explicit DecorationSource(DecorationSourceConfig config);
    DecorationSource(const DecorationSource&) = delete;
    DecorationSource& operator=(const DecorationSource&) = delete;

    // Pointer down, drags, pointer up and the source's trigger contacts.
    [[nodiscard]] engine::Subscription Wire(DecorationHooks hooks = {});

    // The piece the current touch made (null once it is placed or thrown away).
    engine::Node* Piece() const { return piece_.lock().get(); }
    bool IsOverZone(int zone) const;
    bool IsOverAnyTrigger() const { return state_->triggers > 0; }

    // The steps, for a caller that wires its own events.
    void TakePiece();
    void PickUp();
    void Follow(const engine::PointerEventData& e);
    void Release();   // pointer up: a piece over nothing is thrown away
    void Drop();      // end of the drag: the piece stays or not, the source goes home

private:
    struct State {
        std::vector<int> overZone;  // overlap count per zone
        int triggers = 0;           // overlaps with any trigger
    };
    int ZoneTaking() const;

    DecorationSourceConfig config_;
    DecorationHooks hooks_;
    General::Gestures::Carry carry_;
    engine::Node* home_ = nullptr;
    engine::Vec2 homePosition_;
    std::weak_ptr<engine::Node> piece_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace MiniGames::General::Decorations
