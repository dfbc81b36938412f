#pragma once
// The three scoops: the child carries the spoon into a container, lets go, and the spoon
// scoops a ball of that flavour; carried to the form and let go there, the ball takes the next
// place (bottom first). Each container gives one ball and then slides away; after the third
// ball the spoon flies off and the decoration step opens. A spoon let go anywhere else flies
// back to its place, still carrying what it carried.
#include <memory>
#include <optional>

#include "MiniGames/General/Scoop/SpoonScoop.h"
#include "MiniGames/General/StepFlow/StepServices.h"
#include "MiniGames/Systems/ISelectCapSystem.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSix/IcecreamSixWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamSixWindowController : public Tessel::UiController<IcecreamSixWindowView>,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.icecream";
    static constexpr int kBalls = 3;
    // The hint's trigger at a hint stage: "IsSpoonEmpty" to a container, "IsSpoonFull" to the form.
    static const char* HintTrigger(int countTutorial);

    IcecreamSixWindowController(std::shared_ptr<IcecreamSixWindowView> view,
                                std::shared_ptr<engine::di::SignalBus> signalBus,
                                std::shared_ptr<Systems::ISelectCapSystem> selectCapSystem,
                                std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    // Scoops a ball from container `value` (0 strawberry, 1 chocolate, 2 vanilla); `loaded`
    // runs once the spoon carries it.
    void TakeBall(int value, std::function<void()> loaded = {});
    void HandlerClickTutorialBtn();
    void HandlerClickTutorialCloseBtn();

    const General::Scoop::SpoonScoop& Spoon() const { return *_spoon; }

protected:
    void OnShow() override;

private:
    void PutBall(std::function<void()> emptied);

    General::StepServices _step;
    std::shared_ptr<Systems::ISelectCapSystem> _selectCapSystem;
    std::optional<General::HintPanel> _hint;
    engine::SubscriptionSet _disposable;
    std::unique_ptr<General::Scoop::SpoonScoop> _spoon;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
