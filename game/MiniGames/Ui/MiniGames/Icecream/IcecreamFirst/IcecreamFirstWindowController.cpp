#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFirst/IcecreamFirstWindowController.h"

#include <cmath>

#include "MiniGames/Ui/MiniGames/Mixing/IdleMotion.h"
#include "MiniGames/Ui/MiniGames/Mixing/MixingSubscriptions.h"
#include "MiniGames/General/Gestures/StrokeMeter.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "MiniGames/Ui/Windows/FirstIcecreamWindow.h"
#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/reactive/UiStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using engine::Ease;
using engine::Node;
using engine::Tweens::Move;
using engine::Tweens::MoveAnchored;
using engine::OnSkeletonEvent;
using engine::OnTrigger;
using engine::PlayOnce;
using engine::TriggerPhase;
using Tools::Analytic::AnalyticConstants;
using General::Gestures::Stroke;
using General::Gestures::StrokeMeter;
using Tools::Sounds::GameSounds;

namespace {

// Shake progress per second of stroke frames; a stage needs kShakeDone.
constexpr float kShakeRate = 10.0f;
constexpr float kShakeDone = 2.0f;
constexpr float kReturnSeconds = 0.5f;
// The vanilla shaker tilts this far while it is held; the sugar stays upright.
constexpr float kVanillaTilt = 120.0f;
// Bowl entries of the ice cream's list.
constexpr int kBowlSugar = 0, kBowlSugarIdle = 1, kBowlVanilla = 2, kBowlVanillaIdle = 3, kBowlMilk = 4;
constexpr int kBowlButter = 7, kBowlStir = 8;

}  // namespace

const std::vector<std::string>& IcecreamFirstWindowController::HintTriggers() {
    static const std::vector<std::string> triggers = {"IsSugar", "IsVanilla", "IsMilk", "IsButter", "IsSpoon"};
    return triggers;
}

IcecreamFirstWindowController::IcecreamFirstWindowController(
    std::shared_ptr<IcecreamFirstWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _selectMiniGamesService(std::move(selectMiniGamesService)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void IcecreamFirstWindowController::Initialize() {
    _soundService->MusicPlay(GameSounds::GamePlayMusicThird, true, 0.6f);
    _selectMiniGamesService->ResetSelect(false);
    // The ice cream reports itself as the cake: the shared windows know no ice-cream picture.
    _selectMiniGamesService->SelectCake(true);
    Tessel::SignalExtensions::OpenWindow<Windows::FirstIcecreamWindow>(*_signalBus, Tessel::EWindowLayer::Local);
    Tessel::SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, Tessel::EWindowLayer::Local);
    View->SettingsScaleFactor();
    View->startPosSpoon = View->SpoonSkeleton()->GetNode().anchoredPosition;
    Subscribe();
}

void IcecreamFirstWindowController::Dispose() {
    _fullHalf.Dispose();
    _fullStartMilk.Dispose();
    _halfStartMilk.Dispose();
    _fullEndMilk.Dispose();
    _disposable.Clear();
}

void IcecreamFirstWindowController::SendAction(const std::string& name) {
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(kNameGame, name));
}

void IcecreamFirstWindowController::SubscribeShaker(engine::Image& image, engine::ParticleEmitter& particle,
                                                    float rotation, bool vanilla) {
    Node& node = image.GetNode();
    _disposable += engine::OnBeginDragAsObservable(node).Subscribe(
        [this, &image, &particle, rotation] { ParticleSugarOrVanilla(particle, image, rotation); });
    _disposable += engine::OnDragAsObservable(node).Subscribe([this, &image, &particle, vanilla](const Event& e) {
        if (vanilla) TouchVanilla(e, image, particle);
        else TouchSugar(e, image, particle);
    });
    _disposable += engine::OnEndDragAsObservable(node).Subscribe(
        [this, &image, &particle] { StopParticleSugar(particle, image); });
    // Only the bowl's two zones count, and they overlap: leaving one while still over the
    // other keeps the shaker over the bowl.
    auto zones = std::make_shared<Mixing::BowlZones>();
    _disposable += OnTrigger(node, TriggerPhase::Enter, [this, zones](const engine::Contact2D& c) {
        if (!Mixing::BowlZones::IsBowl(c.otherName)) return;
        zones->Enter();
        View->isAction = true;
    });
    _disposable += OnTrigger(node, TriggerPhase::Exit, [this, zones](const engine::Contact2D& c) {
        if (!Mixing::BowlZones::IsBowl(c.otherName) || zones->Exit()) return;
        View->isAction = false;
        _soundService->GameEffectPlay(GameSounds::Sugar, false, 0);
    });
}

