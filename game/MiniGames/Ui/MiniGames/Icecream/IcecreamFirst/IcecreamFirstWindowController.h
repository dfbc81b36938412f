#pragma once
// The ice cream's mixing step, stage by stage: sugar and vanilla shaken over the bowl, milk
// poured, butter dropped in and cut, and the cream stirred. Each stage unlocks the next by
// lifting its masks; the end of the stirring opens the next step.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/Service/ISelectMiniGamesService.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFirst/IcecreamFirstWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace engine {
struct PointerEventData;
}

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamFirstWindowController : public Tessel::UiController<IcecreamFirstWindowView>,
                                      public engine::di::IInitializable,
                                      public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.icecream";
    // Hint triggers by stage; a stage without one shows the empty panel.
    static const std::vector<std::string>& HintTriggers();

    IcecreamFirstWindowController(std::shared_ptr<IcecreamFirstWindowView> view,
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
    void SubscribeShaker(engine::Image& image, engine::ParticleEmitter& particle, float rotation, bool vanilla);
    void SendAction(const std::string& name);

    void OffMaskNextStage(Skeleton* anim, const std::vector<engine::Node*>& masks, const AnimationList* animations,
                          int value);
    void HandlerClickTutorialBtn();
    void HandlerClickTutorialCloseBtn();

    // Common gestures
    void ParticleSugarOrVanilla(engine::ParticleEmitter& particle, engine::Image& image, float rotation);
    void BeginDrag(engine::Image& image);
    void BeginDragForSkeleton(Skeleton& anim);
    void OnDrag(const Event& e, engine::Node& node);
    void EndDrag(engine::Image& image);
    void EndDragMilk(Skeleton& anim);
    void StopParticleSugar(engine::ParticleEmitter& particle, engine::Image& image);

    // Sugar and vanilla
    void TouchSugar(const Event& e, engine::Image& image, engine::ParticleEmitter& particle);
    void FinishSugar();
    void TouchVanilla(const Event& e, engine::Image& image, engine::ParticleEmitter& particle);
    void FinishVanilla();

    // Milk
    void CheckColliderMilkEvent(Skeleton& jug, const std::vector<engine::Node*>& masks,
                                const AnimationList& animations, int value, engine::Node& point);
    void RotationMilk(const Event& e, Skeleton& jug);
    void StopRotateMilk(Skeleton& jug);
    void HandlerEventFullHalf(const std::string& name);
    void HandlerEventFullStartMilk(const std::string& name);
    void HandlerEventHalfStartMilk(const std::string& name);
    void HandlerEventFullEndMilk(const std::string& name);

    // Butter and stirring
    void ButterInBowl();
    void HandlerCutButter(const Event& e);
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

}  // namespace MiniGames::Ui::MiniGames::Icecream
