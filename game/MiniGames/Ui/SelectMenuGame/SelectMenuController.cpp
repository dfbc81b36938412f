/*
 * Shows the dishes as a ring with three on the row: the current one in the centre and a smaller
 * neighbour on each side. Arrow buttons and swipes both end in MenuMove, which shifts the ring by
 * one and blocks input until its tweens finish. The game data's swipe flag is the shared lock:
 * true means swipes are ignored, whether because a move is running or because the menu was left. A
 * click on a dish stores its index, reports it and loads its scene, and Initialize later restores
 * that index to the centre.
 */
#include "MiniGames/Ui/SelectMenuGame/SelectMenuController.h"

#include <array>
#include <cmath>

#include "MiniGames/Ui/Windows/MenuWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"

namespace MiniGames::Ui::SelectMenuGame {

using engine::Ease;
using engine::Vec2;
using engine::Vec3;
using Tessel::EWindowLayer;
using Tessel::SignalExtensions;
using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

namespace {

// Index of the last dish started, read back by Initialize.
constexpr const char* kCurrentButton = "CurrentButton";
// Number that the next game start will report.
constexpr const char* kStartMiniGames = "StartMiniGames";

// The analytics names do not always follow the scene name, as with Cocktail and "game.beverage",
// so neither can be derived from the other.
struct DishInfo {
    const char* scene;
    const char* clickEvent;
    const char* analyticsName;
};

// A row's position is also the dish's index in buttonGame and the value kept in the store.
// Reordering the rows needs the same change in the view, and changes what an already stored index
// means.
constexpr std::array<DishInfo, SelectMenuView::kDishCount> kDishes{{
    {"Pizza", "game.pizza.click", "game.pizza"},
    {"Cake", "game.cake.click", "game.cake"},
    {"Burger", "game.burger.click", "game.burger"},
    {"Cocktail", "game.beverage.click", "game.beverage"},
    {"Icecream", "game.icecream.click", "game.icecream"},
    {"HotDog", "game.hotdog.click", "game.hotdog"},
}};

const Vec3 kCentreScale{1, 1, 1};
const Vec3 kSideScale{0.5f, 0.5f, 0};
const Vec3 kGoneScale{0, 0, 0};
// A waiting dish is kept out of sight by its position, not its size: its x and y scale stay at 1.
const Vec2 kParked{0, SelectMenuController::OUT_BORDER};
const Vec3 kParkedScale{1, 1, 0};

}  // namespace

SelectMenuController::SelectMenuController(std::shared_ptr<SelectMenuView> view,
                                           std::shared_ptr<engine::di::SignalBus> signalBus,
                                           std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                           std::shared_ptr<Service::IGameDataService> gameDataService,
                                           std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _analyticService(std::move(analyticService)),
      _gameDataService(std::move(gameDataService)), _soundService(std::move(soundService)) {}

void SelectMenuController::Initialize() {
    View->count = 1;
    _swipeID = -1;

    auto& dishes = View->buttonGame;
    _disposables += engine::OnClickAsObservable(*dishes[0]).Subscribe([this] { PizzaBtn(); });
    _disposables += engine::OnClickAsObservable(*dishes[1]).Subscribe([this] { CakeBtn(); });
    _disposables += engine::OnClickAsObservable(*dishes[2]).Subscribe([this] { BurgerBtn(); });
    for (int i = 3; i < SelectMenuView::kDishCount; ++i) {
        const DishInfo& d = kDishes[size_t(i)];
        // The row and the index are captured by value, because both are locals of this loop.
        _disposables += engine::OnClickAsObservable(*dishes[size_t(i)]).Subscribe([this, d, i] {
            HandlerGameBtnClick(d.scene, true, d.clickEvent, d.analyticsName, i);
        });
    }

    // Runs on every frame for as long as the subscription lives, even when the menu is hidden, so
    // SwipeHandler relies on the swipe flag to stay idle.
    _disposables += engine::Reactive::EveryFrame().Subscribe([this] { SwipeHandler(); });

    _disposables += engine::OnClickAsObservable(*View->homeButton).Subscribe([this] { HomeBtn(); });
    _disposables += engine::OnClickAsObservable(*View->nextButton).Subscribe([this] { MenuMove(true); });
    _disposables += engine::OnClickAsObservable(*View->prevButton).Subscribe([this] { MenuMove(false); });

    auto& store = engine::KeyValueStore::Main();
    if (store.HasKey(kCurrentButton)) {
        int stored = store.GetInt(kCurrentButton);
        // A value from an older or damaged store must not index past the six dishes.
        if (stored >= 0 && stored <= kLastIndex) _currentButton = stored;
    }

    // Dishes off the row wait where a step parks them, whatever the template says: a dish left
    // on a side slot by the template would sit under the real neighbour.
    for (int i = 0; i <= kLastIndex; ++i) Place(i, kParked, kParkedScale);
    // The three visible dishes are placed after the parking loop, which would otherwise move them
    // away, and after the stored index is restored, since both neighbours derive from it. With
    // dish 0 in the centre, dish 5 is on the left and dish 1 on the right.
    Place(_currentButton, {0, kRowY}, kCentreScale);
    Place(PrevPosCalculate(), {-BORDER, kRowY}, kSideScale);
    Place(NextPosCalculate(), {BORDER, kRowY}, kSideScale);
}

void SelectMenuController::Dispose() {
    *_alive = false;
    _disposables.Clear();
    // Kept outside the set because each accepted swipe assigns a new timer to it.
    _swipeLatch.Dispose();
}

// Releases the lock that HomeBtn sets on leaving.
void SelectMenuController::OnShow() { _gameDataService->SetSwipe(false); }

// The ring closes at both ends: before 0 comes the last index, and after the last comes 0.
int SelectMenuController::PrevPosCalculate() const { return _currentButton - 1 < 0 ? kLastIndex : _currentButton - 1; }

int SelectMenuController::NextPosCalculate() const { return _currentButton + 1 > kLastIndex ? 0 : _currentButton + 1; }

// Gives an index despite its name: the dish that a move in this direction brings to the centre.
// With dish 2 current, true gives 3 and false gives 1.
int SelectMenuController::IsNextButtonClick(bool isNext) const { return isNext ? NextPosCalculate() : PrevPosCalculate(); }

// The opposite neighbour, which the move pushes off the row. With dish 2 current, true gives 1 and
// false gives 3.
int SelectMenuController::IsPrevButtonClick(bool isNext) const { return isNext ? PrevPosCalculate() : NextPosCalculate(); }

// A toggle, so calls must come in pairs: MenuMove calls it once per arrow at the start and once at
// the end. An odd call would leave the arrows in the wrong state.
void SelectMenuController::SwitchInteraction(engine::Button& button) { button.interactable = !button.interactable; }

void SelectMenuController::SetDishButtonsEnabled(bool enabled) {
    for (auto* b : View->buttonGame) b->SetEnabled(enabled);
}

void SelectMenuController::Place(int index, Vec2 position, Vec3 scale) {
    auto& node = Dish(index);
    node.anchoredPosition = position;
    node.localScale = scale;
}

// Moves four dishes at once. Going next from dish 2, dish 1 shrinks away on the left, 2 takes the
// left slot, 3 the centre, and 4 comes in from the right. The leaving and the incoming dish differ
// only because the ring has more than three dishes.
void SelectMenuController::MenuMove(bool isNext) {
    const int leaving = IsPrevButtonClick(isNext);

    // Dish buttons, swipes and arrows are all locked before any tween starts, so a second move
    // cannot begin from half-moved positions. The completion of the leaving dish's tween unlocks
    // them.
    SetDishButtonsEnabled(false);
    _gameDataService->SetSwipe(true);
    SwitchInteraction(*View->prevButton);
    SwitchInteraction(*View->nextButton);

    std::weak_ptr<bool> alive = _alive;
    auto& leavingDish = Dish(leaving);
    engine::Tweens::Scale(leavingDish, kGoneScale, DUR).SetEase(Ease::InOutCubic);
    engine::Tweens::MoveAnchoredX(leavingDish, isNext ? -OUT_BORDER : OUT_BORDER, DUR)
        .SetEase(Ease::InOutCubic)
        .OnComplete([this, alive, leaving] {
            // The pointer has expired if the controller is gone, and holds false if it was
            // disposed of; in both cases nothing of it may be touched.
            if (alive.expired() || !*alive.lock()) return;
            // Parking waits for the end of the tween, which would otherwise go on changing the
            // dish's x.
            Place(leaving, kParked, kParkedScale);
            SwitchInteraction(*View->prevButton);
            SwitchInteraction(*View->nextButton);
            // After the home button the carousel is hidden and must stay deaf to swipes
            // until it is shown again.
            if (IsActive()) _gameDataService->SetSwipe(false);
            SetDishButtonsEnabled(true);
        });

    auto& centre = Dish(_currentButton);
    engine::Tweens::MoveAnchoredX(centre, isNext ? -BORDER : BORDER, DUR).SetEase(Ease::InOutCubic);
    engine::Tweens::Scale(centre, kSideScale, DUR).SetEase(Ease::InOutCubic);

    auto& entering = Dish(IsNextButtonClick(isNext));
    engine::Tweens::MoveAnchoredX(entering, 0, DUR).SetEase(Ease::InOutCubic);
    engine::Tweens::Scale(entering, kCentreScale, DUR).SetEase(Ease::InOutCubic);

    // Changed only after the centre and entering dishes were picked, as both are found from the
    // old index.
    _currentButton = IsNextButtonClick(isNext);

    // The same call now counts from the new centre and so reaches one dish further: going next
    // from 2, it gave 3 above and gives 4 here.
    const int outer = IsNextButtonClick(isNext);
    // Put just outside the row on the side it comes from, at zero scale, so that it grows into the
    // slot and does not fly in from its parking place.
    Place(outer, {isNext ? OUT_BORDER : -OUT_BORDER, kRowY}, kGoneScale);
    engine::Tweens::MoveAnchoredX(Dish(outer), isNext ? BORDER : -BORDER, DUR).SetEase(Ease::InOutCubic);
    engine::Tweens::Scale(Dish(outer), kSideScale, DUR).SetEase(Ease::InOutCubic);
}

// Follows one finger at a time. Its first real movement settles the matter: either it is a swipe
// or the finger is dropped until it touches down anew.
void SelectMenuController::SwipeHandler() {
    if (_gameDataService->IsSwipe().Value()) {
        // Touches seen while the carousel is busy or hidden never start a swipe later.
        _swipeID = -1;
        return;
    }
    for (const auto& touch : engine::Input::Touches()) {
        // A finger is taken up only at its first contact, and only while no other is followed, so
        // further fingers are ignored.
        if (touch.phase == engine::TouchPhase::Began && _swipeID == -1) {
            _swipeID = touch.fingerId;
            _startPos = touch.position;
            continue;
        }
        if (touch.fingerId != _swipeID) continue;
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            // A lifted finger that never moved must not leave its start behind for the next one.
            _swipeID = -1;
            continue;
        }
        if (touch.phase != engine::TouchPhase::Moved) continue;
        Vec2 d = touch.position - _startPos;
        // A move event without any distance decides nothing, and the finger stays followed.
        if (d.x == 0 && d.y == 0) continue;
        // Released before the tests below, so a movement that is too short or too steep also uses
        // up this touch.
        _swipeID = -1;
        // Mostly vertical movement is no swipe, and a tie counts as vertical: (30, 40) and (20,
        // 20) are both dropped, (30, 10) goes on.
        if (std::fabs(d.x) <= std::fabs(d.y)) continue;
        bool isNext;
        // The dishes follow the finger: a drag to the right brings in the previous dish, a drag to
        // the left the next one.
        if (d.x > kSwipeMinimum && _isActiveSwipeLeft && !_gameDataService->IsSwipe().Value())
            isNext = false;
        else if (d.x < -kSwipeMinimum && _isActiveSwipeRight && !_gameDataService->IsSwipe().Value())
            isNext = true;
        else
            continue;
        // Both directions are shut before the move starts, so another touch in the same frame
        // cannot cause a second step. The timer opens them again, independently of the lock that
        // MenuMove holds.
        _isActiveSwipeRight = false;
        _isActiveSwipeLeft = false;
        MenuMove(isNext);
        _swipeLatch = engine::Reactive::Timer(kSwipeLatchSeconds).Subscribe([this] {
            _isActiveSwipeRight = true;
            _isActiveSwipeLeft = true;
        });
    }
}

// The index picks the table row and is passed on as the dish to remember; the two must stay the
// same, here and in the two methods below.
void SelectMenuController::PizzaBtn() {
    const DishInfo& d = kDishes[0];
    HandlerGameBtnClick(d.scene, true, d.clickEvent, d.analyticsName, 0);
}

void SelectMenuController::CakeBtn() {
    const DishInfo& d = kDishes[1];
    HandlerGameBtnClick(d.scene, true, d.clickEvent, d.analyticsName, 1);
}

void SelectMenuController::BurgerBtn() {
    const DishInfo& d = kDishes[2];
    HandlerGameBtnClick(d.scene, true, d.clickEvent, d.analyticsName, 2);
}

void SelectMenuController::HandlerGameBtnClick(const std::string& nameScene, bool value, const std::string& nameGame,
                                               const std::string& nameStartGame, int valueCount) {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);

