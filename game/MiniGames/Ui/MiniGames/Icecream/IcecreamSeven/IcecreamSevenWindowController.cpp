#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSeven/IcecreamSevenWindowController.h"

#include "MiniGames/Icecream/DragIngredientIcecream.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamElements.h"
#include "MiniGames/Ui/Windows/FinishIcecreamWindow.h"
#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

namespace {
void StopCatchingTree(engine::Node& node) {
    for (auto& c : node.Components())
        if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) g->raycastTarget = false;
    for (auto& child : node.Children()) StopCatchingTree(*child);
}
}  // namespace

IcecreamSevenWindowController::IcecreamSevenWindowController(
    std::shared_ptr<IcecreamSevenWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Systems::ISelectCapSystem> selectCapSystem,
    std::shared_ptr<IcecreamSixWindowView> icecreamSixWindowView,
    std::shared_ptr<IcecreamFinishView> icecreamFinishView,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _selectCapSystem(std::move(selectCapSystem)),
      _icecreamSixWindowView(std::move(icecreamSixWindowView)),
      _icecreamFinishView(std::move(icecreamFinishView)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void IcecreamSevenWindowController::Initialize() {
    // The forms are the scooping step's: the balls placed there are the ones decorated here.
    View->SetGlass(_icecreamSixWindowView->Glass());
    std::vector<engine::Node*> slots;
    for (engine::Node* form : View->Glass()) slots.push_back(&ChildElement(*form, "decorSlot"));
    for (auto* item : View->Decorations()) item->Setup(View->DragSlot(), slots);
    _disposable += engine::OnClickAsObservable(*View->BtnNext()).Subscribe([this] { HandlerBtnNext(); });
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerClickTutorialBtn(); });
    _disposable +=
        engine::OnClickAsObservable(*View->BtnTutorialClose()).Subscribe([this] { HandlerClickTutorialCloseBtn(); });
}

void IcecreamSevenWindowController::Dispose() { _disposable.Clear(); }

void IcecreamSevenWindowController::OnShow() {
    if (_handedOver) return;
    engine::Node* form = View->Glass()[size_t(_selectCapSystem->CountCap().Value())];
    form->SetActive(true);
    engine::Node* point = View->GlassPoint();
    form->SetParent(point, true);
    form->SetWorldPosition(point->WorldPosition());
}

void IcecreamSevenWindowController::HandlerBtnNext() {
    // One hand-over: a second press in the same moment would move the ice cream twice.
    if (_handedOver) return;
    _handedOver = true;
    engine::Node& form = *View->Glass()[size_t(_selectCapSystem->CountCap().Value())];
    StopCatchingTree(form);
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    form.SetParent(_icecreamFinishView->Point(), true);
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(kNameGame, "choose.decorations.confirm"));
    Tessel::SignalExtensions::OpenWindow<Windows::FinishIcecreamWindow>(*_signalBus, Tessel::EWindowLayer::Local);
    Tessel::SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, Tessel::EWindowLayer::Local);
}

void IcecreamSevenWindowController::HandlerClickTutorialBtn() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(kNameGame, "hint.click"));
    View->WindowTutorial()->SetActive(true);
}

void IcecreamSevenWindowController::HandlerClickTutorialCloseBtn() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    View->WindowTutorial()->SetActive(false);
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
