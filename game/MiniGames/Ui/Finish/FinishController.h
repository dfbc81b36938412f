/*
 * Ties the finish view to sound, analytics and scene loading. Initialize subscribes to the button,
 * OnShow starts the animations, and Dispose ends the subscription and disarms the animation
 * callback.
 */
#pragma once
// The last window of every game: the character cheers, and the button reports the finish and
// goes back to the menu scene.
#include <memory>

#include "MiniGames/Service/IGameDataService.h"
#include "MiniGames/Ui/Finish/FinishView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::Finish {

class FinishController : public Tessel::UiController<FinishView>,
                         public engine::di::IInitializable,
                         public engine::di::IDisposable {
public:
    static constexpr const char* kMenuScene = "Scenes/Menu";

    FinishController(std::shared_ptr<FinishView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                     std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                     std::shared_ptr<Service::IGameDataService> gameDataService,
                     std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;
    void HandlerMenuClick();
    // Returns nothing in spite of its name: each call sends the counter to analytics and moves the
    // stored value on, so call it once per finished game.
    void GetCountPlayGame();

protected:
    void OnShow() override;

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Service::IGameDataService> _gameDataService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    // Holds the button subscription made in Initialize until Dispose clears it.
    engine::SubscriptionSet _disposables;
    // True until Dispose; the animation callback holds it weakly, so it can tell a disposed
    // controller from a destroyed one without keeping either alive.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace MiniGames::Ui::Finish
