#pragma once
// The burger's mixing step, the hot dog's under its own names. Its stages are the shared BowlStep, started from
// its game's row of the mixing table.
#include <memory>
#include <optional>

#include "MiniGames/General/Mixing/MixingFrame.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerFirst/BurgerFirstWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::Ui::MiniGames::Burger {

class BurgerFirstWindowController : public Tessel::UiController<BurgerFirstWindowView>,
              public engine::di::IInitializable,
              public engine::di::IDisposable {
public:
    BurgerFirstWindowController(std::shared_ptr<BurgerFirstWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
          std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
          std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
          std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

private:
    General::Mixing::MixingFrame _frame;
    std::optional<General::Mixing::BowlStep> _step;
};

}  // namespace MiniGames::Ui::MiniGames::Burger
