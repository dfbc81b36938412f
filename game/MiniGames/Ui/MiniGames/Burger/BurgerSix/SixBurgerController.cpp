/*
 * Runs the assembly of the burger on top of a LayerStack. Button taps go through Place, which adds
 * a layer or shakes the button on refusal, and a double tap on the bottom bun removes the top
 * layer. The lid is carried by hand; a drop that LidLands accepts leads to Close, which locks
 * everything, and then by a tween and a timer to HandOver, which opens the finish window. The
 * _closed flag is set once and never reset here, so a closed burger stays closed for the life of
 * the controller.
 */
#include "MiniGames/Ui/MiniGames/Burger/BurgerSix/SixBurgerController.h"

#include "MiniGames/Burger/IngredientBurgerView.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/core/Time.h"
#include "engine/input/PointerListener.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/UiStreams.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Burger {

using engine::Ease;
using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

namespace {
constexpr float kLidAbove = 10;
constexpr float kHandOverDelay = 2;
constexpr float kDropIn = 80;  // a new layer falls this far into place

// A refused tap: the button shakes its head.
void Refuse(engine::Node& button) {
    // A second refusal may come while the first shake still runs; stopping it and levelling the
    // button keeps the new shake from starting at a tilt. The middle swing covers 16 degrees in
    // 0.14 s, twice the angle and twice the time of the outer ones, so the speed stays even over
    // the 0.28 s.
    engine::Tweens::Kill(button);
    button.localEulerAngles = {};
    engine::Sequence shake;
    shake.Append(engine::Tweens::Rotate(button, {0, 0, 8}, 0.07f))
        .Append(engine::Tweens::Rotate(button, {0, 0, -8}, 0.14f))
        .Append(engine::Tweens::Rotate(button, {0, 0, 0}, 0.07f));
}
}  // namespace

SixBurgerController::SixBurgerController(std::shared_ptr<SixBurgerView> view,
                                         std::shared_ptr<engine::di::SignalBus> signalBus,
                                         std::shared_ptr<Systems::IBurgerIngredientSystem> burgerIngredientSystem,
                                         FinishPoint finishPoint,
                                         std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                         std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _burgerIngredientSystem(std::move(burgerIngredientSystem)),
      _finishPoint(std::move(finishPoint)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void SixBurgerController::Initialize() {
    View->SettingsScaleFactor();
    // The stack is made before any subscription, because the button and bun handlers use it
    // without a null check.
    _stack = std::make_unique<General::LayerStack>(
        General::LayerStackConfig{.base = View->DownBun(), .layerTemplate = View->EmptyObj()});
    const auto& ingredients = View->IngredientBtn();
    // The index is captured by value and picks both the button and its record, which the view
    // keeps in the same order.
    for (size_t i = 0; i < ingredients.size(); ++i)
        _disposable += engine::OnClickAsObservable(*ingredients[i]).Subscribe([this, i] { HandlerIngredientClick(int(i)); });
    const auto& sauces = View->SouceBtn();
    for (size_t i = 0; i < sauces.size(); ++i)
        _disposable += engine::OnClickAsObservable(*sauces[i]).Subscribe([this, i] { HandlerSouceClick(int(i)); });
    _disposable += engine::OnPointerDownAsObservable(*View->DownBun()).Subscribe([this] { DeleteObj(); });

    engine::Image& lid = *View->UpBun();
    General::Gestures::CarryConfig carry;
    carry.element = &lid;
    carry.home = &View->startPos;
    carry.scaleFactor = &View->scaleFactor;
    _lid = std::make_unique<General::Gestures::Carry>(std::move(carry));
    _lidOverStack = std::make_unique<General::Gestures::DropZone>(lid.GetNode(), std::vector<std::string>{"Stack"});
    // The drop zone just records in isAction whether the lid is over the stack; the decision waits
    // for the release.
    _disposable += _lidOverStack->Wire([this](const engine::Contact2D&) { View->isAction = true; },
                                       [this] { View->isAction = false; });
    General::Gestures::CarryHooks hooks;
    // Both hooks ask LidLands, but Close sets _closed and turns its answer to false. The answer
    // for a landing lid therefore has to be taken before released runs, or the lid would be sent
    // home.
    hooks.goesHome = [this] { return !LidLands(); };
    hooks.released = [this] {
        if (LidLands()) Close();
    };
    _disposable += _lid->Wire(std::move(hooks));
    _hint = std::make_unique<General::HintPanel>(General::HintPanelOf(*View, kNameGame), _analyticService, _soundService);
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerTutorialBtnClick(); });
    _disposable += engine::OnClickAsObservable(*View->CloseTutorial()).Subscribe([this] { HandlerTutorialCloseBtnClick(); });
}

// The hand-over timer is kept in the same set, so disposing during the wait drops it along with
// the input subscriptions.
void SixBurgerController::Dispose() { _disposable.Clear(); }

