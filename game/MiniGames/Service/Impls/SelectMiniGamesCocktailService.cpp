/*
 * Routes each fruit once and records what it adds to the drink. The check methods test that the
 * fruit's turn has come and pass its route to Route, which counts the colour, sets the skin and
 * has the mini-game opened through window signals. OpenMiniGame leaves the game in _pendingGame,
 * and BeginMiniGame takes it when the window is shown, so one routing starts one round.
 * CheckSecondGame then settles the colour from the counters both fruits have raised.
 */
#include "MiniGames/Service/Impls/SelectMiniGamesCocktailService.h"

#include "MiniGames/Coctail/FruitNinja/IngredientSpawner.h"
#include "MiniGames/Ui/MiniGames/Coctail/SecondFruitNinja/SecondWindowFruitNinjaView.h"
#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "engine/core/Log.h"

namespace MiniGames::Service {

using ::MiniGames::Coctail::DrinkColorName;
using ::MiniGames::Coctail::ECocktailMiniGame;
using ::MiniGames::Coctail::EDrinkColor;
using ::MiniGames::Coctail::FruitRoute;
using ::MiniGames::Coctail::RouteOf;
using Tessel::EWindowLayer;
using Tessel::SignalExtensions;

namespace {
constexpr const char* kReporter = "SelectMiniGamesCocktailService";
constexpr const char* kPrepareFirst = "prepare.fruit.1";
constexpr const char* kPrepareSecond = "prepare.fruit.2";

const char* WindowOf(ECocktailMiniGame game) {
    switch (game) {
        case ECocktailMiniGame::Slicing: return "SecondFruitNinja";
        case ECocktailMiniGame::Dish: return "SecondDivideFruit";
        case ECocktailMiniGame::MelonBalls: return "SecondWatermelon";
    }
    return "";
}
}  // namespace

SelectMiniGamesCocktailService::SelectMiniGamesCocktailService(std::shared_ptr<engine::di::SignalBus> signalBus)
    : _signalBus(std::move(signalBus)) {}

engine::ObservableValue<int>& SelectMiniGamesCocktailService::Counter(EDrinkColor color) {
    switch (color) {
        case EDrinkColor::Violet: return _violetColor;
        case EDrinkColor::Red: return _redColor;
        case EDrinkColor::Yellow: return _yellowColor;
        case EDrinkColor::Green: break;
    }
    return _greenColor;
}

void SelectMiniGamesCocktailService::CheckFirstGame(ISelectFruitService& selectFruitService, FruitNinjaView* view) {
    if (_isFirstGameComplete.Value() || !_isClearFirstFruit.Value() || _isFirstRouted) return;
    if (auto route = RouteOf(selectFruitService.FruitFirst().Value())) {
        // Set before Route sends its signals, so a call that arrives during them returns at the
        // guard above.
        _isFirstRouted = true;
        Route(*route, true, view);
    }
    SelectPrepareFruit(kPrepareFirst);
}

// The second fruit waits for the first mini-game to end and for its own clearing; until then the
// call returns without touching the counters or the windows.
void SelectMiniGamesCocktailService::CheckSecondGame(ISelectFruitService& selectFruitService, FruitNinjaView* view) {
    if (!_isFirstGameComplete.Value() || !_isClearSecondFruit.Value() || _isSecondRouted) return;
    auto route = RouteOf(selectFruitService.FruitSecond().Value());
    if (route) {
        // A pear (no preparing) goes on like any other second fruit: one back signal, so the
        // first mini-game under the preparation window is not shown again.
        _isSecondRouted = true;
        Route(*route, false, view);
    }
    CheckSkinNameWater();
    SelectPrepareFruit(kPrepareSecond);
}

// A second fruit whose skin is "pear" sets "2/pear" and raises its colour counter by one. Slicing
// returns early because AddIngredientFruit opens the window itself.
void SelectMiniGamesCocktailService::Route(const FruitRoute& route, bool first, FruitNinjaView* view) {
    engine::ObservableValue<int>& counter = Counter(route.color);
    counter.Set(counter.Value() + 1);
    (first ? _isFirstNameSkin : _isSecondNameSkin).Set(std::string(first ? "1/" : "2/") + std::string(route.skin));
    if (route.miniGame == ECocktailMiniGame::Slicing) {
        AddIngredientFruit(view, route.slicingIndex);
        return;
    }
    if (first && route.miniGame == ECocktailMiniGame::MelonBalls) engine::Log::Info(kReporter, "ARBUZ");
    OpenMiniGame(route.miniGame);
}

void SelectMiniGamesCocktailService::OpenMiniGame(ECocktailMiniGame game) {
    // Set before the signals: the window starts its round when it is shown.
    _pendingGame = game;
    SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Local);
    SignalExtensions::OpenWindow(*_signalBus, std::string(WindowOf(game)), EWindowLayer::Local);
    SignalExtensions::OpenWindow<::MiniGames::Ui::Windows::GeneralSceneWindow>(*_signalBus, EWindowLayer::Local);
}

void SelectMiniGamesCocktailService::AddIngredientFruit(FruitNinjaView* view, int index) {
    // The window is requested before the view and the index are checked, so a missing view or
    // template does not stop the route. With three templates, 0 to 2 are valid and 3 is logged as
    // an error.
    OpenMiniGame(ECocktailMiniGame::Slicing);
    if (!view) return;
    const auto& templates = view->FruitTemplates();
    if (index < 0 || index >= int(templates.size())) {
        engine::Log::Error(kReporter, "the slicing window has no fruit " + std::to_string(index));
        return;
    }
    view->AddIngredient(templates[size_t(index)]);
    view->Spawner()->AddIngredient(templates[size_t(index)]);
}

void SelectMiniGamesCocktailService::CheckSkinNameWater() {
    // The first colour with a count wins. One red and one green fruit leave violet at 0 and red at
    // 1, giving "3/red" and "red"; with all counters at 0 both names stay unchanged.
    for (EDrinkColor color : {EDrinkColor::Violet, EDrinkColor::Red, EDrinkColor::Yellow, EDrinkColor::Green}) {
        if (Counter(color).Value() <= 0) continue;
        std::string name(DrinkColorName(color));
        _isWaterNameSkin.Set("3/" + name);
        _isColorName.Set(name);
        return;
    }
}

bool SelectMiniGamesCocktailService::BeginMiniGame(ECocktailMiniGame game) {
    // An empty _pendingGame equals no game, so a second call after one routing gets false. A
    // mismatch leaves the pending game in place for its own window.
    if (_pendingGame != game) {
        engine::Log::Warning(kReporter, std::string(WindowOf(game)) + " was shown with no fruit routed to it");
        return false;
    }
    _pendingGame.reset();
    // The enum's value is the index, so a new mini-game needs a place in _begun as well as a
    // window name.
    ++_begun[int(game)];
    return true;
}

int SelectMiniGamesCocktailService::MiniGamesBegun(ECocktailMiniGame game) const { return _begun[int(game)]; }

}  // namespace MiniGames::Service
