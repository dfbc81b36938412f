#pragma once
// The hot dog's oven step: the shared oven with the hot dog's row (the bun's raw, burnt and bake entries 0, 2, 3).
#include <memory>

#include "MiniGames/General/Oven/OvenStep.h"
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogThird/HotdogThirdWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

class HotdogThirdWindowController : public Tessel::UiController<HotdogThirdWindowView>,
           public engine::di::IInitializable,
           public engine::di::IDisposable {
public:
    static constexpr General::OvenRow kRow{"start.game.hotdog", "get.hotdog.to.bake", "HotdogFourth", HotdogThirdWindowView::kFields, 0, 2, 3, 0.3f, false, true, 1.0f, true};

    HotdogThirdWindowController(std::shared_ptr<HotdogThirdWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
       std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
       std::shared_ptr<Tools::Sounds::ISoundService> soundService)
        : UiController(std::move(view)),
          _oven(kRow, View->Elements(), {&View->scaleFactor, &View->startPos, &View->isAction}, std::move(signalBus),
                std::move(analyticService), std::move(soundService)) {}

    void Initialize() override { _oven.Initialize(_disposable); }
    void Dispose() override {
        _oven.Dispose();
        _disposable.Clear();
    }
    const General::OvenStep& Oven() const { return _oven; }

private:
    General::OvenStep _oven;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Ui::MiniGames::Hotdog
