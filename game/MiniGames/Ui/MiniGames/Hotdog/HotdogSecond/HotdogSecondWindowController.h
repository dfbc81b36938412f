#pragma once
// The hot dog's bun step: the mixed dough on the board, rolled into a long bun by five taps. Five taps shape it; the oven step follows.
#include <memory>

#include "MiniGames/General/BunShaping/BunShapingStep.h"
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogSecond/HotdogSecondWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

class HotdogSecondWindowController : public Tessel::UiController<HotdogSecondWindowView>,
           public engine::di::IInitializable,
           public engine::di::IDisposable {
public:
    static constexpr General::BunShapingRow kRow{"start.game.hotdog", "HotdogThird"};

    HotdogSecondWindowController(std::shared_ptr<HotdogSecondWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
       std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
       std::shared_ptr<Tools::Sounds::ISoundService> soundService)
        : UiController(std::move(view)),
          _step(kRow, View->Elements(), {&View->countAnim, &View->tapDough}, std::move(signalBus),
                std::move(analyticService), std::move(soundService)) {}

    void Initialize() override { _step.Subscribe(_disposable); }
    void Dispose() override { _disposable.Clear(); }

private:
    General::BunShapingStep _step;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Ui::MiniGames::Hotdog
