/*
 * Makes a piece on pointer down, carries it as a child of the source, and decides at the end of
 * the drag whether it stays. A full gesture runs TakePiece, PickUp, Follow, Release and Drop,
 * while a touch without a drag ends at Release. Trigger contacts keep the overlap counts in
 * state_, and Release and Drop read them to learn what lies under the source.
 */
#include "MiniGames/General/Decorations/DecorationSource.h"

#include <stdexcept>

#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/platform/Random.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace MiniGames::General::Decorations {

namespace {
// Called from the initializer list, so a bad configuration throws before the constructor body uses
// the source. It reads config_, which must stay declared before carry_.
Gestures::CarryConfig CarryOf(const DecorationSourceConfig& c) {
    if (!c.source) throw std::runtime_error("[DecorationSource] no source image");
    if (c.pieceTemplates.empty())
        throw std::runtime_error("[DecorationSource] " + c.source->GetNode().Name() + " has no pieces");
    Gestures::CarryConfig carry;
    carry.element = c.source;
    carry.scaleFactor = c.scaleFactor;
    return carry;
}
}  // namespace

DecorationSource::DecorationSource(DecorationSourceConfig config)
    : config_(std::move(config)), carry_(CarryOf(config_)) {
    home_ = config_.source->GetNode().Parent();
    // The counts share their indices with config_.zones, so the zone list must keep its size and
    // order afterwards.
    state_->overZone.assign(config_.zones.size(), 0);
}

bool DecorationSource::IsOverZone(int zone) const {
    return zone >= 0 && zone < int(state_->overZone.size()) && state_->overZone[size_t(zone)] > 0;
}

int DecorationSource::ZoneTaking() const {
    // Searching from the end lets the later zone win: over zones 0 and 2 at once, the result is 2.
    for (int i = int(config_.zones.size()) - 1; i >= 0; --i)
        if (IsOverZone(i)) return i;
    return -1;
}

engine::Subscription DecorationSource::Wire(DecorationHooks hooks) {
    hooks_ = std::move(hooks);
    engine::Node& node = config_.source->GetNode();
    auto set = std::make_shared<engine::SubscriptionSet>();
    *set += engine::OnPointerDownAsObservable(node).Subscribe([this] { TakePiece(); });
    *set += engine::OnBeginDragAsObservable(node).Subscribe([this] { PickUp(); });
    *set += engine::OnDragAsObservable(node).Subscribe([this](const engine::PointerEventData& e) { Follow(e); });
    *set += engine::OnPointerUpAsObservable(node).Subscribe([this] { Release(); });
    *set += engine::OnEndDragAsObservable(node).Subscribe([this] { Drop(); });
    // The trigger handlers hold the state weakly and lock it before they touch this, so a contact
    // reported after the source is gone does nothing.
    std::weak_ptr<State> weak = state_;
    auto zoneOf = [this](const std::string& name) {
        for (size_t i = 0; i < config_.zones.size(); ++i)
            if (config_.zones[i].name == name) return int(i);
        return -1;
    };
    *set += engine::OnTrigger(node, engine::TriggerPhase::Enter, [this, weak, zoneOf](const engine::Contact2D& c) {
        auto s = weak.lock();
        if (!s) return;
        ++s->triggers;
        int zone = zoneOf(c.otherName);
        if (zone < 0) return;
        // Contacts are counted because several colliders may share a zone's name. With two of them
        // the count goes 0, 1, 2, 1, 0, and the hook hears only the first enter and the last exit.
        if (s->overZone[size_t(zone)]++ == 0 && hooks_.zoneChanged) hooks_.zoneChanged(zone, true);
    });
    *set += engine::OnTrigger(node, engine::TriggerPhase::Exit, [this, weak, zoneOf](const engine::Contact2D& c) {
        auto s = weak.lock();
        if (!s) return;
        if (s->triggers > 0) --s->triggers;
        int zone = zoneOf(c.otherName);
        // An exit with no counted enter is ignored, which keeps the count from going below zero.
        if (zone < 0 || s->overZone[size_t(zone)] == 0) return;
        if (--s->overZone[size_t(zone)] == 0 && hooks_.zoneChanged) hooks_.zoneChanged(zone, false);
    });
    return engine::Subscription([set] { set->Clear(); });
}

void DecorationSource::TakePiece() {
    engine::Node& source = config_.source->GetNode();
    // A touch that never became a drag may have left its piece behind.
    if (auto old = piece_.lock(); old && old->Parent() == &source) old->Destroy();
    int index = engine::Random::Range(0, int(config_.pieceTemplates.size()));
    engine::Node& original = *config_.pieceTemplates[size_t(index)];
    engine::NodePtr piece = original.Clone();
    piece->SetName(original.Name() + "Piece");
    source.AddChild(piece);
    piece->SetActive(true);
    float s = engine::Random::Range(0.9f, 1.0f);
    piece->localScale = {s, s, s};
    piece->SetWorldPosition(source.WorldPosition());
    // Drop lets go of this handle when a piece is kept, so the next touch cannot destroy a piece
    // that rode home on the source.
    piece_ = piece;
}

void DecorationSource::PickUp() {
    carry_.PickUp();
    // Drop returns the source to this position, so a caller wiring its own events must call PickUp
    // before Drop.
    homePosition_ = carry_.Home();
    if (config_.dragSlot) carry_.Node().SetParent(config_.dragSlot, true);
    if (hooks_.pickedUp) hooks_.pickedUp();
}

void DecorationSource::Follow(const engine::PointerEventData& e) { carry_.Follow(e); }

void DecorationSource::Release() {
    // Pointer up comes before the end of the drag: a piece over the dish survives this.
    if (IsOverAnyTrigger() || ZoneTaking() >= 0) return;
    // With the piece gone, a following Drop only sends the source home. A piece over a trigger
    // that is no zone passes the check above even without anyTriggerKeeps; Drop then destroys it.
    if (auto piece = piece_.lock()) piece->Destroy();
    piece_.reset();
}

void DecorationSource::Drop() {
    int zone = ZoneTaking();
    auto piece = piece_.lock();
    if (piece && (zone >= 0 || (config_.anyTriggerKeeps && IsOverAnyTrigger()))) {
        // With no zone, or a zone without a holder, the piece stays a child of the source and goes
        // home with it.
        if (zone >= 0 && config_.zones[size_t(zone)].holder) piece->SetParent(config_.zones[size_t(zone)].holder, true);
        // Cleared before the hook runs, so Piece() is already null inside placed.
        piece_.reset();
        if (hooks_.placed) hooks_.placed(zone);
    } else if (piece) {
        piece->Destroy();
        piece_.reset();
    }
    // Back at once: the next piece is taken from the source's own place.
    engine::Node& node = carry_.Node();
    if (home_) node.SetParent(home_, true);
    node.SetWorldPosition(homePosition_);
    carry_.SetTouchable(true);
}

}  // namespace MiniGames::General::Decorations
