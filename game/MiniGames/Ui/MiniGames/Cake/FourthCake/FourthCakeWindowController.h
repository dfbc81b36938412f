#pragma once
// Creaming: the child carries a piping bag onto a baked cupcake; the bag glides to its place
// above it, squeezes, the cupcake shows its form with that cream, and the bag goes back to be
// used again. Each cupcake takes cream once; a bag released anywhere else goes home, over
// another bag or any other trigger too. Two seconds after the fourth cream the decorating
// step opens.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/General/Hint/HintPanel.h"
#include "MiniGames/Systems/ICakePutSystem.h"
#include "MiniGames/Ui/MiniGames/Cake/FourthCake/FourthCakeWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace engine {
struct PointerEventData;
}

namespace MiniGames::Ui::MiniGames::Cake {

class FourthCakeWindowController : public Tessel::UiController<FourthCakeWindowView>,
                                   public engine::di::IInitializable,
                                   public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.cake";
    static constexpr float kNextStepSeconds = 2.0f;
    // The analytics colour of a bag skin: "cream_pink" → "pink"; empty for any other.
    static std::string CreamColour(const std::string& skin);

    FourthCakeWindowController(std::shared_ptr<FourthCakeWindowView> view,
                               std::shared_ptr<engine::di::SignalBus> signalBus,
                               std::shared_ptr<Systems::ICakePutSystem> cakePutSystem,
                               std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                               std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void BeginDragForSkeleton(engine::SkeletonGraphic& bag);
    void OnDrag(const engine::PointerEventData& data, engine::SkeletonGraphic& bag);
    void EndDrag(engine::SkeletonGraphic& bag);
    // Creams cupcake index k with the bag.
    void AnimationCream(engine::SkeletonGraphic& bag, int k);

protected:
    void OnShow() override;

private:
    void SubscribeBag(engine::SkeletonGraphic& bag);
    void Entered(const std::string& name);
    void Left(const std::string& name);
    void ClearOver();
    General::Gestures::Carry& CarryOf(engine::SkeletonGraphic& bag);

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Systems::ICakePutSystem> _cakePutSystem;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    std::vector<std::unique_ptr<General::Gestures::Carry>> _bags;
    std::unique_ptr<General::HintPanel> _hint;
    // The bag in the finger: only its contacts count, not those of a bag gliding back.
    engine::SkeletonGraphic* _held = nullptr;
    static constexpr int kCupcakes = Systems::ICakePutSystem::kCupcakes;
    int _overCupcake[kCupcakes] = {};
    int _overTriggers = 0;
    std::vector<std::string> _skin;
    bool _nextOpening = false;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
