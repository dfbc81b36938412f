#pragma once
// The pizza's mixing step, stage by stage: oil and water poured from two jugs, flour carried
// into the bowl in three scoops, salt and yeast shaken in, and the dough stirred. Each stage
// unlocks the next by lifting its masks; the end of the stirring opens the rolling step.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/Systems/ITutorialDragSystem.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFirst/PizzaFirstWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace engine {
struct PointerEventData;
}

namespace MiniGames::Ui::MiniGames::Pizza {

class PizzaFirstWindowController : public Tessel::UiController<PizzaFirstWindowView>,
                                   public engine::di::IInitializable,
                                   public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.pizza";
    static constexpr int kScoops = 3;
    // Hint triggers by stage, each fired after "IsIdle"; a stage without one shows the empty panel.
    static const std::vector<std::string>& HintTriggers();

    PizzaFirstWindowController(std::shared_ptr<PizzaFirstWindowView> view,
                               std::shared_ptr<engine::di::SignalBus> signalBus,
                               std::shared_ptr<Systems::ITutorialDragSystem> tutorialDragSystem,
                               std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                               std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

private:
    using Skeleton = engine::SkeletonGraphic;
    using Event = engine::PointerEventData;

    void Subscribe();
    void SubscribeJug(Skeleton& jug, int valueBowlAnim, engine::Node& point, const std::vector<engine::Node*>& masks,
                      const std::string& liquid);
    void SendAction(const std::string& name);

    void OffMaskNextStage(Skeleton& anim, const std::vector<engine::Node*>& masks, const AnimationList& animations,
                          int value);
    void HandlerTutorialBtnClick();
    void HandlerTutorialCloseBtnClick();
    void SetHintUsable(bool usable);

    // Common gestures
    void BeginDrag(engine::Image& image);
    void BeginDragForSkeleton(Skeleton& anim);
    void OnDrag(const Event& e, engine::Node& node);
    void EndDrag(engine::Image& image);
    void EndDrag(Skeleton& anim);
    void EndDragOilOrWater(Skeleton& anim);

    // Jugs
    void CheckColliderWaterOrOilEvent(Skeleton& jug, const std::vector<engine::Node*>& masks,
                                      const AnimationList& animations, int value, engine::Node& point,
                                      const std::string& liquid);
    void RotationWaterOrOil(const Event& e, Skeleton& jug);
    void StopRotateWaterOrOil(Skeleton& jug);
    void HandlerEventFullHalf(const std::string& name);
    void HandlerEventFullStartWaterOrOil(const std::string& name);
    void HandlerEventHalfStartWaterOrOil(const std::string& name);
    void HandlerEventFullEndWaterOrOil(const std::string& name);

    // Flour
    void CheckSpoonOnFlour(Skeleton& spoon);
    void SpoonEntersBowl(Skeleton& spoon);
    void SpoonLeavesBowl(Skeleton& spoon);
    void FollowSpoon(const Event& e, Skeleton& spoon);

    // Salt and yeast
    void TouchSalt(const Event& e, Skeleton& salt);
    void FinishSalt();
    void ParticleSaltAndShiver(engine::ParticleEmitter& particle, engine::Image& image, float rotation);
    void TouchSaltOrShiver(const Event& e, engine::Image& image, engine::ParticleEmitter& particle);
    void FinishShiver();
    void ShowInBowl(engine::Image& layer, float alpha, float scale);
    void FadeOutOfBowl(engine::Image& layer);
    void StopParticleSaltOrShiver(engine::ParticleEmitter& particle, engine::Image& image);

    // Stirring
    void HandlerEventStart(const std::string& name);
    void OnDragCollider(const Event& e, engine::Image& spoon);
    void OnEndDragCollider(engine::Image& spoon);
    void FinishStep();

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Systems::ITutorialDragSystem> _tutorialDragSystem;  // kept for the later steps' hand
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    bool _saltMixedIn = false;  // the first stirring stroke fades the salt picture

    // The jug's event handlers come and go with each pour.
    engine::Subscription _fullHalf, _fullStart, _halfStart, _fullEnd;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
