#pragma once
// The pizza's mixing step, stage by stage: oil and water poured from two jugs, flour carried
// into the bowl in three scoops, salt and yeast shaken in, and the dough stirred. Each stage
// unlocks the next by lifting its masks; the end of the stirring opens the rolling step. While
// anything is held or on its way home, the hint button takes no clicks.
#include <memory>
#include <optional>

#include "MiniGames/General/Gestures/FlourSpoon.h"
#include "MiniGames/General/Gestures/JugPour.h"
#include "MiniGames/General/Gestures/Shaker.h"
#include "MiniGames/General/Gestures/Stirring.h"
#include "MiniGames/General/Mixing/MixingFrame.h"
#include "MiniGames/General/Mixing/MixingHint.h"
#include "MiniGames/Systems/ITutorialDragSystem.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFirst/PizzaFirstWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Pizza {

class PizzaFirstWindowController : public Tessel::UiController<PizzaFirstWindowView>,
                                   public engine::di::IInitializable,
                                   public engine::di::IDisposable {
public:
    static constexpr int kScoops = 3;

    PizzaFirstWindowController(std::shared_ptr<PizzaFirstWindowView> view,
                               std::shared_ptr<engine::di::SignalBus> signalBus,
                               std::shared_ptr<Systems::ITutorialDragSystem> tutorialDragSystem,
                               std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                               std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

private:
    void MakeJugs();
    void MakeFlourSpoon();
    void MakeShakers();
    void ShiverStoodUp();
    void ShowInBowl(engine::Image& layer, float alpha, float scale);
    void FadeOutOfBowl(engine::Image& layer);

    std::shared_ptr<Systems::ITutorialDragSystem> _tutorialDragSystem;  // kept for the later steps' hand
    General::Mixing::MixingFrame _frame;
    engine::SubscriptionSet _disposable;
    std::optional<General::Mixing::MixingHint> _hint;
    std::optional<General::Gestures::JugPour> _oil, _water;
    std::optional<General::Gestures::FlourSpoon> _spoon;
    std::optional<General::Gestures::Shaker> _salt, _shiver;
    std::optional<General::Gestures::Stirring> _stir;
    bool _saltMixedIn = false;  // the first stirring stroke fades the salt picture
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
