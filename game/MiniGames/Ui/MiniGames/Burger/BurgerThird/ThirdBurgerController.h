#pragma once
// The burger's oven step: the shared oven with the burger's row (a slower, even pulse on the switch, the bun's raw, burnt and bake entries 0, 2, 3).
#include <memory>

#include "MiniGames/General/Oven/OvenStep.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerThird/ThirdBurgerView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::Ui::MiniGames::Burger {

class ThirdBurgerController : public Tessel::UiController<ThirdBurgerView>,
           public engine::di::IInitializable,
           public engine::di::IDisposable {
public:
    static constexpr General::OvenRow kRow{"start.game.burger", "get.burger.to.bake", "FourthBurger", ThirdBurgerView::kFields, 0, 2, 3, 0.5f, true, true, 1.0f, true};

    ThirdBurgerController(std::shared_ptr<ThirdBurgerView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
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

}  // namespace MiniGames::Ui::MiniGames::Burger
