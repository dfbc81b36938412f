#pragma once
// Shaping the bun, as the burger and the hot dog play it: five taps on the dough, each
// playing the next stage (staged taps), "tap.dough.N" after each stage, and the oven step
// after the fifth. The game's controller gives its row (game name, oven window) and the
// view's counters; the hint button is locked while its panel is open.
#include <memory>
#include <string>

#include "MiniGames/General/BunShaping/BunShapingElements.h"
#include "MiniGames/General/Hint/HintPanel.h"
#include "MiniGames/General/StagedTaps/StagedTaps.h"
#include "engine/di/SignalBus.h"

namespace MiniGames::General {

struct BunShapingRow {
    const char* game;        // "start.game.burger"
    const char* nextWindow;  // the game's oven window ("BurgerThird")
};

struct BunShapingState {
    int* countAnim = nullptr;  // the view's next dough entry
    int* taps = nullptr;       // the view's tap counter for analytics
};

class BunShapingStep {
public:
    static constexpr int kStages = 5;

    BunShapingStep(BunShapingRow row, const BunShapingElements& elements, BunShapingState state,
                   std::shared_ptr<engine::di::SignalBus> signalBus,
                   std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                   std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Subscribe(engine::SubscriptionSet& into);
    StagedTaps& Taps() { return _taps; }

private:
    void Tapped();
    void StageDone(int stage);

    BunShapingRow _row;
    BunShapingState _state;
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    StagedTaps _taps;
    HintPanel _hint;
};

}  // namespace MiniGames::General
