#pragma once
// What the cocktail's steps are made of beside their own play: the services every step's
// controller is given, the hint elements every view has (and the hint panel built from them),
// and the route the preparation and the mini-games send a fruit along.
#include <vector>

#include "MiniGames/General/Hint/HintPanel.h"
#include "MiniGames/Service/ISelectFruitService.h"
#include "MiniGames/Service/ISelectMiniGamesCocktailService.h"
#include "engine/di/SignalBus.h"

namespace MiniGames::Coctail {
class IngredientFruitCount;
}
namespace MiniGames::General {
class FruitSwipe;
}

namespace MiniGames::Ui::MiniGames::Coctail {

class SecondWindowFruitNinjaView;

inline constexpr const char* kCocktailGame = "start.game.beverage";

struct CocktailStepServices {
    std::shared_ptr<engine::di::SignalBus> signalBus;
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> drink;
    std::shared_ptr<Tools::Analytic::IAnalyticService> analytics;
    std::shared_ptr<Tools::Sounds::ISoundService> sound;

    // "start.game.beverage" with the options: "mixer.turn.on", "choose.glass" "2" …
    void Send(const std::string& option) const;
    void Send(const std::string& option, const std::string& value) const;
    // What was done to a fruit in its mini-game, under the fruit's place ("prepare.fruit.1").
    void SendFruit(const std::string& fruit, const std::string& option) const;
};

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
General::HintPanel CocktailHintPanel(const CocktailHintElements& hint, const CocktailStepServices& step,
                                     bool report = true, std::function<std::string()> trigger = {});

// The preparation's and the dish game's road: the chosen fruits and the slicing view a fruit
// may be routed to.
class CocktailFruitRoute {
public:
    CocktailFruitRoute(std::shared_ptr<::MiniGames::Service::ISelectFruitService> selectFruitService,
                       std::shared_ptr<SecondWindowFruitNinjaView> secondWindowFruitNinjaView);

    // Sends each fruit that needs no more preparing on to its mini-game.
    void Route(::MiniGames::Service::ISelectMiniGamesCocktailService& drink) const;
    // Shows the fruit being prepared now, if it is among `fruits`, and lets `swipe` play it.
    ::MiniGames::Coctail::IngredientFruitCount* ShowFruit(
        const std::vector<::MiniGames::Coctail::IngredientFruitCount*>& fruits,
        const ::MiniGames::Service::ISelectMiniGamesCocktailService& drink, General::FruitSwipe& swipe,
        engine::SubscriptionSet& subscriptions) const;

private:
    std::shared_ptr<::MiniGames::Service::ISelectFruitService> _selectFruitService;
    std::shared_ptr<SecondWindowFruitNinjaView> _secondWindowFruitNinjaView;
};

// A mini-game has ended: the first or the second, as the drink stands. Returns whether the
// drink is ready for the blender.
bool CompleteMiniGame(::MiniGames::Service::ISelectMiniGamesCocktailService& drink);
// After it, the blender opens, or the preparation of the second fruit in place of the mini-game.
void LeaveMiniGame(engine::di::SignalBus& signalBus, ::MiniGames::Service::ISelectMiniGamesCocktailService& drink,
                   bool toBlender);

}  // namespace MiniGames::Ui::MiniGames::Coctail
