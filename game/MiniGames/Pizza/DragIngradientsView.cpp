#include "MiniGames/Pizza/DragIngradientsView.h"

#include <stdexcept>

#include "MiniGames/Pizza/DestroyObj.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/di/Container.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Pizza {

namespace {
const char* const kDough = "Dough";
constexpr const char* kNameGame = "start.game.pizza";
}  // namespace

void DragIngradientsView::Setup(engine::Node* dragSlotNode, engine::Node* pizzaSlotNode) {
    engine::Node& node = GetNode();
    itemWrapper = node.GetComponent<engine::Image>();
    if (!itemWrapper) throw std::runtime_error("[DragIngradientsView] " + node.Name() + " has no image");
    pieceTemplates.clear();
    for (int i = 0;; ++i) {
        engine::Node* piece = node.FindChild("pieceTemplates" + std::to_string(i));
        if (!piece) break;
        pieceTemplates.push_back(piece);
    }
    if (pieceTemplates.empty()) throw std::runtime_error("[DragIngradientsView] " + node.Name() + " has no pieces");
    name = node.Tag();
    dragSlot = dragSlotNode;
    prevSlot = node.Parent();
    pizzaSlot = pizzaSlotNode;
}

void DragIngradientsView::PostInject(engine::di::Container& container) {
    _analyticService = container.Resolve<Tools::Analytic::IAnalyticService>();
    SettingsScaleFactor();
    engine::Node& node = GetNode();
    _disposable += engine::OnPointerDownAsObservable(node).Subscribe([this] { OnPointerDown(); });
    _disposable += engine::OnBeginDragAsObservable(node).Subscribe([this] { OnBeginDrag(); });
    _disposable +=
        engine::OnDragAsObservable(node).Subscribe([this](const engine::PointerEventData& e) { OnDrag(e); });
    _disposable += engine::OnEndDragAsObservable(node).Subscribe([this] { OnEndDrag(); });
    _disposable += engine::OnPointerUpAsObservable(node).Subscribe([this] { OnPointerUp(); });
    auto* collider = node.GetComponent<engine::Collider2D>();
    if (!collider) throw std::runtime_error("[DragIngradientsView] " + node.Name() + " has no collider");
    int stay = collider->OnTriggerStay([this](const engine::Contact2D& c) {
        if (c.otherName == kDough) isTrigger = true;
    });
    int exit = collider->OnTriggerExit([this](const engine::Contact2D& c) {
        if (c.otherName == kDough) isTrigger = false;
    });
    engine::NodeWeak weak = node.SharedFromThis();
    _disposable += engine::Subscription([weak, stay, exit] {
        if (auto n = weak.lock())
            if (auto* c = n->GetComponent<engine::Collider2D>()) {
                c->RemoveListener(stay);
                c->RemoveListener(exit);
            }
    });
}

void DragIngradientsView::SettingsScaleFactor() {
    scaleFactor = engine::Canvas::Main().ScaleFactor();
}

void DragIngradientsView::OnPointerDown() {
    engine::Node& wrapper = GetNode();
    int index = engine::Random::Range(0, int(pieceTemplates.size()));
    engine::NodePtr piece = pieceTemplates[size_t(index)]->Clone();
    piece->SetName(pieceTemplates[size_t(index)]->Name() + "Piece");
    wrapper.AddChild(piece);
    piece->SetActive(true);
    float s = engine::Random::Range(0.9f, 1.0f);
    piece->localScale = {s, s, s};
    piece->SetWorldPosition(wrapper.WorldPosition());
    if (!piece->GetComponent<DestroyObj>()) piece->AddComponent<DestroyObj>();
    obj = piece;
}

void DragIngradientsView::OnBeginDrag() {
    engine::Node& wrapper = GetNode();
    itemWrapper->raycastTarget = false;
    wrapper.SetAsLastSibling();
    startPos = wrapper.WorldPosition();
    if (dragSlot) wrapper.SetParent(dragSlot, true);
}

void DragIngradientsView::OnDrag(const engine::PointerEventData& data) {
    engine::Node& wrapper = GetNode();
    wrapper.anchoredPosition = wrapper.anchoredPosition + data.delta / scaleFactor;
}

void DragIngradientsView::OnPointerUp() {
    // Up comes before end drag, so a piece over the dough survives this test.
    if (isTrigger) return;
    if (auto piece = obj.lock()) piece->Destroy();
    obj.reset();
}

void DragIngradientsView::OnEndDrag() {
    engine::Node& wrapper = GetNode();
    if (isTrigger) {
        if (!_isSend) {
            _isSend = true;
            _analyticService->SendEventSafe(
                Tools::Analytic::AnalyticConstants::ActionTwoOption(kNameGame, "choose.ingredients", name));
        }
        if (auto piece = obj.lock(); piece && pizzaSlot) piece->SetParent(pizzaSlot, true);
        isTrigger = false;
    }
    itemWrapper->raycastTarget = true;
    wrapper.SetWorldPosition(startPos);
    if (prevSlot) wrapper.SetParent(prevSlot, true);
}

void DragIngradientsView::Dispose() { _disposable.Clear(); }

}  // namespace MiniGames::Pizza
