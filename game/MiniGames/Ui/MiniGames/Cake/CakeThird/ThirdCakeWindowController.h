#pragma once
// The cake's oven step: the shared oven with four cupcakes in the tray (raw, burnt and bake entries 0, 3, 4), each wearing the paper form the child chose.
#include <memory>

#include "MiniGames/General/Oven/OvenStep.h"
#include "MiniGames/Ui/MiniGames/Cake/CakeThird/ThirdCakeWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::Ui::MiniGames::Cake {

class ThirdCakeWindowController : public Tessel::UiController<ThirdCakeWindowView>,
           public engine::di::IInitializable,
           public engine::di::IDisposable {
public:
    static constexpr General::OvenRow kRow{"start.game.cake", "get.cupcakes.to.bake", "FourthCake", ThirdCakeWindowView::kFields, 0, 3, 4, 0.3f, false, false, 0.5f, false};

    ThirdCakeWindowController(std::shared_ptr<ThirdCakeWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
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

}  // namespace MiniGames::Ui::MiniGames::Cake