void IcecreamFirstWindowController::Subscribe() {
    auto& v = *View;
    SubscribeShaker(*v.Sugar(), *v.SugarParticle(), 0, false);
    SubscribeShaker(*v.Vanilla(), *v.VanillaParticle(), kVanillaTilt, true);

    Skeleton& jug = *v.WaterAnim();
    Node& jugNode = jug.GetNode();
    _disposable += engine::OnBeginDragAsObservable(jugNode).Subscribe([this, &jug] {
        View->isMilkEnd = false;
        BeginDragForSkeleton(jug);
        View->valueBowlAnim = kBowlMilk;
    });
    _disposable += engine::OnDragAsObservable(jugNode).Subscribe([this, &jug](const Event& e) { RotationMilk(e, jug); });
    _disposable += engine::OnEndDragAsObservable(jugNode).Subscribe([this, &jug] {
        if (!View->isAnimation && !View->isMilkEnd) StopRotateMilk(jug);
    });
    _disposable += OnTrigger(jugNode, TriggerPhase::Enter, [this, &jug](const engine::Contact2D& c) {
        if (c.otherName != "Bowl") return;
        View->isAction = true;
        CheckColliderMilkEvent(jug, View->MaskButter(), View->WaterAnimations(), 2, *View->WaterPoint());
    });
    _disposable += engine::OnPointerDownAsObservable(jugNode).Subscribe([this] { View->isPointerMilk = false; });
    _disposable += engine::OnPointerUpAsObservable(jugNode).Subscribe([this] { View->isPointerMilk = true; });

    engine::Image& butter = *v.Butter();
    Node& butterNode = butter.GetNode();
    _disposable += engine::OnBeginDragAsObservable(butterNode).Subscribe([this, &butter] { BeginDrag(butter); });
    _disposable += engine::OnDragAsObservable(butterNode).Subscribe(
        [this, &butterNode](const Event& e) { OnDrag(e, butterNode); });
    _disposable += engine::OnEndDragAsObservable(butterNode).Subscribe([this, &butter] {
        if (!View->isButter) EndDrag(butter);
    });
    _disposable += OnTrigger(butterNode, TriggerPhase::Enter, [this](const engine::Contact2D& c) {
        if (c.otherName == "Bowl") ButterInBowl();
    });

    engine::Image& stirSpoon = *v.SpoonSkeleton();
    Node& stirNode = stirSpoon.GetNode();
    _disposable += engine::OnDragAsObservable(stirNode).Subscribe([this, &stirSpoon](const Event& e) {
        if (!View->isDragSpoon) OnDragCollider(e, stirSpoon);
    });
    _disposable += engine::OnEndDragAsObservable(stirNode).Subscribe([this, &stirSpoon] {
        if (!View->isDragSpoon) OnEndDragCollider(stirSpoon);
    });

    _disposable += engine::OnClickAsObservable(*v.BtnTutorial()).Subscribe([this] { HandlerClickTutorialBtn(); });
    _disposable +=
        engine::OnClickAsObservable(*v.BtnTutorialClose()).Subscribe([this] { HandlerClickTutorialCloseBtn(); });
}

// ---- stage end and hint ------------------------------------------------------------------

