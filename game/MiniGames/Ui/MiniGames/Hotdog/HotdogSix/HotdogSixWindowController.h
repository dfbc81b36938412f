#pragma once
// The hot dog's toppings: toggles switch each topping on and off on the hot dog; the finish
// button reports the toppings that are on, in the toggles' order, then the confirmation, and
// hands the hot dog at half size to the finish window. It works once.
#include <functional>
#include <memory>

#include "MiniGames/Ui/MiniGames/Hotdog/HotdogSix/HotdogSixWindowView.h"
#include "MiniGames/General/Hint/HintPanel.h"
#include "MiniGames/General/StepFlow/NextStep.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

class HotdogSixWindowController : public Tessel::UiController<HotdogSixWindowView>,
                                  public engine::di::IInitializable,
                                  public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.hotdog";
    // Where the finished hot dog goes: the finish window's point (null: it stays here).
    using FinishPoint = std::function<engine::Node*()>;

    HotdogSixWindowController(std::shared_ptr<HotdogSixWindowView> view,
                              std::shared_ptr<engine::di::SignalBus> signalBus, FinishPoint finishPoint,
                              std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                              std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void HandlerFinishBtnClick();
    void HandlerTutorialBtnClick();
    void HandlerTutorialCloseBtnClick();

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    FinishPoint _finishPoint;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    std::unique_ptr<General::HintPanel> _hint;
    bool _finished = false;
};

}  // namespace MiniGames::Ui::MiniGames::Hotdog
