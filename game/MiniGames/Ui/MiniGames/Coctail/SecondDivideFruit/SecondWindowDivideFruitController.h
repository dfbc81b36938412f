#pragma once
// The dish game: shown for a fruit routed here, each swipe puts the next piece on the dish
// ("put.on.dish." and the piece's number); the last piece ends the mini-game and moves the
// drink on to the second fruit's preparation or to the blender.
#include <memory>

#include "MiniGames/General/FruitSwipe/FruitSwipe.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "MiniGames/Ui/MiniGames/Coctail/SecondDivideFruit/SecondWindowDivideFruitView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class SecondWindowFruitNinjaView;

class SecondWindowDivideFruitController : public Tessel::UiController<SecondWindowDivideFruitView>,
                                          public engine::di::IInitializable,
                                          public engine::di::IDisposable {
public:
    SecondWindowDivideFruitController(
        std::shared_ptr<SecondWindowDivideFruitView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
        std::shared_ptr<::MiniGames::Service::ISelectFruitService> selectFruitService,
        std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
        std::shared_ptr<SecondWindowFruitNinjaView> secondWindowFruitNinjaView,
        std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
        std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;
    void HandlerClickTutorialBtn() { _hint.Open(); }
    void HandlerClickTutorialCloseBtn() { _hint.Close(); }

protected:
    void OnShow() override;

private:
    void FirstAnimationDone();
    void FruitDone();

    General::StepServices _step;
    CocktailFruitRoute _route;
    General::HintPanel _hint;
    engine::SubscriptionSet _disposable;
    ::MiniGames::General::FruitSwipe _swipe;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
