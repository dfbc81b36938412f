#pragma once
// The cocktail's first step, and how the cocktail scene starts: the music, this window and the
// overlay. A fruit dropped over the jug takes the next free place (one drop, one place); a
// fruit dropped anywhere else flies back to where its drag began. When the second fruit has
// settled the preparation window opens.
#include <memory>
#include <vector>

#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "MiniGames/Ui/MiniGames/Coctail/FirstCocktail/FirstWindowCocktailView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class FirstWindowCocktailController : public Tessel::UiController<FirstWindowCocktailView>,
                                      public engine::di::IInitializable,
                                      public engine::di::IDisposable {
public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kInJugScale = 0.8f;

    FirstWindowCocktailController(
        std::shared_ptr<FirstWindowCocktailView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
        std::shared_ptr<::MiniGames::Service::ISelectFruitService> selectFruitService,
        std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
        std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
        std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;
    void HandlerClickTutorialBtn() { _hint.Open(); }
    void HandlerClickTutorialCloseBtn() { _hint.Close(); }

private:
    bool BothPlaced() const;
    void Released(size_t fruit);
    void Place(size_t fruit, bool first);

    General::StepServices _step;
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> _selectMiniGamesCocktailService;
    std::shared_ptr<::MiniGames::Service::ISelectFruitService> _selectFruitService;
    General::HintPanel _hint;
    std::vector<std::unique_ptr<::MiniGames::General::Gestures::Carry>> _carries;  // one per fruit
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
