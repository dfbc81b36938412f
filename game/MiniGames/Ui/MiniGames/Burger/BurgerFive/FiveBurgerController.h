#pragma once
// Frying the burger's main ingredient: choose one of six and confirm (the strip is locked from
// then on), carry it into the pan, shake salt over it, switch the stove on, tap the pan to turn
// it (the egg fries without turning), switch the stove off and carry it to the plate. The
// choice is kept in IBurgerIngredientSystem for the assembly.
#include <memory>
#include <string>

#include "MiniGames/General/Frying/FryingPan.h"
#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/General/Gestures/DropZone.h"
#include "MiniGames/General/Gestures/StrokeMeter.h"
#include "MiniGames/Systems/IBurgerIngredientSystem.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerFive/FiveBurgerView.h"
#include "MiniGames/General/Hint/HintPanel.h"
#include "MiniGames/General/StepFlow/NextStep.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace engine {
struct PointerEventData;
}

namespace MiniGames::Ui::MiniGames::Burger {

class FiveBurgerController : public Tessel::UiController<FiveBurgerView>,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.burger";
    static constexpr int kEgg = 4;
    // Salting is done after this much frame time of downward shakes over the pan, times ten.
    static constexpr float kSaltNeeded = 2;

    // The cooked picture for an ingredient's name; empty for a name outside the six.
    static std::string CookedSprite(const FiveBurgerView& view, const std::string& name);

    FiveBurgerController(std::shared_ptr<FiveBurgerView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                         std::shared_ptr<Systems::IBurgerIngredientSystem> burgerIngredientSystem,
                         std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                         std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void HandlerBtnClickIngredient(int index);
    void HandlerApproveIngredientClick();
    void HandlerTutorialBtnClick();
    void HandlerTutorialCloseBtnClick();
    void TouchSaltAnim(const engine::PointerEventData& data);

    General::FryingPan& Pan() { return *_pan; }

protected:
    void OnHide() override;

private:
    void Click();
    void WireSalt();
    void SaltDone();

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Systems::IBurgerIngredientSystem> _burgerIngredientSystem;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    std::unique_ptr<General::HintPanel> _hint;
    std::unique_ptr<General::FryingPan> _pan;
    std::unique_ptr<General::Gestures::Carry> _salt;
    std::unique_ptr<General::Gestures::DropZone> _saltOverPan;
    General::Gestures::StrokeMeter _shakes;
    bool _confirmed = false;
};

}  // namespace MiniGames::Ui::MiniGames::Burger