void IcecreamFirstWindowController::OffMaskNextStage(Skeleton* anim, const std::vector<Node*>& masks,
                                                     const AnimationList* animations, int value) {
    View->countTutorial += 1;
    Mixing::LiftMasks(masks);
    if (anim && animations) {
        anim->raycastTarget = false;
        Mixing::PlayNamed(*anim, *animations, value, true, "IcecreamFirstWindowController");
    }
}

void IcecreamFirstWindowController::HandlerClickTutorialBtn() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    View->WindowTutorial()->SetActive(true);
    SendAction("hint.click");
    const auto& triggers = HintTriggers();
    int stage = View->countTutorial;
    if (stage >= 0 && stage < int(triggers.size())) View->Animator()->SetTrigger(triggers[size_t(stage)]);
}

void IcecreamFirstWindowController::HandlerClickTutorialCloseBtn() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    View->WindowTutorial()->SetActive(false);
}

// ---- common gestures ---------------------------------------------------------------------

void IcecreamFirstWindowController::ParticleSugarOrVanilla(engine::ParticleEmitter& particle, engine::Image& image,
                                                           float rotation) {
    // Once the milk's turn has come, the shakers are done with.
    if (View->countTutorial > 1) return;
    particle.GetNode().SetActive(true);
    // Picked up first: bringing the shaker to the front would drop a tilt already under way.
    BeginDrag(image);
    engine::Tweens::Rotate(image.GetNode(), {0, 0, rotation}, 0.5f).SetEase(Ease::Linear);
}

void IcecreamFirstWindowController::BeginDrag(engine::Image& image) {
    image.raycastTarget = false;
    Mixing::StopIdleMotion(image.GetNode());
    image.GetNode().SetAsLastSibling();
    View->startPos = image.GetNode().WorldPosition();
}

void IcecreamFirstWindowController::BeginDragForSkeleton(Skeleton& anim) {
    anim.raycastTarget = false;
    anim.GetNode().SetAsLastSibling();
    View->startPos = anim.GetNode().WorldPosition();
}

void IcecreamFirstWindowController::OnDrag(const Event& e, Node& node) {
    node.anchoredPosition = node.anchoredPosition + e.delta / View->scaleFactor;
}

void IcecreamFirstWindowController::EndDrag(engine::Image& image) {
    engine::Image* raw = &image;
    Move(image.GetNode(), View->startPos, kReturnSeconds).SetEase(Ease::Linear).OnComplete([this, raw] {
        raw->raycastTarget = true;
        // A finished ingredient becomes inert once it is home.
        auto& v = *View;
        switch (v.countTutorial) {
            case 1: v.Sugar()->raycastTarget = false; break;
            case 2: v.Vanilla()->raycastTarget = false; break;
            case 3: v.WaterAnim()->raycastTarget = false; break;
            default: break;
        }
        if (raw->raycastTarget) Mixing::RestartIdleMotion(raw->GetNode());
    });
}

void IcecreamFirstWindowController::EndDragMilk(Skeleton& anim) {
    Skeleton* raw = &anim;
    Move(anim.GetNode(), View->startPos, kReturnSeconds).SetEase(Ease::Linear).OnComplete([this, raw] {
        if (!View->isMilkEnd) raw->raycastTarget = true;
    });
}

void IcecreamFirstWindowController::StopParticleSugar(engine::ParticleEmitter& particle, engine::Image& image) {
    particle.Stop();
    particle.GetNode().SetActive(false);
    EndDrag(image);
    engine::Tweens::Rotate(image.GetNode(), {0, 0, 0}, 0.3f).SetEase(Ease::Linear);
}

// ---- sugar and vanilla -------------------------------------------------------------------

