#include "MiniGames/Coctail/DragIngredientCoctail.h"

#include <stdexcept>

#include "MiniGames/Coctail/GetNameSkinCoctail.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailCupSkin.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/di/Container.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/platform/Random.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Coctail {

using ::MiniGames::Ui::MiniGames::Coctail::CocktailCupSkin;

namespace {
constexpr const char* kNameGame = "start.game.beverage";
}

void DragIngredientCoctail::Setup(engine::Node* dragSlotNode, engine::SkeletonGraphic* cup) {
    engine::Node& node = GetNode();
    itemWrapper = node.GetComponent<engine::Image>();
    if (!itemWrapper) throw std::runtime_error("[DragIngredientCoctail] " + node.Name() + " has no image");
    if (!node.GetComponent<GetNameSkinCoctail>())
        throw std::runtime_error("[DragIngredientCoctail] " + node.Name() + " has no GetNameSkinCoctail");
    itemTemplates.clear();
    for (int i = 0;; ++i) {
        engine::Node* picture = node.FindChild("itemTemplates" + std::to_string(i));
        if (!picture) break;
        itemTemplates.push_back(picture);
    }
    if (itemTemplates.empty()) throw std::runtime_error("[DragIngredientCoctail] " + node.Name() + " has no pictures");
    nameFruit = node.Tag();
    dragSlot = dragSlotNode;
    prevSlot = node.Parent();
    skeletonCap = cup;
}

void DragIngredientCoctail::PostInject(engine::di::Container& container) {
    _selectMiniGamesCocktailService = container.Resolve<::MiniGames::Service::ISelectMiniGamesCocktailService>();
    _analyticService = container.Resolve<Tools::Analytic::IAnalyticService>();
    _soundService = container.Resolve<Tools::Sounds::ISoundService>();
    SettingsScaleFactor();
    engine::Node& node = GetNode();
    _disposable += engine::OnPointerDownAsObservable(node).Subscribe([this] { OnPointerDown(); });
    _disposable += engine::OnBeginDragAsObservable(node).Subscribe([this] { OnBeginDrag(); });
    _disposable +=
        engine::OnDragAsObservable(node).Subscribe([this](const engine::PointerEventData& e) { OnDrag(e); });
    _disposable += engine::OnPointerUpAsObservable(node).Subscribe([this] { OnPointerUp(); });
    _disposable += engine::OnEndDragAsObservable(node).Subscribe([this] { OnEndDrag(); });
    auto* collider = node.GetComponent<engine::Collider2D>();
    if (!collider) throw std::runtime_error("[DragIngredientCoctail] " + node.Name() + " has no collider");
    // Only the cup takes a decoration: the tray's own items are no drop.
    int enter = collider->OnTriggerEnter([this](const engine::Contact2D& c) {
        if (c.otherName == kCap) _isTrigger = true;
    });
    int exit = collider->OnTriggerExit([this](const engine::Contact2D& c) {
        if (c.otherName == kCap) _isTrigger = false;
    });
    engine::NodeWeak weak = node.SharedFromThis();
    _disposable += engine::Subscription([weak, enter, exit] {
        if (auto n = weak.lock())
            if (auto* c = n->GetComponent<engine::Collider2D>()) {
                c->RemoveListener(enter);
                c->RemoveListener(exit);
            }
    });
}

void DragIngredientCoctail::SettingsScaleFactor() { _scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void DragIngredientCoctail::OnPointerDown() {
    DropCopy();
    engine::Node& wrapper = GetNode();
    engine::Node* picture = itemTemplates[size_t(engine::Random::Range(0, int(itemTemplates.size())))];
    engine::NodePtr copy = picture->Clone();
    copy->SetName(picture->Name() + "Copy");
    wrapper.AddChild(copy);
    copy->SetActive(true);
    copy->SetWorldPosition(wrapper.WorldPosition());
    copy->localScale = {1, 1, 1};
    _obj = copy;
}

void DragIngredientCoctail::OnBeginDrag() {
    engine::Node& wrapper = GetNode();
    itemWrapper->raycastTarget = false;
    wrapper.SetAsLastSibling();
    _startPos = wrapper.WorldPosition();
    if (dragSlot) wrapper.SetParent(dragSlot, true);
}

void DragIngredientCoctail::OnDrag(const engine::PointerEventData& data) {
    engine::Node& wrapper = GetNode();
    wrapper.anchoredPosition = wrapper.anchoredPosition + data.delta / _scaleFactor;
}

void DragIngredientCoctail::OnPointerUp() {
    // A tap without a drag: the copy under the finger goes with the finger.
    if (!_isTrigger) DropCopy();
}

void DragIngredientCoctail::OnEndDrag() {
    engine::Node& wrapper = GetNode();
    if (_isTrigger) {
        _soundService->BtnEffectPlay(Tools::Sounds::GameSounds::BtnClick, false, 1.0f);
        const auto& item = *wrapper.GetComponent<GetNameSkinCoctail>();
        SetSkinAddition(item.NameSkin(), item);
    }
    itemWrapper->raycastTarget = true;
    wrapper.SetWorldPosition(_startPos);
    if (prevSlot) wrapper.SetParent(prevSlot, true);
    // What stays on the cup is the skin; the copy was only a picture under the finger.
    DropCopy();
}

void DragIngredientCoctail::DropCopy() {
    if (auto copy = _obj.lock()) copy->Destroy();
    _obj.reset();
}

void DragIngredientCoctail::SetSkinAddition(const std::string& value, const GetNameSkinCoctail& item) {
    auto& drink = *_selectMiniGamesCocktailService;
    if (item.isAddition) {
        drink.SetAddition(true);
        drink.SetAdditionName(value);
    }
    if (item.isTubules) {
        drink.SetTubules(true);
        drink.SetTubulesName(value);
    }
    if (skeletonCap) CocktailCupSkin::Show(*skeletonCap, CocktailCupSkin::Decorated(drink));
    if (isSend) return;
    isSend = true;
    _analyticService->SendEventSafe(
        Tools::Analytic::AnalyticConstants::ActionTwoOption(kNameGame, "choose.decorations", nameFruit));
}

void DragIngredientCoctail::Dispose() { _disposable.Clear(); }

}  // namespace MiniGames::Coctail
