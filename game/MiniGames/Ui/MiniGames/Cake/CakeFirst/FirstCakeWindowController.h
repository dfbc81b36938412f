#pragma once
// The cake's mixing step, stage by stage: sugar and salt shaken over the bowl, milk poured,
// three eggs cracked, butter dropped in and cut, flour scooped and poured, and the dough stirred.
// Each stage unlocks the next by lifting its masks; the end of the stirring opens the next step.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/Service/ISelectMiniGamesService.h"
#include "MiniGames/Ui/MiniGames/Cake/CakeFirst/FirstCakeWindowView.h"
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

class FirstCakeWindowController : public Tessel::UiController<FirstCakeWindowView>,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.cake";
    // Hint triggers by stage; a stage without one shows the empty panel.
    static const std::vector<std::string>& HintTriggers();

    FirstCakeWindowController(std::shared_ptr<FirstCakeWindowView> view,
                                std::shared_ptr<engine::di::SignalBus> signalBus,
                                std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
                                std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

private:
    using Skeleton = engine::SkeletonGraphic;
    using Event = engine::PointerEventData;

    void Subscribe();
    void SendAction(const std::string& name);

    void OffMaskNextStage(Skeleton* anim, const std::vector<engine::Node*>& masks, const AnimationList& animations,
                          int value);
    void HandlerTutorialBtnClick();
    void HandlerTutorialCloseBtnClick();

    // Common gestures
    void ParticleSugar(engine::ParticleEmitter& particle, engine::Image& image);
    void BeginDrag(engine::Image& image);
    void BeginDragForSkeleton(Skeleton& anim);
    void OnDrag(const Event& e, engine::Node& node);
    void EndDrag(engine::Image& image);
    void EndDrag(Skeleton& anim);
    void EndDragMilk(Skeleton& anim);
    void SpoonFinalReturn(Skeleton& spoon);

    // Sugar and salt
    void TouchSugar(const Event& e, engine::Image& image, engine::ParticleEmitter& particle);
    void FinishSugar();
    void TouchSaltAnim(const Event& e, Skeleton& salt);
    void FinishSalt();
    void StopParticleSugar(engine::ParticleEmitter& particle, engine::Image& image);

    // Jug
    void CheckColliderMilkEvent(Skeleton& jug, const std::vector<engine::Node*>& masks,
                                const AnimationList& animations, int value, engine::Node& point);
    void RotationMilk(const Event& e, Skeleton& jug);
    void StopRotateMilk(Skeleton& jug);
    void HandlerEventFullHalf(const std::string& name);
    void HandlerEventFullStartMilk(const std::string& name);
    void HandlerEventHalfStartMilk(const std::string& name);
    void HandlerEventFullEndMilk(const std::string& name);

    // Eggs and butter
    void CheckColliderEggs(Skeleton& egg, engine::Node& point, int startAnim, int endAnim);
    void ButterInBowl();
    void HandlerCutButter(const Event& e);

    // Flour and stirring
    void CheckSpoonOnFlour(Skeleton& spoon);
    void SpoonEntersBowl(Skeleton& spoon);
    void SpoonLeavesBowl(Skeleton& spoon);
    void FillingFlour(const Event& e, Skeleton& spoon);
    void StopAnimationSpoon(Skeleton& spoon);
    void HandlerEventStart(const std::string& name);
    void OnDragCollider(const Event& e, engine::Image& spoon);
    void OnEndDragCollider(engine::Image& spoon);
    void FinishStep();

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Service::ISelectMiniGamesService> _selectMiniGamesService;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;

    // The jug's event handlers come and go with each pour.
    engine::Subscription _fullHalf, _fullStartMilk, _halfStartMilk, _fullEndMilk;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
