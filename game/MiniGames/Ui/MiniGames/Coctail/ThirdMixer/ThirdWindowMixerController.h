#pragma once
// The blender: shows the chosen fruits in the drink's colour, pulses its start button, and
// after the mixing opens the cup window.
#include <memory>

#include "MiniGames/Service/ISelectMiniGamesCocktailService.h"
#include "MiniGames/Ui/MiniGames/Coctail/ThirdMixer/ThirdWindowMixerView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/motion/Sequence.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class ThirdWindowMixerController : public Tessel::UiController<ThirdWindowMixerView>,
                                   public engine::di::IInitializable,
                                   public engine::di::IDisposable {
public:
    ThirdWindowMixerController(
        std::shared_ptr<ThirdWindowMixerView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
        std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
        std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
        std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;
    void HandlerBtnStartMixerClick();
    void HandlerClickTutorialBtn();
    void HandlerClickTutorialCloseBtn();

protected:
    void OnShow() override;

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> _selectMiniGamesCocktailService;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    engine::Sequence _animTweenBtn;
    bool _shown = false;
    bool _started = false;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
