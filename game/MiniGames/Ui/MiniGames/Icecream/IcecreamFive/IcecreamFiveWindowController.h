#pragma once
// Choosing the form: a pressed form is stored in ISelectCapSystem and reported, every form
// picture slides off the screen, and the scooping step opens with the chosen form.
#include <memory>
#include <optional>
#include <string>

#include "MiniGames/General/StepFlow/StepServices.h"
#include "MiniGames/Systems/ISelectCapSystem.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFive/IcecreamFiveWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamFiveWindowController : public Tessel::UiController<IcecreamFiveWindowView>,
                                     public engine::di::IInitializable,
                                     public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.icecream";
    static constexpr float kLeaveX = 2000;
    // The form's name in analytics, by CountCap: "simple.cone", "big.cone", "carton", "glass".
    static const std::string& FormName(int value);

    IcecreamFiveWindowController(std::shared_ptr<IcecreamFiveWindowView> view,
                                 std::shared_ptr<engine::di::SignalBus> signalBus,
                                 std::shared_ptr<Systems::ISelectCapSystem> selectCapSystem,
                                 std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                 std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void HandlerSelectCapsClick(int value);
    void HandlerClickTutorialBtn();
    void HandlerClickTutorialCloseBtn();

private:
    General::StepServices _step;
    std::shared_ptr<Systems::ISelectCapSystem> _selectCapSystem;
    std::optional<General::HintPanel> _hint;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
