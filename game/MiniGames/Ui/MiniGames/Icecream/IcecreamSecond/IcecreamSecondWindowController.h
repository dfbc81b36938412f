#pragma once
// Fruit and chocolate. The bowl carried onto the container pours once per contact: it is
// taken from the finger, tips its mixture in and flies home, and its collider stays off
// until it may be poured again, so a second touch in the same pour counts for nothing and
// the animation lists are never read past their end. After the first pour the cherry, after
// the second the orange comes over the container and is squeezed with downward swipes; the
// bowl waits meanwhile. After the third pour the grater comes in; upward strokes fast enough
// move it across the container until it leaves and the stirring opens.
#include <memory>
#include <optional>
#include <string>

#include "MiniGames/General/FruitSwipe/FruitSwipe.h"
#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/General/Gestures/Grater.h"
#include "MiniGames/General/StepFlow/StepServices.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSecond/IcecreamSecondWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace engine {
struct PointerEventData;
}

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamSecondWindowController : public Tessel::UiController<IcecreamSecondWindowView>,
                                       public engine::di::IInitializable,
                                       public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.icecream";
    static constexpr int kPours = 3;
    // The grater moves this far per counted stroke and leaves after kGraterTravel.
    static constexpr float kGraterStep = 2;
    static constexpr float kGraterTravel = 380;
    static constexpr float kGraterExitY = 1600;
    static constexpr float kContainerAwayX = -2400;
    // The hint trigger for a hint stage: "IsBowl", "IsBerry", "IsOrange", "IsChocolate".
    static const char* HintTrigger(int countTutorial);

    IcecreamSecondWindowController(std::shared_ptr<IcecreamSecondWindowView> view,
                                   std::shared_ptr<engine::di::SignalBus> signalBus,
                                   std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                   std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void MoveIngredient();
    void HandlerClickTutorialBtn();
    void HandlerClickTutorialCloseBtn();


private:
    void Pour();
    void FruitSwiped();
    void FruitDone();
    void ChocolateDone();
    void SetBowlPourable(bool pourable);

    General::StepServices _step;
    std::optional<General::HintPanel> _hint;
    engine::SubscriptionSet _disposable;
    std::unique_ptr<General::Gestures::Carry> _bowl;
    engine::Vec2 _bowlHome;
    bool _bowlHeld = false;
    ::MiniGames::General::FruitSwipe _swipe;
    std::optional<General::Gestures::Grater> _grater;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