void IcecreamFirstWindowController::TouchSugar(const Event& e, engine::Image& image, engine::ParticleEmitter& particle) {
    auto& v = *View;
    if (v.isSugar) return;
    Skeleton& bowl = *v.BowlAnim();
    if (!v.isAnimationSugar) {
        bowl.PlayAnimation(kBowlSugar, false);
        bowl.SetTimeScale(0);
    }
    v.isAnimationSugar = true;
    OnDrag(e, image.GetNode());
    if (!v.isAction) return;
    for (Stroke stroke : StrokeMeter().Measure(e)) {
        if (stroke == Stroke::Back) v.isSound = false;
        if (stroke != Stroke::Counts) continue;
        if (!v.isSound) {
            _soundService->GameEffectPlay(GameSounds::Sugar, false, 1);
            v.isSound = true;
        }
        v.countSugar += kShakeRate * engine::Time::deltaTime;
        bowl.SetTimeScale(1);
        particle.Play();
        if (v.countSugar >= kShakeDone) {
            if (v.isSugarEnd) break;
            FinishSugar();
        }
    }
}

void IcecreamFirstWindowController::FinishSugar() {
    auto& v = *View;
    v.isSugarEnd = true;
    SendAction("use.sugar");
    v.SugarParticle()->Stop();
    v.BowlAnim()->PlayAnimation(kBowlSugarIdle, true);
    v.SugarParticle()->GetNode().SetActive(false);
    EndDrag(*v.Sugar());
    OffMaskNextStage(nullptr, v.MaskVanilla(), nullptr, 0);
    v.Sugar()->raycastTarget = false;
    v.isSugar = true;
}

void IcecreamFirstWindowController::TouchVanilla(const Event& e, engine::Image& image,
                                                 engine::ParticleEmitter& particle) {
    auto& v = *View;
    if (v.isVanilla) return;
    Skeleton& bowl = *v.BowlAnim();
    if (!v.isAnimationVanilla) {
        bowl.PlayAnimation(kBowlVanilla, false);
        bowl.SetTimeScale(0);
    }
    v.isAnimationVanilla = true;
    OnDrag(e, image.GetNode());
    if (!v.isAction) return;
    for (Stroke stroke : StrokeMeter().Measure(e)) {
        if (stroke == Stroke::Back) v.isSound = false;
        if (stroke != Stroke::Counts) continue;
        if (!v.isSound) {
            _soundService->GameEffectPlay(GameSounds::Shiver, false, 1);
            v.isSound = true;
        }
        v.countVanilla += kShakeRate * engine::Time::deltaTime;
        bowl.SetTimeScale(1);
        particle.Play();
        if (v.countVanilla >= kShakeDone) {
            FinishVanilla();
            break;
        }
    }
}

void IcecreamFirstWindowController::FinishVanilla() {
    auto& v = *View;
    v.isVanilla = true;
    SendAction("use.vanilla");
    v.VanillaParticle()->Stop();
    v.BowlAnim()->PlayAnimation(kBowlVanillaIdle, true);
    v.VanillaParticle()->GetNode().SetActive(false);
    EndDrag(*v.Vanilla());
    OffMaskNextStage(nullptr, v.MasWater(), &v.WaterAnimations(), 0);
    v.Vanilla()->raycastTarget = false;
}

// ---- milk --------------------------------------------------------------------------------

void IcecreamFirstWindowController::CheckColliderMilkEvent(Skeleton& jug, const std::vector<Node*>& masks,
                                                           const AnimationList& animations, int value, Node& point) {
    auto& v = *View;
    if (!v.isAction) return;
    if (v.isEventHalf) {
        _soundService->GameEffectPlay(GameSounds::Water, false, 1);
        _halfStartMilk = OnSkeletonEvent(jug, [this](const std::string& n) { HandlerEventHalfStartMilk(n); });
        _fullEndMilk = OnSkeletonEvent(jug, [this](const std::string& n) { HandlerEventFullEndMilk(n); });
        jug.PlayAnimation(4, false);
        MoveAnchored(jug.GetNode(), point.anchoredPosition, 0.5f);
    } else {
        _soundService->GameEffectPlay(GameSounds::WaterLong, false, 1);
        v.animMilk = &jug;
        v.maskOff = masks;
        v.animations = animations;
        v.value = value;
        _fullHalf = OnSkeletonEvent(jug, [this](const std::string& n) { HandlerEventFullHalf(n); });
        _fullStartMilk = OnSkeletonEvent(jug, [this](const std::string& n) { HandlerEventFullStartMilk(n); });
        _fullEndMilk = OnSkeletonEvent(jug, [this](const std::string& n) { HandlerEventFullEndMilk(n); });
        MoveAnchored(jug.GetNode(), point.anchoredPosition, 0.5f);
        jug.PlayAnimation(3, false);
    }
    v.isAnimation = true;
}

