#pragma once
// The preparation window. When shown it first lets the routing send a fruit that needs no
// preparing on to its mini-game — one frame later, once the window change that showed it is
// complete — and shows the fruit to prepare, if any. Each swipe plays the fruit's next
// animations with the fruit's own sound and event; the last one routes the fruit on.
#include <memory>

#include "MiniGames/General/FruitSwipe/FruitSwipe.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "MiniGames/Ui/MiniGames/Coctail/SecondClearFruit/SecondWindowClearFruitCocktailView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class SecondWindowFruitNinjaView;

class SecondWindowClearFruitCocktailController : public Tessel::UiController<SecondWindowClearFruitCocktailView>,
                                                 public engine::di::IInitializable,
                                                 public engine::di::IDisposable {
public:
    SecondWindowClearFruitCocktailController(
        std::shared_ptr<SecondWindowClearFruitCocktailView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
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
    void ChooseFruit();
    void SwipeStarted();
    void FirstAnimationDone();
    void FruitDone();

    General::StepServices _step;
    CocktailFruitRoute _route;
    General::HintPanel _hint;
    engine::SubscriptionSet _disposable;
    engine::Subscription _routeLater;
    ::MiniGames::General::FruitSwipe _swipe;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
