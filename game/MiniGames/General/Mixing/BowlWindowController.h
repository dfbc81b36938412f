#pragma once
// The window controller of a mixing step played as the shared BowlStep (the hot dog's, the
// burger's, the cake's). It opens the step as its game's mixing recipe says, then plays the
// bowl's stages from its game's row. Each game names it after its own window, over its own
// view and that view's egg counter:
//
//   using BurgerFirstWindowController =
//       BowlWindowController<BurgerFirstWindowView, &BurgerFirstWindowView::countEggs, &BurgerRecipe, &HotdogBowlRow>;
#include <memory>
#include <optional>

#include "MiniGames/General/Mixing/BowlStep.h"
#include "MiniGames/General/Mixing/MixingFrame.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::General::Mixing {

template <class TView, int TView::*EggCount, const MixingRecipe& (*Recipe)(), const BowlStepRow& (*Row)()>
class BowlWindowController : public Tessel::UiController<TView>,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
public:
    BowlWindowController(std::shared_ptr<TView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                         std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
                         std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                         std::shared_ptr<Tools::Sounds::ISoundService> soundService)
        : Tessel::UiController<TView>(std::move(view)),
          _frame(Recipe(), std::move(signalBus), std::move(selectMiniGamesService), std::move(analyticService),
                 std::move(soundService)) {}

    void Initialize() override {
        TView& view = *this->View;
        _frame.Start();
        view.SettingsScaleFactor();
        _step.emplace(view.elements, view.state, view.*EggCount, Row(), _frame);
        _step->Start();
    }

    void Dispose() override {
        if (_step) _step->Dispose();
    }

private:
    MixingFrame _frame;
    std::optional<BowlStep> _step;
};

}  // namespace MiniGames::General::Mixing