    // Saved before the scene is loaded, so the menu can come back with this dish in the centre.
    _currentButton = valueCount;
    auto& store = engine::KeyValueStore::Main();
    store.SetInt(kCurrentButton, valueCount);
    store.Save();

    _analyticService->SendEventSafe(AnalyticConstants::ClickGame(nameGame, "success"));
    _analyticService->SendEventSafe(AnalyticConstants::StartTypeMiniGame(nameStartGame));

    engine::SceneManager::LoadScene(nameScene);

    GetCountPlayGame();

    // For the pizza this gives "start.game.pizza" as the game's name and "game.pizza" as its
    // finish name.
    _gameDataService->SetNameGame("start." + nameStartGame);
    _gameDataService->SetFinishGame(nameStartGame);
}

// Reports the current number and stores the next. Without a stored value the count of 1 from
// Initialize is sent and 2 is stored; a stored 4 sends 4 and becomes 5.
void SelectMenuController::GetCountPlayGame() {
    auto& store = engine::KeyValueStore::Main();
    if (store.HasKey(kStartMiniGames)) View->count = store.GetInt(kStartMiniGames);
    _analyticService->SendEventSafe(AnalyticConstants::StartMiniGame(View->count));
    View->count = engine::IncrementSaturated(View->count);
    store.SetInt(kStartMiniGames, View->count);
    store.Save();
}

void SelectMenuController::HomeBtn() {
    // Locks swipes until OnShow. A move still running sees through IsActive that the menu is
    // hidden and leaves the lock in place.
    _gameDataService->SetSwipe(true);
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Local);
    SignalExtensions::OpenWindow<Windows::MenuWindow>(*_signalBus, EWindowLayer::Local);
}

}  // namespace MiniGames::Ui::SelectMenuGame
