#pragma once
// Rolling the dough: every scrollbar change moves the pin and grows the dough until it is full
// size; then the pin slides away and the flattening plays, halting at its "start" event until
// the child holds the pin drawn on the dough, and running on its own after "finish". Its end
// opens the sauce step.
#include <memory>
#include <string>

#include "MiniGames/Ui/MiniGames/Pizza/PizzaSecond/PizzaSecondWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Pizza {

class PizzaSecondWindowController : public Tessel::UiController<PizzaSecondWindowView>,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.pizza";

    PizzaSecondWindowController(std::shared_ptr<PizzaSecondWindowView> view,
                                std::shared_ptr<engine::di::SignalBus> signalBus,
                                std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void HandlerEventStart(const std::string& eventName);
    void SubscribePointer();
    void HandlerBtnTutorialClick();
    void HandlerBtnTutorialCloseClick();

private:
    void Rolling(float value);
    void StartFlattening();
    void FlatteningDone();
    void SendAction(const std::string& name);
    void SetSpeed(float speed);

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    bool _rolled = false;
    bool _pointerSubscribed = false;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
