/*
 * Holds the choices and progress of a cocktail game as observable values, each private to the
 * service. Readers subscribe through getters that return const references, and changes go through
 * the service's own methods. The simple setters store what they are given, while the two game
 * checks and the water skin are worked out in code outside the class body. A separate part of the
 * state records which fruits were already routed, which game is pending and how many games were
 * begun.
 */
#pragma once
#include <memory>
#include <optional>

#include "MiniGames/Service/ISelectMiniGamesCocktailService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"

namespace MiniGames::Service {

class SelectMiniGamesCocktailService : public ISelectMiniGamesCocktailService {
public:
    using Interfaces = engine::di::InterfaceList<ISelectMiniGamesCocktailService>;

    // Explicit, so a bare signal bus pointer is never turned into a service by an implicit
    // conversion.
    explicit SelectMiniGamesCocktailService(std::shared_ptr<engine::di::SignalBus> signalBus);

    // The getters hand out references to members, so neither a reference nor what is read through
    // it may be used after the service is gone.
    const engine::ObservableValue<bool>& IsFirstGameComplete() const override { return _isFirstGameComplete; }
    const engine::ObservableValue<bool>& IsSecondGameComplete() const override { return _isSecondGameComplete; }
    const engine::ObservableValue<bool>& IsClearFirstFruit() const override { return _isClearFirstFruit; }
    const engine::ObservableValue<bool>& IsClearSecondFruit() const override { return _isClearSecondFruit; }
    // A string in spite of its prefix: this and the four getters below give names, not yes or no
    // answers.
    const engine::ObservableValue<std::string>& IsFirstNameSkin() const override { return _isFirstNameSkin; }
    const engine::ObservableValue<std::string>& IsSecondNameSkin() const override { return _isSecondNameSkin; }
    const engine::ObservableValue<std::string>& IsWaterNameSkin() const override { return _isWaterNameSkin; }
    const engine::ObservableValue<std::string>& IsCapNameSkin() const override { return _isCapNameSkin; }
    const engine::ObservableValue<std::string>& IsColorName() const override { return _isColorName; }
    const engine::ObservableValue<int>& RedColor() const override { return _redColor; }
    const engine::ObservableValue<int>& VioletColor() const override { return _violetColor; }
    const engine::ObservableValue<int>& GreenColor() const override { return _greenColor; }
    const engine::ObservableValue<int>& YellowColor() const override { return _yellowColor; }
    const engine::ObservableValue<bool>& IsAddition() const override { return _isAddition; }
    const engine::ObservableValue<bool>& IsTubules() const override { return _isTubules; }
    const engine::ObservableValue<std::string>& TubulesName() const override { return _tubulesName; }
    const engine::ObservableValue<std::string>& AdditionName() const override { return _additionName; }
    const engine::ObservableValue<std::string>& PrepareFruit() const override { return _prepareFruit; }

    // The fruit service comes by reference and so must exist, whereas the view is a raw pointer,
    // which lets the signature accept null.
    void CheckFirstGame(ISelectFruitService& selectFruitService, FruitNinjaView* secondWindowFruitNinjaView) override;
    void CheckSecondGame(ISelectFruitService& selectFruitService, FruitNinjaView* secondWindowFruitNinjaView) override;
    // Stores the flag as given and tests nothing; passing false takes an earlier true back.
    void CheckClearFirstFruit(bool value) override { _isClearFirstFruit.Set(value); }
    void CheckClearSecondFruit(bool value) override { _isClearSecondFruit.Set(value); }
    void CompleteFirstGame(bool value) override { _isFirstGameComplete.Set(value); }
    void CompleteSecondGame(bool value) override { _isSecondGameComplete.Set(value); }
    void CheckSkinNameWater() override;
    // Taken by value and then moved, so a caller that passes a temporary pays for no copy of the
    // text.
    void SelectCapNameSkin(std::string value) override { _isCapNameSkin.Set(std::move(value)); }
    void SetAddition(bool value) override { _isAddition.Set(value); }
    void SetTubules(bool value) override { _isTubules.Set(value); }
    void SetTubulesName(std::string value) override { _tubulesName.Set(std::move(value)); }
    void SetAdditionName(std::string value) override { _additionName.Set(std::move(value)); }
    void SelectPrepareFruit(std::string value) override { _prepareFruit.Set(std::move(value)); }

    bool BeginMiniGame(ECocktailMiniGame game) override;
    int MiniGamesBegun(ECocktailMiniGame game) const override;

private:
    void Route(const ::MiniGames::Coctail::FruitRoute& route, bool first, FruitNinjaView* view);
    void AddIngredientFruit(FruitNinjaView* view, int index);
    void OpenMiniGame(ECocktailMiniGame game);
    // Returns a mutable reference, so the caller can change the tally for a colour in place.
    engine::ObservableValue<int>& Counter(::MiniGames::Coctail::EDrinkColor color);

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    engine::ObservableValue<bool> _isFirstGameComplete{false};
    engine::ObservableValue<bool> _isSecondGameComplete{false};
    engine::ObservableValue<bool> _isClearFirstFruit{false};
    engine::ObservableValue<bool> _isClearSecondFruit{false};
    // The names start as empty strings, so a reader that arrives before the first choice must cope
    // with empty text.
    engine::ObservableValue<std::string> _isFirstNameSkin;
    engine::ObservableValue<std::string> _isSecondNameSkin;
    engine::ObservableValue<std::string> _isWaterNameSkin;
    engine::ObservableValue<std::string> _isCapNameSkin;
    engine::ObservableValue<std::string> _isColorName;
    engine::ObservableValue<int> _redColor{0};
    engine::ObservableValue<int> _violetColor{0};
    engine::ObservableValue<int> _greenColor{0};
    engine::ObservableValue<int> _yellowColor{0};
    engine::ObservableValue<bool> _isAddition{false};
    engine::ObservableValue<bool> _isTubules{false};
    engine::ObservableValue<std::string> _tubulesName;
    engine::ObservableValue<std::string> _additionName;
    engine::ObservableValue<std::string> _prepareFruit;
    // Each fruit is routed once: a second check while its mini-game runs would open it again.
    bool _isFirstRouted = false;
    bool _isSecondRouted = false;
    // An empty optional stands for no game, which keeps that state apart from the enum value
    // numbered 0.
    std::optional<ECocktailMiniGame> _pendingGame;
    // Three counters, all starting at 0; an index outside 0 to 2 would run past the array.
    int _begun[3] = {0, 0, 0};
};

}  // namespace MiniGames::Service
