/*
 * Connects a game's shaping view to a BunShapingStep, giving it Game::kRow, the view's elements
 * and the addresses of countAnim and taps. The counters live in the view, so it must stay alive
 * while the step can still write to them. Initialize collects the step's subscriptions and Dispose
 * clears them.
 */
#pragma once
// The controller of a game's bun-shaping window: the shared bun step with the game's row.
#include <memory>

#include "MiniGames/General/BunShaping/BunShapingStep.h"
#include "MiniGames/General/BunShaping/BunShapingView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::General {

template <class Game>
class BunShapingController : public Tessel::UiController<BunShapingView<Game>>,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
public:
    using View = BunShapingView<Game>;

    BunShapingController(std::shared_ptr<View> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                         std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                         std::shared_ptr<Tools::Sounds::ISoundService> soundService)
        : Tessel::UiController<View>(view),
          _step(Game::kRow, view->Elements(), {&view->countAnim, &view->taps}, std::move(signalBus),
                std::move(analyticService), std::move(soundService)) {}

    void Initialize() override { _step.Subscribe(_disposable); }
    void Dispose() override { _disposable.Clear(); }

private:
    // Declared before the set so that the set is destroyed first, while the step its handlers
    // refer to still exists.
    BunShapingStep _step;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::General
