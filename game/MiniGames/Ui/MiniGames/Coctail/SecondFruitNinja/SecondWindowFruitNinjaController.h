/*
 * Declares a thin controller: the service decides whether a round starts, and the view plays it.
 * Both tutorial handlers have to change the hint panel and the view's pause state together, or the
 * game would run on behind an open hint.
 */
#pragma once
// Starts the slicing game when a fruit has been routed here (the view plays it), and the hint.
#include <memory>

#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "MiniGames/Ui/MiniGames/Coctail/SecondFruitNinja/SecondWindowFruitNinjaView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class SecondWindowFruitNinjaController : public Tessel::UiController<SecondWindowFruitNinjaView>,
                                         public engine::di::IInitializable,
                                         public engine::di::IDisposable {
public:
    SecondWindowFruitNinjaController(
        std::shared_ptr<SecondWindowFruitNinjaView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
        std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
        std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
        std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;
    void HandlerClickTutorialBtn();
    void HandlerClickTutorialCloseBtn();

protected:
    void OnShow() override;

private:
    General::StepServices _step;
    // Asked in OnShow through BeginMiniGame; a false answer leaves the round in the view as it is.
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> _selectMiniGamesCocktailService;
    // Made from _step in the constructor, so it has to be declared after it.
    General::HintPanel _hint;
    // Holds the two button handlers that capture this controller, until Dispose clears it.
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
