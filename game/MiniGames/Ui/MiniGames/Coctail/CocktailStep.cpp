/*
 * Gathers a view's hint elements into a panel config, reports fruit events, shows the fruit being
 * prepared and moves the drink on when a mini-game ends. The drink service holds the progress that
 * these functions share: CompleteMiniGame advances it, and LeaveMiniGame picks the next window.
 * CompleteMiniGame's result has the meaning of LeaveMiniGame's toBlender, so the ending is
 * recorded before the window is left.
 */
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "MiniGames/General/FruitSwipe/FruitSwipe.h"
#include "MiniGames/General/StepFlow/NextStep.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailFruitViews.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using ::MiniGames::Coctail::IngredientFruitCount;
using ::MiniGames::General::RequireElement;
using ::MiniGames::Service::ISelectMiniGamesCocktailService;
using Tools::Analytic::AnalyticConstants;

// The fruit's place is read from the drink at the moment of sending, so an event of the ended
// mini-game has to go out before LeaveMiniGame selects "prepare.fruit.2".
void SendFruitStep(const General::StepServices& step, const ISelectMiniGamesCocktailService& drink,
                   const std::string& fruit, const std::string& option) {
    step.analyticService->SendEventSafe(
        AnalyticConstants::ActionThreeOption(step.game, drink.PrepareFruit().Value(), fruit, option));
}

// The animator is looked up only for a keyframed hint; otherwise it stays null, and the view's
// template needs no element of that name.
CocktailHintElements CocktailHintElements::Of(const engine::Node& root, bool keyframed) {
    return {.btnTutorial = RequireElement<engine::Button>(root, "btnTutorial"),
            .btnTutorialClose = RequireElement<engine::Button>(root, "btnTutorialClose"),
            .windowTutorial = &RequireElement(root, "windowTutorial"),
            .animator = keyframed ? RequireElement<engine::Animator>(root, "animator") : nullptr};
}

// Copies the element pointers out of `hint`, so the struct itself may be short-lived while the
// elements must outlive the panel.
General::HintPanelConfig CocktailHintOf(const CocktailHintElements& hint, bool report,
                                        std::function<std::string()> trigger) {
    return {.open = hint.btnTutorial,
            .close = hint.btnTutorialClose,
            .panel = hint.windowTutorial,
            .lockWhileOpen = false,
            .report = report,
            .bringToFront = true,
            .animator = hint.animator,
            .trigger = std::move(trigger)};
}

CocktailFruitRoute::CocktailFruitRoute(
    std::shared_ptr<::MiniGames::Service::ISelectFruitService> selectFruitService,
    std::shared_ptr<ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<SecondWindowFruitNinjaView> secondWindowFruitNinjaView)
    : _selectFruitService(std::move(selectFruitService)),
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _secondWindowFruitNinjaView(std::move(secondWindowFruitNinjaView)) {}

// Both checks run on each call, whatever the first one did. The slicing view goes out as a raw
// pointer, with this route's shared_ptr keeping it alive meanwhile.
void CocktailFruitRoute::Route() const {
    _selectMiniGamesCocktailService->CheckFirstGame(*_selectFruitService, _secondWindowFruitNinjaView.get());
    _selectMiniGamesCocktailService->CheckSecondGame(*_selectFruitService, _secondWindowFruitNinjaView.get());
}

// Returns null, with no node switched on and `swipe` untouched, when the current fruit is not in
// the list. It hides no other fruit. The caller's `subscriptions` is what Choose receives, so the
// caller decides when they end.
IngredientFruitCount* CocktailFruitRoute::ShowFruit(const std::vector<IngredientFruitCount*>& fruits,
                                                    General::FruitSwipe& swipe,
                                                    engine::SubscriptionSet& subscriptions) const {
    IngredientFruitCount* fruit =
        CocktailFruitViews::Current(fruits, *_selectFruitService, *_selectMiniGamesCocktailService);
    if (!fruit) return nullptr;
    fruit->GetNode().SetActive(true);
    swipe.Choose(*fruit, subscriptions);
    return fruit;
}

// Call it exactly once for each ended game, because the first flag alone decides which game is
// meant. With both flags unset, one call completes the first game and returns false; the next
// completes the second and returns true. A repeated call for the first game would count as the
// second.
bool CompleteMiniGame(ISelectMiniGamesCocktailService& drink) {
    if (drink.IsFirstGameComplete().Value())
        drink.CompleteSecondGame(true);
    else
        drink.CompleteFirstGame(true);
    return drink.IsSecondGameComplete().Value();
}

void LeaveMiniGame(const General::StepServices& step, ISelectMiniGamesCocktailService& drink, bool toBlender) {
    if (toBlender) {
        step.OpenNext("MixerCocktail");
        return;
    }
    // The second fruit is selected before its window opens, so that the preparation finds the new
    // place already set.
    drink.SelectPrepareFruit("prepare.fruit.2");
    // Going back comes before the next opening, so it acts on the mini-game's window and not on
    // the preparation just opened.
    Tessel::SignalExtensions::BackWindow(*step.signalBus, Tessel::EWindowLayer::Local);
    step.OpenNext("SecondClearFruitCocktail");
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
