/*
 * Connects a game's cut view to a BunCutStep built from Game::kRow, the view's elements and the
 * address of its isCut flag. Initialize collects the step's subscriptions in the controller's set,
 * and Dispose ends both the step and the set.
 */
#pragma once
// The controller of a game's bun-cutting window: the shared cut step with the game's row.
#include <memory>

#include "MiniGames/General/BunCut/BunCutView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::General {

template <class Game>
class BunCutController : public Tessel::UiController<BunCutView<Game>>,
                         public engine::di::IInitializable,
                         public engine::di::IDisposable {
public:
    using View = BunCutView<Game>;

    // The step copies the elements here, so the view must have bound them before the controller is
    // built.
    BunCutController(std::shared_ptr<View> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                     std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                     std::shared_ptr<Tools::Sounds::ISoundService> soundService)
        : Tessel::UiController<View>(view),
          _step(Game::kRow, view->Elements(), &view->isCut, std::move(signalBus), std::move(analyticService),
                std::move(soundService)) {}

    void Initialize() override { _step.Subscribe(_disposable); }
    void Dispose() override {
        // The lift tween is not in the set, so clearing the set alone would leave it running.
        _step.Dispose();
        _disposable.Clear();
    }

private:
    BunCutStep _step;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::General
