/*
 * Carries a topping piece from the tray to the pizza through a TrayItem, and makes each piece
 * removable by giving it a DestroyObj. Setup collects the node's parts and the slots; PostInject
 * puts them into the tray's configuration, so Setup must come first.
 */
#include "MiniGames/Pizza/DragIngradientsView.h"

#include <stdexcept>

#include "MiniGames/Pizza/DestroyObj.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace MiniGames::Pizza {

using ::MiniGames::General::Gestures::TrayItem;
using ::MiniGames::General::Gestures::TrayItemConfig;

namespace {
const char* const kDough = "Dough";
constexpr const char* kNameGame = "start.game.pizza";
}  // namespace

void DragIngradientsView::Setup(engine::Node* dragSlotNode, engine::Node* pizzaSlotNode) {
    engine::Node& node = GetNode();
    itemWrapper = node.GetComponent<engine::Image>();
    if (!itemWrapper) throw std::runtime_error("[DragIngradientsView] " + node.Name() + " has no image");
    if (!node.GetComponent<engine::Collider2D>())
        throw std::runtime_error("[DragIngradientsView] " + node.Name() + " has no collider");
    pieceTemplates = TrayItem::Pictures(node, "pieceTemplates");
    name = node.Tag();
    dragSlot = dragSlotNode;
    pizzaSlot = pizzaSlotNode;
}

void DragIngradientsView::PostInject(engine::di::Container& container) {
    _analyticService = container.Resolve<Tools::Analytic::IAnalyticService>();
    _tray = std::make_unique<TrayItem>(TrayItemConfig{
        .wrapper = itemWrapper,
        .pictures = pieceTemplates,
        .dragSlot = dragSlot,
        .zones = {kDough},
        .copySuffix = "Piece",
        .made =
            [](engine::Node& piece) {
                float s = engine::Random::Range(0.9f, 1.0f);
                piece.localScale = {s, s, s};
                // A piece that already has a DestroyObj keeps it with its own clickDelay, and is
                // not given a second one to count the same presses.
                if (!piece.GetComponent<DestroyObj>()) piece.AddComponent<DestroyObj>();
            },
        // The piece stays on the pizza.
        .dropped =
            [this](const engine::NodePtr& piece) {
                // The flag belongs to the component, so five pieces dropped one after another send
                // one event.
                if (!_isSend) {
                    _isSend = true;
                    _analyticService->SendEventSafe(
                        Tools::Analytic::AnalyticConstants::ActionTwoOption(kNameGame, "choose.ingredients", name));
                }
                // Without a pizza slot the piece keeps its current parent, and the callback still
                // returns true.
                if (piece && pizzaSlot) piece->SetParent(pizzaSlot, true);
                return true;
            },
    });
    _disposable += _tray->Wire();
}

// Before PostInject there is no tray, and the two queries then answer null and false.
engine::Node* DragIngradientsView::Obj() const { return _tray ? _tray->Copy() : nullptr; }
bool DragIngradientsView::IsTrigger() const { return _tray && _tray->IsOver(); }

void DragIngradientsView::Dispose() { _disposable.Clear(); }

}  // namespace MiniGames::Pizza