void IcecreamFirstWindowController::RotationMilk(const Event& e, Skeleton& jug) {
    // A poured-out jug stays where it went back to, even under a finger that is still down.
    if (View->isAnimation || View->isMilkEnd) return;
    OnDrag(e, jug.GetNode());
}

void IcecreamFirstWindowController::StopRotateMilk(Skeleton& jug) {
    EndDragMilk(jug);
    engine::Tweens::Rotate(jug.GetNode(), {0, 0, 0}, 0.5f).SetEase(Ease::Linear);
}

void IcecreamFirstWindowController::HandlerEventFullHalf(const std::string& name) {
    auto& v = *View;
    Skeleton& bowl = *v.BowlAnim();
    bowl.SetTimeScale(1);
    v.isEventHalf = name == "half";
    if (!(v.isEventHalf && v.isPointerMilk)) return;
    _soundService->GameEffectPlay(GameSounds::Water, false, 0);
    Skeleton* jug = v.animMilk;
    bowl.SetTimeScale(0);
    PlayOnce(*jug, 6, [this, jug] {
        EndDragMilk(*jug);
        jug->PlayAnimation(1, true);
        View->isAnimation = false;
        _fullHalf.Dispose();
        _fullStartMilk.Dispose();
        _fullEndMilk.Dispose();
    });
}

void IcecreamFirstWindowController::HandlerEventFullStartMilk(const std::string& name) {
    if (name != "start" || View->isStartAnimBowl) return;
    View->BowlAnim()->PlayAnimation(View->valueBowlAnim, false);
    View->isStartAnimBowl = true;
}

void IcecreamFirstWindowController::HandlerEventHalfStartMilk(const std::string& name) {
    if (name == "start") View->BowlAnim()->SetTimeScale(1);
}

void IcecreamFirstWindowController::HandlerEventFullEndMilk(const std::string& name) {
    auto& v = *View;
    v.isMilkEnd = name == "end";
    if (!v.isMilkEnd) return;
    v.isAnimation = false;
    _soundService->GameEffectPlay(GameSounds::Water, false, 0);
    Skeleton* jug = v.animMilk;
    EndDragMilk(*jug);
    SendAction("use.milk");
    OffMaskNextStage(jug, v.maskOff, &v.animations, v.value);
    _fullHalf.Dispose();
    _fullStartMilk.Dispose();
    _halfStartMilk.Dispose();
    _fullEndMilk.Dispose();
    v.isStartAnimBowl = false;
    v.isEventHalf = false;
    jug->GetNode().SetAsFirstSibling();
}

// ---- butter and stirring -----------------------------------------------------------------

