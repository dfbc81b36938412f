#pragma once
// Rolling the dough: every scrollbar change moves the pin and grows the dough until it is full
// size; then the pin slides away and the flattening plays, halting at its "start" event until
// the child holds the pin drawn on the dough, and running on its own after "finish". Its end
// opens the sauce step.
#include <memory>
#include <optional>
#include <string>

#include "MiniGames/General/StepFlow/StepServices.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaSecond/PizzaSecondWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Pizza {

class PizzaSecondWindowController : public Tessel::UiController<PizzaSecondWindowView>,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.pizza";
    // The hint's trigger at a hint stage: "IsDoughWood" rolling, "IsRolling" flattening.
    static const char* HintTrigger(int countTutorial);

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
    void SetSpeed(float speed);

    General::StepServices _step;
    std::optional<General::HintPanel> _hint;
    engine::SubscriptionSet _disposable;
    bool _rolled = false;
    bool _pointerSubscribed = false;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
