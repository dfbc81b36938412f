/*
 * Declares a controller whose work falls into three moments: Initialize wires the hint, the first
 * OnShow prepares the blender and its button, and one click starts the mixing. Dispose ends the
 * pulse and every subscription held in _disposable.
 */
#pragma once
// The blender: shows the chosen fruits in the drink's colour, pulses its start button, and
// after the mixing opens the cup window.
#include <memory>

#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "MiniGames/Ui/MiniGames/Coctail/ThirdMixer/ThirdWindowMixerView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/motion/Sequence.h"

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
    void HandlerClickTutorialBtn() { _hint.Open(); }
    void HandlerClickTutorialCloseBtn() { _hint.Close(); }

protected:
    void OnShow() override;

private:
    // Must stay declared above _hint, which the constructor builds from it.
    General::StepServices _step;
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> _selectMiniGamesCocktailService;
    General::HintPanel _hint;
    engine::SubscriptionSet _disposable;
    // Kept as a member because the click and Dispose both have to stop the endless pulse.
    engine::Sequence _animTweenBtn;
    // Keeps a second show from subscribing to the button again.
    bool _shown = false;
    // Set by the first click and not reset, so the blender runs once per controller.
    bool _started = false;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
