#include "MiniGames/Ui/MiniGames/Coctail/FirstCocktail/FirstWindowCocktailController.h"

#include <stdexcept>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailHint.h"
#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/animation/Animator.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using ::MiniGames::Coctail::IngredientFruit;
using ::MiniGames::Coctail::IngredientFruitCount;
using ::MiniGames::Coctail::IngredientFruitName;
using Tessel::EWindowLayer;
using Tessel::SignalExtensions;
using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

namespace {
bool NeedsNoPreparing(IngredientFruit fruit) { return !::MiniGames::Coctail::RouteOf(fruit).needsPreparing; }
}  // namespace

FirstWindowCocktailController::FirstWindowCocktailController(
    std::shared_ptr<FirstWindowCocktailView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectFruitService> selectFruitService,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _selectFruitService(std::move(selectFruitService)),
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void FirstWindowCocktailController::Initialize() {
    _soundService->MusicPlay(GameSounds::GamePlayMusicFourth, true, 1.0f);
    SignalExtensions::OpenWindow(*_signalBus, std::string("FirstCocktail"), EWindowLayer::Local);
    SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, EWindowLayer::Local);
    View->SettingsScaleFactor();
    const auto& fruits = View->Fruits();
    for (size_t i = 0; i < fruits.size(); ++i) {
        engine::Node& node = fruits[i]->GetNode();
        _disposable += engine::OnBeginDragAsObservable(node).Subscribe([this, i] { BeginDrag(i); });
        _disposable += engine::OnDragAsObservable(node).Subscribe(
            [this, i](const engine::PointerEventData& e) { Drag(i, e); });
        _disposable += engine::OnEndDragAsObservable(node).Subscribe([this, i] { EndDrag(i); });
        auto* collider = node.GetComponent<engine::Collider2D>();
        if (!collider) throw std::runtime_error("[FirstWindowCocktailController] " + node.Name() + " has no collider");
        // Only the jug is a place for a fruit: touching another fruit is no drop.
        int enter = collider->OnTriggerEnter([this, i](const engine::Contact2D& c) {
            if (c.otherName == FirstWindowCocktailView::kJug) View->states[i].isAction = true;
        });
        int exit = collider->OnTriggerExit([this, i](const engine::Contact2D& c) {
            if (c.otherName == FirstWindowCocktailView::kJug) View->states[i].isAction = false;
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
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerClickTutorialBtn(); });
    _disposable +=
        engine::OnClickAsObservable(*View->BtnTutorialClose()).Subscribe([this] { HandlerClickTutorialCloseBtn(); });
}

void FirstWindowCocktailController::Dispose() { _disposable.Clear(); }

void FirstWindowCocktailController::SetTouchable(size_t fruit, bool touchable) {
    engine::Node& node = View->Fruits()[fruit]->GetNode();
    if (auto* image = node.GetComponent<engine::Image>()) image->raycastTarget = touchable;
    // The idle sway tells the child what can be taken; a held or placed fruit keeps still.
    if (auto* sway = node.GetComponent<engine::Animator>()) sway->SetEnabled(touchable);
}

void FirstWindowCocktailController::BeginDrag(size_t fruit) {
    auto& state = View->states[fruit];
    if (state.placed || (View->isEmptyFirst && View->isEmptySecond)) return;
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    engine::Node& node = View->Fruits()[fruit]->GetNode();
    SetTouchable(fruit, false);
    node.localScale = {1, 1, 1};
    node.SetAsLastSibling();
    state.startPos = node.WorldPosition();
}

void FirstWindowCocktailController::Drag(size_t fruit, const engine::PointerEventData& data) {
    if (View->states[fruit].placed || (View->isEmptyFirst && View->isEmptySecond)) return;
    engine::Node& node = View->Fruits()[fruit]->GetNode();
    node.anchoredPosition = node.anchoredPosition + data.delta / View->scaleFactor;
}

void FirstWindowCocktailController::EndDrag(size_t fruit) {
    auto& state = View->states[fruit];
    if (state.placed) return;
    engine::Node& node = View->Fruits()[fruit]->GetNode();
    bool full = View->isEmptyFirst && View->isEmptySecond;
    if (!state.isAction || full) {
        engine::Tweens::Move(node, state.startPos, kMoveSeconds).SetEase(engine::Ease::Linear).OnComplete([this, fruit] {
            bool free = !(View->isEmptyFirst && View->isEmptySecond);
            if (!View->states[fruit].placed && free) SetTouchable(fruit, true);
        });
        return;
    }
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    Place(fruit, !View->isEmptyFirst);
}

void FirstWindowCocktailController::Place(size_t fruit, bool first) {
    IngredientFruitCount& picked = *View->Fruits()[fruit];
    engine::Node& node = picked.GetNode();
    View->states[fruit].placed = true;
    std::string name(IngredientFruitName(picked.commonId));
    auto& routing = *_selectMiniGamesCocktailService;
    // The move to the place wins over any return still running.
    engine::Tweens::Kill(node);
    engine::Tweens::Scale(node, kInJugScale, kMoveSeconds);
    if (first) {
        View->isEmptyFirst = true;
        engine::Tweens::MoveAnchored(node, View->Point1()->anchoredPosition, kMoveSeconds);
        _selectFruitService->SelectFirstFruit(name);
        _analyticService->SendEventSafe(
            AnalyticConstants::ActionTwoOption(CocktailHint::kNameGame, "choose.fruit.1", picked.nameFruitAnalytic));
        if (NeedsNoPreparing(picked.commonId)) routing.CheckClearFirstFruit(true);
        return;
    }
    View->isEmptySecond = true;
    _selectFruitService->SelectSecondFruit(name);
    _analyticService->SendEventSafe(
        AnalyticConstants::ActionTwoOption(CocktailHint::kNameGame, "choose.fruit.2", picked.nameFruitAnalytic));
    if (NeedsNoPreparing(picked.commonId)) routing.CheckClearSecondFruit(true);
    // Both places are full: nothing else can be taken.
    for (size_t i = 0; i < View->Fruits().size(); ++i)
        if (!View->states[i].placed) SetTouchable(i, false);
    engine::Tweens::MoveAnchored(node, View->Point2()->anchoredPosition, kMoveSeconds).OnComplete([this] {
        _selectMiniGamesCocktailService->SelectPrepareFruit("prepare.fruit.1");
        SignalExtensions::OpenWindow(*_signalBus, std::string("SecondClearFruitCocktail"), EWindowLayer::Local);
        SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, EWindowLayer::Local);
    });
}

void FirstWindowCocktailController::HandlerClickTutorialBtn() {
    CocktailHint::Open(*_soundService, _analyticService.get(), *View->WindowTutorial());
}

void FirstWindowCocktailController::HandlerClickTutorialCloseBtn() {
    CocktailHint::Close(*_soundService, *View->WindowTutorial());
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