void IcecreamFirstWindowController::ButterInBowl() {
    auto& v = *View;
    // Landing twice would cut twice.
    if (v.isButter) return;
    v.isButter = true;
    Node& butterNode = v.Butter()->GetNode();
    MoveAnchored(butterNode, v.PointButter()->anchoredPosition, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([this, &butterNode] {
            View->ButterWrapper()->SetActive(true);
            butterNode.SetActive(false);
            _disposable += engine::OnDragAsObservable(View->HalfButter()->GetNode()).Subscribe([this](const Event& e) {
                HandlerCutButter(e);
            });
        });
}

void IcecreamFirstWindowController::HandlerCutButter(const Event& e) {
    auto& v = *View;
    for (Stroke stroke : StrokeMeter().Measure(e)) {
        if (stroke != Stroke::Counts) continue;
        if (v.butterEnd) break;
        v.butterEnd = true;
        _soundService->GameEffectPlay(GameSounds::Katana, false, 1);
        SendAction("cut.butter");
        Node& half = v.HalfButter()->GetNode();
        auto remaining = std::make_shared<int>(3);
        Node* wrapper = v.ButterWrapper();
        auto done = [remaining, wrapper] {
            if (--*remaining == 0) wrapper->SetActive(false);
        };
        engine::Tweens::Scale(half, engine::Vec3{0.712f, 0.86f, 0.4f}, 0.3f).SetEase(Ease::Linear).OnComplete(done);
        engine::Tweens::Rotate(half, {-36.707f, 4.579f, 6.311f}, 0.3f).SetEase(Ease::Linear).OnComplete(done);
        MoveAnchored(half, {-110, -5.7f}, 0.3f).SetEase(Ease::Linear).OnComplete(done);
        Skeleton* bowl = v.BowlAnim();
        PlayOnce(*bowl, kBowlButter, [this, bowl] { PlayOnce(*bowl, kBowlStir, [this] { FinishStep(); }); });
        _disposable += OnSkeletonEvent(*bowl, [this](const std::string& name) { HandlerEventStart(name); });
        v.countTutorial += 1;
    }
}

void IcecreamFirstWindowController::HandlerEventStart(const std::string& name) {
    auto& v = *View;
    Skeleton& bowl = *v.BowlAnim();
    Node& stirNode = v.SpoonSkeleton()->GetNode();
    if (name == "start") {
        // The bowl keeps its animation; it only waits for the spoon.
        _soundService->GameEffectPlay(GameSounds::MixSpoon, false, 1);
        _soundService->PauseGameEffect();
        bowl.SetTimeScale(0);
        stirNode.SetActive(true);
    } else if (name == "resetPos") {
        v.isDragSpoon = true;
        Skeleton* bowlPtr = &bowl;
        MoveAnchored(stirNode, v.startPosSpoon, 0.5f).SetEase(Ease::Linear).OnComplete([bowlPtr] {
            bowlPtr->SetTimeScale(1);
        });
    } else if (name == "finish") {
        _soundService->GameEffectPlay(GameSounds::None, false, 0);
        _soundService->StartGameEffect();
        v.SpoonSkeleton()->raycastTarget = false;
        stirNode.SetActive(false);
        bowl.SetTimeScale(1);
    }
}

void IcecreamFirstWindowController::OnDragCollider(const Event& e, engine::Image& spoon) {
    _soundService->StartGameEffect();
    View->BowlAnim()->SetTimeScale(1);
    Node& circle = *View->CircleBG();
    engine::Rect rect = circle.LocalRect();
    if (rect.w <= 0 || rect.h <= 0) return;
    // Measured from the circle's lower-left corner, whatever its pivot.
    engine::Vec2 p = engine::Canvas::Main().ScreenToLocal(circle, e.position) - engine::Vec2{rect.x, rect.y};
    engine::Vec2 u{p.x / rect.w, p.y / rect.h};
    engine::Vec2 dir{2 * u.x - 1, 2 * u.y - 1};
    float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (length > 1) dir = dir / length;
    View->inputVector = dir;
    spoon.GetNode().anchoredPosition = {dir.x * rect.w / 2, dir.y * rect.h / 2};
}

void IcecreamFirstWindowController::OnEndDragCollider(engine::Image&) {
    View->BowlAnim()->SetTimeScale(0);
    _soundService->PauseGameEffect();
}

void IcecreamFirstWindowController::FinishStep() {
    SendAction("spoon.mix");
    // Opened by name: the next step's window is bound by the scene once it exists; until then
    // the windows controller reports the request and this step stays on screen.
    Tessel::SignalExtensions::OpenWindow(*_signalBus,
                                         std::string(Windows::EWindowName(Windows::EWindow::IcecreamSecond)),
                                         Tessel::EWindowLayer::Local);
    Tessel::SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, Tessel::EWindowLayer::Local);
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
