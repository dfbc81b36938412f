#pragma once
// The game carousel. Three dishes are on screen: the centre one at full size and its two
// neighbours at half size; a step (an arrow or a horizontal swipe) slides them all for 1 s.
// Pressing a dish starts its game.
#include <memory>
#include <string>

#include "MiniGames/Service/IGameDataService.h"
#include "MiniGames/Ui/SelectMenuGame/SelectMenuView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/core/Math.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::SelectMenuGame {

class SelectMenuController : public Tessel::UiController<SelectMenuView>,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
public:
    static constexpr float BORDER = 1100;
    static constexpr float OUT_BORDER = 2200;
    static constexpr float DUR = 1.0f;
    static constexpr float kRowY = 120;
    static constexpr float kSwipeMinimum = 10;  // screen pixels of horizontal movement
    static constexpr float kSwipeLatchSeconds = 1.2f;
    static constexpr int kLastIndex = SelectMenuView::kDishCount - 1;

    SelectMenuController(std::shared_ptr<SelectMenuView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                         std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                         std::shared_ptr<Service::IGameDataService> gameDataService,
                         std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void PizzaBtn();
    void CakeBtn();
    void BurgerBtn();
    // One dish press: `nameGame` is the click event name, `nameStartGame` the game's analytics
    // name and `valueCount` the dish index. `value` is always true from the buttons.
    void HandlerGameBtnClick(const std::string& nameScene, bool value, const std::string& nameGame,
                             const std::string& nameStartGame, int valueCount);
    void HomeBtn();
    // isNext: the content moves left and the right neighbour comes to the centre.
    void MenuMove(bool isNext);
    // Runs every frame: turns the first movement of a tracked touch into at most one step.
    void SwipeHandler();

    // Neighbours of the centre dish, wrapping around the six.
    int PrevPosCalculate() const;
    int NextPosCalculate() const;
    // The dish that enters the centre / that leaves the screen in a step.
    int IsNextButtonClick(bool isNext) const;
    int IsPrevButtonClick(bool isNext) const;
    void SwitchInteraction(engine::Button& button);
    void GetCountPlayGame();

    int CurrentButton() const { return _currentButton; }

protected:
    void OnShow() override;

private:
    engine::Node& Dish(int index) const { return View->buttonGame[size_t(index)]->GetNode(); }
    void SetDishButtonsEnabled(bool enabled);
    void Place(int index, engine::Vec2 position, engine::Vec3 scale);

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Service::IGameDataService> _gameDataService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;

    int _currentButton = 0;
    int _swipeID = -1;
    engine::Vec2 _startPos{0, 0};
    bool _isActiveSwipeRight = true;
    bool _isActiveSwipeLeft = true;

    engine::SubscriptionSet _disposables;
    engine::Subscription _swipeLatch;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace MiniGames::Ui::SelectMenuGame
