#pragma once
// Sauce and cheese: the first bottle dragged onto the dough pours and the sauce spreads; the
// grater then slides in, and fast upward strokes move it across the pizza while three cheese
// layers fade in; when it has travelled far enough it leaves and the toppings step opens.
#include <memory>
#include <optional>
#include <string>

#include "MiniGames/General/Gestures/Grater.h"
#include "MiniGames/General/StepFlow/StepServices.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaThird/PizzaThirdWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace engine {
struct PointerEventData;
}

namespace MiniGames::Ui::MiniGames::Pizza {

class PizzaThirdWindowController : public Tessel::UiController<PizzaThirdWindowView>,
                                   public engine::di::IInitializable,
                                   public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.pizza";
    // The analytics option of a sauce skin: "sauce_red" → "red"; empty for a skin that is no sauce.
    static std::string SauceOption(const std::string& skin);
    // The hint's trigger at a hint stage: "IsSouce" the sauce, "IsCheese" the grater.
    static const char* HintTrigger(int countTutorial);

    PizzaThirdWindowController(std::shared_ptr<PizzaThirdWindowView> view,
                               std::shared_ptr<engine::di::SignalBus> signalBus,
                               std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                               std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void BeginDragForSkeleton(engine::SkeletonGraphic& bottle);
    void OnDrag(const engine::PointerEventData& e, engine::SkeletonGraphic& bottle);
    void EndDrag(engine::SkeletonGraphic& bottle);
    void HandlerFlourSouce(const std::string& eventName);
    void HandlerTutorialBtnClick();
    void HandlerTutorialCloseBtnClick();

private:
    void SubscribeBottle(engine::SkeletonGraphic& bottle);
    void Pour(engine::SkeletonGraphic& bottle);
    void SauceSpread(engine::SkeletonGraphic& bottle);
    void CheeseGrated(float x);
    void CheeseDone();

    General::StepServices _step;
    std::optional<General::HintPanel> _hint;
    std::optional<General::Gestures::Grater> _grater;
    engine::SubscriptionSet _disposable;
    // The bottle under the finger: only a held bottle can be poured, not one flying back
    // across the dough.
    engine::SkeletonGraphic* _held = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
