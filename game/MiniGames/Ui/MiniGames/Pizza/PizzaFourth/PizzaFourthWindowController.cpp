#include "MiniGames/Ui/MiniGames/Pizza/PizzaFourth/PizzaFourthWindowController.h"

#include "MiniGames/Ui/MiniGames/Pizza/BakerPizza/BakerPizzaView.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaThird/PizzaThirdWindowView.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/reactive/UiStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace MiniGames::Ui::MiniGames::Pizza {

namespace {
void StopCatching(engine::Node& node) {
    for (auto& c : node.Components())
        if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) g->raycastTarget = false;
}
void StopCatchingTree(engine::Node& node) {
    StopCatching(node);
    for (auto& child : node.Children()) StopCatchingTree(*child);
}
}  // namespace

PizzaFourthWindowController::PizzaFourthWindowController(
    std::shared_ptr<PizzaFourthWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<BakerPizzaView> bakerPizzaView, std::shared_ptr<PizzaThirdWindowView> pizzaThirdWindowView,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _bakerPizzaView(std::move(bakerPizzaView)),
      _pizzaThirdWindowView(std::move(pizzaThirdWindowView)) {}

void PizzaFourthWindowController::Initialize() {
    View->SettingsScaleFactor();
    _disposable += engine::OnClickAsObservable(*View->BtnNext()).Subscribe([this] { BakerNext(); });
    _hint.emplace(_step.Hint(General::StepHintOf(*View)));
    _hint->Subscribe(_disposable);
}

void PizzaFourthWindowController::Dispose() { _disposable.Clear(); }

void PizzaFourthWindowController::OnShow() {
    engine::SkeletonGraphic& sauce = *View->SouceAnim();
    sauce.SetSkin(_pizzaThirdWindowView->nameSouce);
    sauce.SetSlotsToSetupPose();
}

void PizzaFourthWindowController::BakerNext() {
    // One hand-over: a second press in the same moment would open the oven twice.
    if (_handedOver) return;
    _handedOver = true;
    engine::Node& pizza = *View->Pizza();
    // The whole pizza, placed pieces included: a piece would otherwise keep its double tap in the
    // oven and take the taps meant for the pizza.
    StopCatchingTree(pizza);
    _step.Click();
    _step.Send("choose.ingredients.confirm");
    engine::Node* point = _bakerPizzaView->Point();
    pizza.SetParent(point);
    pizza.SetWorldPosition(point->WorldPosition());
    _step.OpenNext(Windows::EWindowName(Windows::EWindow::BakerPizza));
}

void PizzaFourthWindowController::HandlerBtnTutorialClick() { _hint->Open(); }
void PizzaFourthWindowController::HandlerBtnTutorialCloseClick() { _hint->Close(); }

}  // namespace MiniGames::Ui::MiniGames::Pizza
