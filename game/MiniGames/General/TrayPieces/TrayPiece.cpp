/*
 * Lets a tray item hand out pieces: a press clones a random template as the item's child, and the
 * drag moves the item itself, so the piece travels along. At the end of the drag the piece passes
 * to the dish or is destroyed, and the item returns to its old parent and position. A press
 * without a drag ends in OnPointerUp instead. `obj_` refers weakly to the piece in hand; the scene
 * tree owns it.
 */
#include "MiniGames/General/TrayPieces/TrayPiece.h"

#include <stdexcept>

#include "engine/input/PointerEvents.h"
#include "engine/platform/Random.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::General::TrayPieces {

TrayPiece::TrayPiece(engine::Node& item, TrayPieceConfig config)
    : item_(&item), config_(std::move(config)), zone_(item, config_.zones) {
    itemWrapper_ = item.GetComponent<engine::Image>();
    if (!itemWrapper_) throw std::runtime_error("[TrayPiece] " + item.Name() + " has no image");
    // Numbering must start at 0 without gaps: with templates 0, 1 and 3 the search stops at 2 and
    // uses only the first two.
    for (int i = 0;; ++i) {
        engine::Node* piece = item.FindChild("pieceTemplates" + std::to_string(i));
        if (!piece) break;
        pieceTemplates_.push_back(piece);
    }
    if (pieceTemplates_.empty()) throw std::runtime_error("[TrayPiece] " + item.Name() + " has no pieces");
    if (config_.zones.empty()) throw std::invalid_argument("[TrayPiece] " + item.Name() + " has no dish to drop on");
    // The home parent is read once, here, so the item must already sit in its tray slot when it is
    // constructed.
    prevSlot_ = item.Parent();
}

engine::Subscription TrayPiece::Wire() {
    // The returned subscription's callback shares ownership of the set, which keeps all the
    // handlers alive until it is cleared.
    auto set = std::make_shared<engine::SubscriptionSet>();
    engine::Node& node = *item_;
    *set += engine::OnPointerDownAsObservable(node).Subscribe([this] { OnPointerDown(); });
    *set += engine::OnBeginDragAsObservable(node).Subscribe([this] { OnBeginDrag(); });
    *set += engine::OnDragAsObservable(node).Subscribe([this](const engine::PointerEventData& e) { OnDrag(e); });
    *set += engine::OnPointerUpAsObservable(node).Subscribe([this] { OnPointerUp(); });
    *set += engine::OnEndDragAsObservable(node).Subscribe([this] { OnEndDrag(); });
    *set += zone_.Wire({});
    return engine::Subscription([set] { set->Clear(); });
}

void TrayPiece::OnPointerDown() {
    // A second finger's touch while a piece is in the first one would orphan that piece.
    if (auto held = obj_.lock()) held->Destroy();
    int index = engine::Random::Range(0, int(pieceTemplates_.size()));
    engine::Node* source = pieceTemplates_[size_t(index)];
    engine::NodePtr piece = source->Clone();
    piece->SetName(source->Name() + "Piece");
    item_->AddChild(piece);
    piece->SetActive(true);
    float s = engine::Random::Range(config_.minScale, config_.maxScale);
    piece->localScale = {s, s, s};
    piece->SetWorldPosition(item_->WorldPosition());
    obj_ = piece;
}

void TrayPiece::OnBeginDrag() {
    dragging_ = true;
    itemWrapper_->raycastTarget = false;
    item_->SetAsLastSibling();
    // Taken before the move to the drag slot, in world space, so it stays valid whichever parent
    // the item has.
    startPos_ = item_->WorldPosition();
    if (config_.dragSlot) item_->SetParent(config_.dragSlot, true);
}

void TrayPiece::OnDrag(const engine::PointerEventData& data) {
    float scale = config_.scaleFactor ? *config_.scaleFactor : engine::Canvas::Main().ScaleFactor();
    // The pointer's movement is divided by the canvas scale to get canvas units: a delta of 30 at
    // scale 1.5 moves the item by 20.
    item_->anchoredPosition = item_->anchoredPosition + data.delta / scale;
}

void TrayPiece::OnPointerUp() {
    // A tap without a drag: the piece was only shown. A drag is judged at its end.
    if (dragging_) return;
    if (auto piece = obj_.lock()) piece->Destroy();
    obj_.reset();
}

void TrayPiece::OnEndDrag() {
    dragging_ = false;
    auto piece = obj_.lock();
    // Forgotten before the drop is judged, because OnPointerDown destroys whatever `obj_` still
    // holds and would take a placed piece off the dish.
    obj_.reset();
    // No `dishSlot` function, or one that returns null, counts as a miss even over the zone.
    engine::Node* slot = config_.dishSlot ? config_.dishSlot() : nullptr;
    if (piece && zone_.IsOver() && slot) {
        // The piece has to leave the item before the item goes home, or it would be carried back
        // as its child. `dropped` then finds it already in the slot.
        piece->SetParent(slot, true);
        if (config_.dropped) config_.dropped(*piece);
    } else if (piece) {
        piece->Destroy();
    }
    itemWrapper_->raycastTarget = true;
    if (prevSlot_) item_->SetParent(prevSlot_, true);
    // Set after the parent is restored, so the item ends at its starting world position whatever
    // the change of parent did.
    item_->SetWorldPosition(startPos_);
}

}  // namespace MiniGames::General::TrayPieces
