/*
 * Splits the window's work between Initialize, which wires the finish and hint buttons, and
 * OnShow, which starts the pour. The decorations themselves are handled by the view's items, not
 * here.
 */
#pragma once
// The decoration window: pours the drink into the chosen cup, lets the tray be used once the
// pour has played, and on finish opens the finished cocktail.
#include <memory>

#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "MiniGames/Ui/MiniGames/Coctail/FiveAdditionFruit/FiveWindowAdditionFruitView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class FiveWindowAdditionFruitController : public Tessel::UiController<FiveWindowAdditionFruitView>,
                                          public engine::di::IInitializable,
                                          public engine::di::IDisposable {
public:
    FiveWindowAdditionFruitController(
        std::shared_ptr<FiveWindowAdditionFruitView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
        std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
        std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
        std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    // Ends the finish button's and the hint's subscriptions together, as both are kept in the one
    // set.
    void Dispose() override { _disposable.Clear(); }
    // Acts on the first call only; later ones return before the click sound and the event.
    void HandlerFinishClick();
    void HandlerClickTutorialBtn() { _hint.Open(); }
    void HandlerClickTutorialCloseBtn() { _hint.Close(); }

protected:
    void OnShow() override;

private:
    // Must stay above _hint, because members are initialised in declaration order and the hint is
    // built from _step.
    General::StepServices _step;
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> _selectMiniGamesCocktailService;
    General::HintPanel _hint;
    engine::SubscriptionSet _disposable;
    // Never reset, so showing the window again does not replay the pour or block the tray.
    bool _shown = false;
    bool _finished = false;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
