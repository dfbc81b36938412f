#pragma once
// The drink being made and the route through the cocktail's windows: which fruit goes to which
// mini-game (CheckFirstGame, CheckSecondGame), which mini-games have ended, the drink's colour
// and the skins of the blender, the cup and its decorations. One instance per cocktail scene,
// so every visit starts a fresh drink; counters and flags only ever grow during a scene.
//
// Routing fires window signals. Call the checks from a click, a drag or an animation callback,
// or one frame after a window was shown, never from inside a window's OnShow: the layer is
// still in the middle of that change.
#include <string>

#include "MiniGames/Coctail/IngredientFruit/FruitRoute.h"
#include "MiniGames/Service/ISelectFruitService.h"
#include "engine/reactive/ObservableValue.h"

namespace MiniGames::Ui::MiniGames::Coctail {
class SecondWindowFruitNinjaView;
}

namespace MiniGames::Service {

class ISelectMiniGamesCocktailService {
public:
    using FruitNinjaView = ::MiniGames::Ui::MiniGames::Coctail::SecondWindowFruitNinjaView;
    using ECocktailMiniGame = ::MiniGames::Coctail::ECocktailMiniGame;

    virtual ~ISelectMiniGamesCocktailService() = default;

    virtual const engine::ObservableValue<bool>& IsFirstGameComplete() const = 0;
    virtual const engine::ObservableValue<bool>& IsSecondGameComplete() const = 0;
    virtual const engine::ObservableValue<bool>& IsClearFirstFruit() const = 0;
    virtual const engine::ObservableValue<bool>& IsClearSecondFruit() const = 0;
    // "1/banana", "2/pear", "3/yellow", "cups/2/" …; empty until set.
    virtual const engine::ObservableValue<std::string>& IsFirstNameSkin() const = 0;
    virtual const engine::ObservableValue<std::string>& IsSecondNameSkin() const = 0;
    virtual const engine::ObservableValue<std::string>& IsWaterNameSkin() const = 0;
    virtual const engine::ObservableValue<std::string>& IsCapNameSkin() const = 0;
    // "violet", "red", "yellow" or "green"; empty until both fruits are routed.
    virtual const engine::ObservableValue<std::string>& IsColorName() const = 0;
    virtual const engine::ObservableValue<int>& RedColor() const = 0;
    virtual const engine::ObservableValue<int>& VioletColor() const = 0;
    virtual const engine::ObservableValue<int>& GreenColor() const = 0;
    virtual const engine::ObservableValue<int>& YellowColor() const = 0;
    virtual const engine::ObservableValue<bool>& IsAddition() const = 0;
    virtual const engine::ObservableValue<bool>& IsTubules() const = 0;
    virtual const engine::ObservableValue<std::string>& TubulesName() const = 0;
    virtual const engine::ObservableValue<std::string>& AdditionName() const = 0;
    // "prepare.fruit.1" or "prepare.fruit.2": the analytics option of the mini-games.
    virtual const engine::ObservableValue<std::string>& PrepareFruit() const = 0;

    // Send the first (second) fruit to its mini-game once it needs no more preparing; the
    // slicing view, when given, receives the fruit to throw. A fruit already routed, or a name
    // that is no fruit, changes nothing.
    virtual void CheckFirstGame(ISelectFruitService& selectFruitService, FruitNinjaView* secondWindowFruitNinjaView) = 0;
    virtual void CheckSecondGame(ISelectFruitService& selectFruitService,
                                 FruitNinjaView* secondWindowFruitNinjaView) = 0;
    virtual void CheckClearFirstFruit(bool value) = 0;
    virtual void CheckClearSecondFruit(bool value) = 0;
    virtual void CompleteFirstGame(bool value) = 0;
    virtual void CompleteSecondGame(bool value) = 0;
    // The drink's colour from the colour counters: violet, then red, yellow, green.
    virtual void CheckSkinNameWater() = 0;
    virtual void SelectCapNameSkin(std::string value) = 0;
    virtual void SetAddition(bool value) = 0;
    virtual void SetTubules(bool value) = 0;
    virtual void SetTubulesName(std::string value) = 0;
    virtual void SetAdditionName(std::string value) = 0;
    virtual void SelectPrepareFruit(std::string value) = 0;

    // A mini-game window starts a round only for a fruit routed to it: true once per routing.
    // A window shown again because the one above it closed gets false and stays as it is.
    virtual bool BeginMiniGame(ECocktailMiniGame game) = 0;
    // Rounds begun so far, per mini-game.
    virtual int MiniGamesBegun(ECocktailMiniGame game) const = 0;
};

}  // namespace MiniGames::Service
