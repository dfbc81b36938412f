#pragma once
// Frying the sausage: carry it into the pan, switch the stove on, tap the pan to turn it,
// switch the stove off and carry the browned sausage to the plate. The burger's frying without
// the choice and the salt.
#include <memory>

#include "MiniGames/General/Frying/FryingPan.h"
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFive/HotdogFiveWindowView.h"
#include "MiniGames/General/Hint/HintPanel.h"
#include "MiniGames/General/StepFlow/NextStep.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

class HotdogFiveWindowController : public Tessel::UiController<HotdogFiveWindowView>,
                                   public engine::di::IInitializable,
                                   public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.hotdog";

    HotdogFiveWindowController(std::shared_ptr<HotdogFiveWindowView> view,
                               std::shared_ptr<engine::di::SignalBus> signalBus,
                               std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                               std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void HandlerTutorialBtnClick();
    void HandlerTutorialCloseBtnClick();

    General::FryingPan& Pan() { return *_pan; }

protected:
    void OnHide() override;

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    std::unique_ptr<General::HintPanel> _hint;
    std::unique_ptr<General::FryingPan> _pan;
};

}  // namespace MiniGames::Ui::MiniGames::Hotdog
