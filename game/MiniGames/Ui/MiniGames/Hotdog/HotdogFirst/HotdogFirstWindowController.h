#pragma once
// The hot dog's mixing step. Its stages are the shared BowlStep, started from
// its game's row of the mixing table.
#include <memory>
#include <optional>

#include "MiniGames/General/Mixing/MixingFrame.h"
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFirst/HotdogFirstWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

class HotdogFirstWindowController : public Tessel::UiController<HotdogFirstWindowView>,
              public engine::di::IInitializable,
              public engine::di::IDisposable {
public:
    HotdogFirstWindowController(std::shared_ptr<HotdogFirstWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
          std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
          std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
          std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

private:
    General::Mixing::MixingFrame _frame;
    std::optional<General::Mixing::BowlStep> _step;
};

}  // namespace MiniGames::Ui::MiniGames::Hotdog
