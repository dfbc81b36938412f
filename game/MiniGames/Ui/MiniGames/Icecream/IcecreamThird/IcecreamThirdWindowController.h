#pragma once
// Stirring three mixtures: each slides in, stirs until its "start", then stirs only while the
// child moves the spoon round the circle; at "resetpos" the spoon is taken back and the
// stirring finishes on its own, the stirred mixture slides out and the next one comes in.
// After the third the freezer opens.
#include <memory>
#include <optional>
#include <string>

#include "MiniGames/General/StepFlow/StepServices.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamThird/IcecreamThirdWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace engine {
struct PointerEventData;
}

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamThirdWindowController : public Tessel::UiController<IcecreamThirdWindowView>,
                                      public engine::di::IInitializable,
                                      public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.icecream";
    static constexpr int kMixtures = 3;
    static constexpr float kAwayX = -2400;

    IcecreamThirdWindowController(std::shared_ptr<IcecreamThirdWindowView> view,
                                  std::shared_ptr<engine::di::SignalBus> signalBus,
                                  std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                  std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void ResetAnimation();
    void HandlerEventStart(const std::string& eventName);
    void OnDragCollider(const engine::PointerEventData& data);
    void OnEndDragCollider();
    void HandlerClickTutorialBtn();
    void HandlerClickTutorialCloseBtn();

protected:
    void OnShow() override;

private:
    void Stirred();
    void NextMixture();

    General::StepServices _step;
    std::optional<General::HintPanel> _hint;
    engine::SubscriptionSet _disposable;
    bool _eventsRegistered = false;
    bool _shown = false;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
