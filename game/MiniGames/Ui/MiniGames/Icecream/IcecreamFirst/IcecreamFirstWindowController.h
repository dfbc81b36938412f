#pragma once
// The ice cream's mixing step: sugar and vanilla shaken into the bowl, milk poured, butter
// dropped in and cut, then the mixture stirred; the end of the stirring opens the next step. A
// finished ingredient goes inert once it is home.
#include <memory>
#include <optional>

#include "MiniGames/General/Gestures/ButterCut.h"
#include "MiniGames/General/Gestures/JugPour.h"
#include "MiniGames/General/Gestures/Shaker.h"
#include "MiniGames/General/Gestures/Stirring.h"
#include "MiniGames/General/Mixing/MixingFrame.h"
#include "MiniGames/General/Mixing/MixingHint.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFirst/IcecreamFirstWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamFirstWindowController : public Tessel::UiController<IcecreamFirstWindowView>,
                                      public engine::di::IInitializable,
                                      public engine::di::IDisposable {
public:
    IcecreamFirstWindowController(std::shared_ptr<IcecreamFirstWindowView> view,
                                  std::shared_ptr<engine::di::SignalBus> signalBus,
                                  std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
                                  std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                  std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

private:
    General::Gestures::CarryConfig CarryOf(engine::Graphic* element);
    void MakeShakers();
    void ButterIsCut();
    // A finished ingredient becomes inert once an image has come home.
    void InertByStage();

    General::Mixing::MixingFrame _frame;
    engine::SubscriptionSet _disposable;
    std::optional<General::Mixing::MixingHint> _hint;
    std::optional<General::Gestures::Shaker> _sugar, _vanilla;
    std::optional<General::Gestures::JugPour> _milk;
    std::optional<General::Gestures::ButterCut> _butter;
    std::optional<General::Gestures::Stirring> _stir;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
