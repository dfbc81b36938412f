#pragma once
// What the cocktail's steps are made of beside their own play and the services every step is
// given (General::StepServices, for "start.game.beverage"): the fruit events of the mini-games,
// the hint elements every view has and the hint built from them, and the route the preparation
// and the mini-games send a fruit along.
#include <vector>

#include "MiniGames/General/StepFlow/StepServices.h"
#include "MiniGames/Service/ISelectFruitService.h"
#include "MiniGames/Service/ISelectMiniGamesCocktailService.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Coctail {
class IngredientFruitCount;
}
namespace MiniGames::General {
class FruitSwipe;
}

namespace MiniGames::Ui::MiniGames::Coctail {

class SecondWindowFruitNinjaView;

inline constexpr const char* kCocktailGame = "start.game.beverage";

// What was done to a fruit in its mini-game, under the fruit's place ("prepare.fruit.1").
void SendFruitStep(const General::StepServices& step,
                   const ::MiniGames::Service::ISelectMiniGamesCocktailService& drink, const std::string& fruit,
                   const std::string& option);

// btnTutorial, btnTutorialClose and windowTutorial of a cocktail view, and the panel's
// `animator` where its hint is keyframed.
struct CocktailHintElements {
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;

    static CocktailHintElements Of(const engine::Node& root, bool keyframed = false);
};

// A cocktail step's hint: the panel comes to the front and the hint button stays live. A quiet
// step sends no "hint.click"; a keyframed one names the trigger for the child's stage.
General::HintPanelConfig CocktailHintOf(const CocktailHintElements& hint, bool report = true,
                                        std::function<std::string()> trigger = {});

// The preparation's and the dish game's route: the chosen fruits, the drink they go into and
// the slicing view a fruit may be routed to.
class CocktailFruitRoute {
public:
    CocktailFruitRoute(
        std::shared_ptr<::MiniGames::Service::ISelectFruitService> selectFruitService,
        std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
        std::shared_ptr<SecondWindowFruitNinjaView> secondWindowFruitNinjaView);

    ::MiniGames::Service::ISelectMiniGamesCocktailService& Drink() const { return *_selectMiniGamesCocktailService; }
    // Sends each fruit that needs no more preparing on to its mini-game.
    void Route() const;
    // Shows the fruit being prepared now, if it is among `fruits`, and lets `swipe` play it.
    ::MiniGames::Coctail::IngredientFruitCount* ShowFruit(
        const std::vector<::MiniGames::Coctail::IngredientFruitCount*>& fruits, General::FruitSwipe& swipe,
        engine::SubscriptionSet& subscriptions) const;

private:
    std::shared_ptr<::MiniGames::Service::ISelectFruitService> _selectFruitService;
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> _selectMiniGamesCocktailService;
    std::shared_ptr<SecondWindowFruitNinjaView> _secondWindowFruitNinjaView;
};

// A mini-game has ended: the first or the second, as the drink stands. Returns whether the
// drink is ready for the blender.
bool CompleteMiniGame(::MiniGames::Service::ISelectMiniGamesCocktailService& drink);
// After it, the blender opens, or the preparation of the second fruit in place of the mini-game.
void LeaveMiniGame(const General::StepServices& step, ::MiniGames::Service::ISelectMiniGamesCocktailService& drink,
                   bool toBlender);

}  // namespace MiniGames::Ui::MiniGames::Coctail
