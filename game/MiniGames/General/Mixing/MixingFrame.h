#pragma once
// The services a mixing step's controller receives, and the step's opening and close as its
// game's row says: music, selection and windows at the start; "spoon.mix", the next step's
// window and the overlay at the end. Every event is ActionOneOption(row.game, name).
#include <memory>
#include <string>

#include "MiniGames/General/Hint/HintPanel.h"
#include "MiniGames/General/Mixing/MixingRecipe.h"
#include "MiniGames/Service/ISelectMiniGamesService.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/SignalBus.h"

namespace MiniGames::General::Mixing {

class MixingFrame {
public:
    MixingFrame(const MixingRecipe& recipe, std::shared_ptr<engine::di::SignalBus> signalBus,
                std::shared_ptr<Service::ISelectMiniGamesService> select,  // null where the row selects nothing
                std::shared_ptr<Tools::Analytic::IAnalyticService> analytics,
                std::shared_ptr<Tools::Sounds::ISoundService> sound);

    void Start() const;
    void Send(const std::string& name) const;
    void Finish() const;

    const MixingRecipe& Recipe() const { return recipe_; }
    Tools::Sounds::ISoundService& Sound() const { return *sound_; }
    // The step's hint panel, as its game's row says it behaves.
    HintPanel Hint(HintPanelConfig config) const;

private:
    const MixingRecipe& recipe_;
    std::shared_ptr<engine::di::SignalBus> signalBus_;
    std::shared_ptr<Service::ISelectMiniGamesService> select_;
    std::shared_ptr<Tools::Analytic::IAnalyticService> analytics_;
    std::shared_ptr<Tools::Sounds::ISoundService> sound_;
};

}  // namespace MiniGames::General::Mixing
