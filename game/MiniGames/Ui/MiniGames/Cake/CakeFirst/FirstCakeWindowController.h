#pragma once
// The cake's mixing step, with milk for the liquid. Its stages are the shared BowlStep, started from
// its game's row of the mixing table.
#include <memory>
#include <optional>

#include "MiniGames/General/Mixing/MixingFrame.h"
#include "MiniGames/Ui/MiniGames/Cake/CakeFirst/FirstCakeWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::Ui::MiniGames::Cake {

class FirstCakeWindowController : public Tessel::UiController<FirstCakeWindowView>,
              public engine::di::IInitializable,
              public engine::di::IDisposable {
public:
    FirstCakeWindowController(std::shared_ptr<FirstCakeWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
          std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
          std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
          std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

private:
    General::Mixing::MixingFrame _frame;
    std::optional<General::Mixing::BowlStep> _step;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
