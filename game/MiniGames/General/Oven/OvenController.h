#pragma once
// The controller of a game's oven window: the shared oven step with the game's row. A game
// whose food needs dressing when the window shows (the cake's paper forms) passes `onShow`.
#include <functional>
#include <memory>

#include "MiniGames/General/Oven/OvenStep.h"
#include "MiniGames/General/Oven/OvenView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::General {

template <class Game>
class OvenController : public Tessel::UiController<OvenView<Game>>,
                       public engine::di::IInitializable,
                       public engine::di::IDisposable {
public:
    using View = OvenView<Game>;

    OvenController(std::shared_ptr<View> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                   std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                   std::shared_ptr<Tools::Sounds::ISoundService> soundService,
                   std::function<void(const OvenElements&)> onShow = {})
        : Tessel::UiController<View>(view),
          _oven(Game::kRow, view->Elements(), {&view->scaleFactor, &view->startPos, &view->isAction},
                std::move(signalBus), std::move(analyticService), std::move(soundService)),
          _onShow(std::move(onShow)) {}

    void Initialize() override { _oven.Initialize(_disposable); }
    void Dispose() override {
        _oven.Dispose();
        _disposable.Clear();
    }
    const OvenStep& Oven() const { return _oven; }

protected:
    void OnShow() override {
        if (_onShow) _onShow(_oven.Elements());
    }

private:
    OvenStep _oven;
    std::function<void(const OvenElements&)> _onShow;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::General
