#pragma once
// Freezing: once the child has slid the freezer door all the way shut, the door stops
// reacting, the frost fades in over four seconds and the choice of the form opens.
#include <memory>
#include <optional>

#include "MiniGames/General/StepFlow/StepServices.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFourth/IcecreamFourthWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamFourthWindowController : public Tessel::UiController<IcecreamFourthWindowView>,
                                       public engine::di::IInitializable,
                                       public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.icecream";
    static constexpr float kFrostAlpha = 0.5f;
    static constexpr float kFrostSeconds = 4;

    IcecreamFourthWindowController(std::shared_ptr<IcecreamFourthWindowView> view,
                                   std::shared_ptr<engine::di::SignalBus> signalBus,
                                   std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                   std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void HandlerDoorValue(float value);
    void HandlerClickTutorialBtn();
    void HandlerClickTutorialCloseBtn();

private:
    General::StepServices _step;
    std::optional<General::HintPanel> _hint;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
