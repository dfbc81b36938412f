#pragma once
// The melon-ball game: an empty spoon touching the watermelon scoops a ball (even mid-drag;
// the rest of that drag is ignored), a loaded spoon touching the bowl drops it in; three balls
// end the mini-game and move the drink on. A release anywhere else sends the spoon back to
// where its drag began.
#include <memory>

#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "MiniGames/Ui/MiniGames/Coctail/SecondWatermelon/SecondWindowWatermelonView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace engine {
struct Contact2D;
}

namespace MiniGames::Ui::MiniGames::Coctail {

class SecondWindowWatermelonController : public Tessel::UiController<SecondWindowWatermelonView>,
                                         public engine::di::IInitializable,
                                         public engine::di::IDisposable {
public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr engine::Vec2 kScoopAt{271, 5};
    static constexpr engine::Vec2 kDropAt{-431, 82};

    SecondWindowWatermelonController(
        std::shared_ptr<SecondWindowWatermelonView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
        std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
        std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
        std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;
    void HandlerClickTutorialBtn() { _hint.Open(); }
    void HandlerClickTutorialCloseBtn() { _hint.Close(); }

protected:
    void OnShow() override;

private:
    void TriggerEnter(const engine::Contact2D& contact);
    void Scoop();
    void Drop();
    void SetSpoonCollider(bool on);

    General::StepServices _step;
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> _selectMiniGamesCocktailService;
    General::HintPanel _hint;
    std::unique_ptr<::MiniGames::General::Gestures::Carry> _spoon;
    engine::SubscriptionSet _disposable;
    bool _ended = false;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