// The main ingredient is chosen in an earlier step, so it is read when the window shows, not at
// Initialize. With choice 4, the button shows ingredientReady[4] and its record, the first one,
// gets ingredientPut[4] as the picture to stack. A choice outside the list leaves both as they
// were. The check against one list covers the other, since the view holds both to six.
void SixBurgerController::OnShow() {
    int n = _burgerIngredientSystem->Ingredient().Value();
    engine::Image& icon = *View->MainIcon();
    if (n >= 0 && n < int(View->IngredientReady().size())) {
        icon.sprite = View->IngredientReady()[size_t(n)];
        View->IngredientRecords().front()->SetIngredient(View->IngredientPut()[size_t(n)]);
    }
    icon.SetNativeSize();
}

void SixBurgerController::Click() { _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f); }

void SixBurgerController::Place(const IngredientBurgerView& record, engine::Button& button) {
    Click();
    // The click sounds even for a tap that is then ignored or refused.
    if (_closed) return;
    auto result = _stack->Add({.name = record.Name(),
                               .id = record.IdIng(),
                               .sprite = record.Ingredient(),
                               .offset = record.PosY(),
                               .sauce = record.IsSauce()});
    if (result != General::LayerStack::Result::Placed) {
        Refuse(button.GetNode());
        return;
    }
    engine::Node& layer = *_stack->Top();
    // The stack has already set the layer's resting height, so it is read first, then the layer is
    // lifted and tweened back. A layer resting at 30 starts at 110 and falls to 30.
    float y = layer.anchoredPosition.y;
    layer.anchoredPosition.y = y + kDropIn;
    engine::Tweens::MoveAnchoredY(layer, y, 0.2f).SetEase(Ease::OutBack);
}

void SixBurgerController::HandlerIngredientClick(int index) {
    Place(*View->IngredientRecords()[size_t(index)], *View->IngredientBtn()[size_t(index)]);
}

void SixBurgerController::HandlerSouceClick(int index) {
    Place(*View->SouceRecords()[size_t(index)], *View->SouceBtn()[size_t(index)]);
}

void SixBurgerController::DeleteObj() {
    if (_closed) return;
    // Each press is timed by the game clock, and a press that does not complete a double tap
    // changes nothing.
    if (_bunTaps.Press(float(engine::Time::time))) _stack->RemoveTop();
}

// The layer count also guards Close, which reads the top layer's position without a null check.
bool SixBurgerController::LidLands() const { return !_closed && View->isAction && _stack->Count() > 0; }

void SixBurgerController::Close() {
    // The lid has dropped: the stack is final, whatever is pressed during the close.
    _closed = true;
    _stack->Lock();
    for (auto* button : View->IngredientBtn()) button->interactable = false;
    for (auto* button : View->SouceBtn()) button->interactable = false;
    engine::Node& bun = *View->DownBun();
    // DeleteObj checks _closed as well; disabling the listener stops the bun's presses at the
    // source.
    if (auto* listener = bun.GetComponent<engine::PointerListener>()) listener->SetEnabled(false);
    Click();
    _lid->SetTouchable(false);
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(kNameGame, "choose.ingredients.confirm"));
    // One event goes out for each name the stack returns, after the confirmation event.
    for (const std::string& name : _stack->Names())
        _analyticService->SendEventSafe(AnalyticConstants::ActionTwoOption(kNameGame, "choose.ingredients", name));
    engine::Node& lid = View->UpBun()->GetNode();
    // As a child of the bun the lid travels and shrinks with it at hand-over, and as last sibling
    // it comes after the layers.
    lid.SetParent(&bun, true);
    lid.SetAsLastSibling();
    engine::Vec2 top = _stack->Top()->anchoredPosition;
    // The target is the top layer's position raised by kLidAbove: a top layer at height 60 puts
    // the lid at 70. The delay starts when this move ends, so HandOver comes about 2.5 s after the
    // drop.
    engine::Tweens::MoveAnchored(lid, {top.x, top.y + kLidAbove}, 0.5f).OnComplete([this] {
        if (auto* image = View->DownBun()->GetComponent<engine::Image>()) image->raycastTarget = false;
        _disposable += engine::Reactive::Timer(kHandOverDelay).Subscribe([this] { HandOver(); });
    });
}

void SixBurgerController::HandOver() {
    engine::Node& bun = *View->DownBun();
    // An empty callable or a null point leaves the burger where it is at full size, and the finish
    // window is opened all the same.
    if (engine::Node* point = _finishPoint ? _finishPoint() : nullptr) {
        bun.localScale = {0.5f, 0.5f, 0.5f};
        bun.SetParent(point);
        bun.SetLocalPosition({0, 0});
    }
    General::OpenNextStep(*_signalBus, std::string(Windows::EWindowName(Windows::EWindow::BurgerFinish)));
}

void SixBurgerController::HandlerTutorialBtnClick() {
    _hint->Open();
}

void SixBurgerController::HandlerTutorialCloseBtnClick() {
    _hint->Close();
}

}  // namespace MiniGames::Ui::MiniGames::Burger
