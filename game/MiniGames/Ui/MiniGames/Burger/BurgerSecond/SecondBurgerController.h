#pragma once
// The burger's bun step: the mixed dough on the board, shaped into a round bun by five taps. Five taps shape it; the oven step follows.
#include <memory>

#include "MiniGames/General/BunShaping/BunShapingStep.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerSecond/SecondBurgerView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::Ui::MiniGames::Burger {

class SecondBurgerController : public Tessel::UiController<SecondBurgerView>,
           public engine::di::IInitializable,
           public engine::di::IDisposable {
public:
    static constexpr General::BunShapingRow kRow{"start.game.burger", "BurgerThird"};

    SecondBurgerController(std::shared_ptr<SecondBurgerView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
       std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
       std::shared_ptr<Tools::Sounds::ISoundService> soundService)
        : UiController(std::move(view)),
          _step(kRow, View->Elements(), {&View->countAnim, &View->countClick}, std::move(signalBus),
                std::move(analyticService), std::move(soundService)) {}

    void Initialize() override { _step.Subscribe(_disposable); }
    void Dispose() override { _disposable.Clear(); }

private:
    General::BunShapingStep _step;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Ui::MiniGames::Burger
