#include "MiniGames/Ui/MiniGames/Cake/FiveCake/FiveCakeWindowController.h"

#include "MiniGames/Ui/MiniGames/Cake/CakeFinish/FinishCakeWindowView.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "MiniGames/General/StepFlow/NextStep.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Cake {

using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

namespace {
// The pieces on a cupcake sit under its holder: none of them may take a finger in the finish.
void StopCatchingTree(engine::Node& node) {
    if (auto* image = node.GetComponent<engine::Image>()) image->raycastTarget = false;
    for (auto& child : node.Children()) StopCatchingTree(*child);
}
}  // namespace

FiveCakeWindowController::FiveCakeWindowController(std::shared_ptr<FiveCakeWindowView> view,
                                                   std::shared_ptr<engine::di::SignalBus> signalBus,
                                                   std::shared_ptr<Systems::ICakePutSystem> cakePutSystem,
                                                   std::shared_ptr<FinishCakeWindowView> finishCakeWindowView,
                                                   std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                                   std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _cakePutSystem(std::move(cakePutSystem)),
      _finishCakeWindowView(std::move(finishCakeWindowView)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void FiveCakeWindowController::Initialize() {
    _disposable += engine::OnClickAsObservable(*View->BtnNext()).Subscribe([this] { HandlerBtnNext(); });
    // The cake's hint button stays enabled while its panel is open.
    _hint = std::make_unique<General::HintPanel>(
        General::HintPanelConfig{View->BtnTutorial(), View->BtnTutorialClose(), View->WindowTutorial(), kNameGame, false},
        _analyticService, _soundService);
    _hint->Subscribe(_disposable);
}

void FiveCakeWindowController::OnShow() {
    for (int k = 0; k < Systems::ICakePutSystem::kCupcakes; ++k)
        SetSkinCakes(k, _cakePutSystem->CupCakeSkinName(k + 1).Value(), _cakePutSystem->CupCakeCreamSkinName(k + 1).Value());
}

void FiveCakeWindowController::SetSkinCakes(int value, const std::string& nameSkinCake,
                                            const std::string& nameSkinCream) {
    engine::SkeletonGraphic& cupcake = *View->CakesAnim()[size_t(value)];
    _skin.clear();
    for (const std::string* name : {&nameSkinCake, &nameSkinCream})
        if (!name->empty()) _skin.push_back(*name);
    cupcake.SetCombinedSkin(_skin);
    cupcake.SetSlotsToSetupPose();
}

void FiveCakeWindowController::HandlerBtnNext() {
    // The cupcakes leave this view once: a second press would find them gone.
    if (_handedOver) return;
    _handedOver = true;
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    const auto& points = _finishCakeWindowView->CakesPoints();
    for (size_t k = 0; k < View->CakesAnim().size(); ++k) {
        engine::Node& cupcake = View->CakesAnim()[k]->GetNode();
        StopCatchingTree(cupcake);
        cupcake.SetParent(points[k], true);
    }
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(kNameGame, "choose.decorations.confirm"));
    General::OpenNextStep(*_signalBus, std::string(Windows::EWindowName(Windows::EWindow::CakeFinish)));
}

}  // namespace MiniGames::Ui::MiniGames::Cake
