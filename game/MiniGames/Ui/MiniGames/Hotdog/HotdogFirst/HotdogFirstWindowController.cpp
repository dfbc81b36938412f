#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFirst/HotdogFirstWindowController.h"

#include <cmath>

#include "MiniGames/Ui/MiniGames/Mixing/IdleMotion.h"
#include "MiniGames/General/Gestures/StrokeMeter.h"
#include "MiniGames/Ui/MiniGames/Mixing/MixingSubscriptions.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "MiniGames/Ui/Windows/HotdogFirstWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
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

namespace MiniGames::Ui::MiniGames::Hotdog {

using engine::Ease;
using engine::OnSkeletonEvent;
using engine::OnTrigger;
using engine::PlayOnce;
using engine::PlayThenLoop;
using engine::TriggerPhase;
using engine::Node;
using engine::Tweens::Move;
using engine::Tweens::MoveAnchored;
using Tools::Analytic::AnalyticConstants;
using General::Gestures::Stroke;
using General::Gestures::StrokeMeter;
using Tools::Sounds::GameSounds;

namespace {

// Shake progress per second of stroke frames; a stage needs kShakeDone.
constexpr float kShakeRate = 10.0f;
constexpr float kShakeDone = 2.0f;
constexpr float kReturnSeconds = 0.5f;


engine::Vec2 WorldXY(const Node& node) { return node.WorldPosition(); }

}  // namespace

const std::vector<std::string>& HotdogFirstWindowController::HintTriggers() {
    static const std::vector<std::string> triggers = {"IsSugar",  "IsSalt",         "IsWater",          "IsEggs",
                                                      "IsButter", "IsSpoonOnFlour", "IsSpoonWithFlour", "IsSpoonBowl"};
    return triggers;
}

HotdogFirstWindowController::HotdogFirstWindowController(
    std::shared_ptr<HotdogFirstWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _selectMiniGamesService(std::move(selectMiniGamesService)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void HotdogFirstWindowController::Initialize() {
    _soundService->MusicPlay(GameSounds::GamePlayMusicSix, true, 0.6f);
    _selectMiniGamesService->ResetSelect(false);
    _selectMiniGamesService->SelectHotDog(true);
    Tessel::SignalExtensions::OpenWindow<Windows::HotdogFirstWindow>(*_signalBus, Tessel::EWindowLayer::Local);
    Tessel::SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, Tessel::EWindowLayer::Local);
    View->SettingsScaleFactor();
    View->startAnim = 7;
    View->endAnim = 8;
    View->startPosSpoon = View->SpoonSkeleton()->GetNode().anchoredPosition;
    Subscribe();
}

void HotdogFirstWindowController::Dispose() {
    _fullHalf.Dispose();
    _fullStartMilk.Dispose();
    _halfStartMilk.Dispose();
    _fullEndMilk.Dispose();
    _disposable.Clear();
}

void HotdogFirstWindowController::SendAction(const std::string& name) {
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(kNameGame, name));
}

void HotdogFirstWindowController::Subscribe() {
    auto& v = *View;
    Skeleton& jug = *v.WaterAnim();
    Node& jugNode = jug.GetNode();
    _disposable += engine::OnBeginDragAsObservable(jugNode).Subscribe([this, &jug] {
        View->isMilkEnd = false;
        BeginDragForSkeleton(jug);
        View->valueBowlAnim = 4;
    });
    _disposable += engine::OnDragAsObservable(jugNode).Subscribe([this, &jug](const Event& e) { RotationMilk(e, jug); });
    _disposable += engine::OnEndDragAsObservable(jugNode).Subscribe([this, &jug] {
        if (!View->isAnimation && !View->isMilkEnd) StopRotateMilk(jug);
    });
    _disposable += OnTrigger(jugNode, TriggerPhase::Enter, [this, &jug](const engine::Contact2D& c) {
        if (c.otherName != "Bowl") return;
        View->isAction = true;
        CheckColliderMilkEvent(jug, View->MaskEggs(), View->WaterAnimations(), 2, *View->WaterPoint());
    });
    _disposable += engine::OnPointerDownAsObservable(jugNode).Subscribe([this] { View->isPointerMilk = false; });
    _disposable += engine::OnPointerUpAsObservable(jugNode).Subscribe([this] { View->isPointerMilk = true; });

    Skeleton& spoon = *v.SpoonAnim();
    Node& spoonNode = spoon.GetNode();
    _disposable += engine::OnBeginDragAsObservable(spoonNode).Subscribe([this, &spoon] {
        BeginDragForSpoon(spoon);
        View->isAnimation = false;
    });
    _disposable +=
        engine::OnDragAsObservable(spoonNode).Subscribe([this, &spoon](const Event& e) { FillingFlour(e, spoon); });
    _disposable += engine::OnEndDragAsObservable(spoonNode).Subscribe([this, &spoon] { StopAnimationSpoon(spoon); });
    _disposable += OnTrigger(spoonNode, TriggerPhase::Enter, [this, &spoon](const engine::Contact2D& c) {
        if (View->takeFlour && c.otherName == "Flour") CheckSpoonOnFlour(spoon);
        if (c.otherName == "Bowl" && !View->activeAnimSpoon) SpoonEntersBowl(spoon);
    });
    _disposable += OnTrigger(spoonNode, TriggerPhase::Exit, [this, &spoon](const engine::Contact2D& c) {
        if (c.otherName == "Bowl") SpoonLeavesBowl(spoon);
    });
    _disposable += engine::OnPointerDownAsObservable(spoonNode).Subscribe([this] { View->isPointerSpoon = true; });
    _disposable += engine::OnPointerUpAsObservable(spoonNode).Subscribe([this] { View->isPointerSpoon = false; });

    Skeleton& salt = *v.SaltAnim();
    Node& saltNode = salt.GetNode();
    _disposable += engine::OnBeginDragAsObservable(saltNode).Subscribe([this, &salt] { BeginDragForSkeleton(salt); });
    _disposable +=
        engine::OnDragAsObservable(saltNode).Subscribe([this, &salt](const Event& e) { TouchSaltAnim(e, salt); });
    _disposable += engine::OnEndDragAsObservable(saltNode).Subscribe([this, &salt] {
        EndDrag(salt);
        salt.PlayAnimation(0, true);
    });
    _disposable += OnTrigger(saltNode, TriggerPhase::Enter, [this, &salt](const engine::Contact2D& c) {
        if (c.otherName != "SaltColider") return;
        View->isAction = true;
        PlayThenLoop(salt, 3, 1);
    });
    _disposable += OnTrigger(saltNode, TriggerPhase::Exit, [this, &salt](const engine::Contact2D& c) {
        if (c.otherName != "SaltColider") return;
        _soundService->GameEffectPlay(GameSounds::Sugar, false, 0);
        View->isAction = false;
        salt.PlayAnimation(0, true);
    });

    engine::Image& sugar = *v.Sugar();
    engine::ParticleEmitter& particle = *v.SugarParticle();
    Node& sugarNode = sugar.GetNode();
    _disposable += engine::OnBeginDragAsObservable(sugarNode).Subscribe(
        [this, &sugar, &particle] { ParticleSugar(particle, sugar); });
    _disposable += engine::OnDragAsObservable(sugarNode).Subscribe(
        [this, &sugar, &particle](const Event& e) { TouchSugar(e, sugar, particle); });
    _disposable += engine::OnEndDragAsObservable(sugarNode).Subscribe(
        [this, &sugar, &particle] { StopParticleSugar(particle, sugar); });
    // Only the bowl's two zones count (shaking over another ingredient puts nothing in the
    // bowl), and leaving one of them while still over the other keeps the shaker over the bowl.
    auto overBowl = [](const engine::Contact2D& c) { return c.otherName == "Bowl" || c.otherName == "SaltColider"; };
    auto zones = std::make_shared<int>(0);
    _disposable += OnTrigger(sugarNode, TriggerPhase::Enter, [this, overBowl, zones](const engine::Contact2D& c) {
        if (!overBowl(c)) return;
        ++*zones;
        View->isAction = true;
    });
    _disposable += OnTrigger(sugarNode, TriggerPhase::Exit, [this, overBowl, zones](const engine::Contact2D& c) {
        if (!overBowl(c) || --*zones > 0) return;
        *zones = 0;
        View->isAction = false;
        _soundService->GameEffectPlay(GameSounds::Sugar, false, 0);
    });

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

    for (Skeleton* egg : v.EggsAnim()) {
        Node& eggNode = egg->GetNode();
        _disposable += engine::OnBeginDragAsObservable(eggNode).Subscribe([this, egg] { BeginDragForSkeleton(*egg); });
        _disposable += engine::OnDragAsObservable(eggNode).Subscribe([this, &eggNode](const Event& e) {
            if (!View->isAnimationEgg) OnDrag(e, eggNode);
        });
        _disposable += engine::OnEndDragAsObservable(eggNode).Subscribe([this, egg] {
            if (!View->isAnimation && !View->isAnimationEgg) EndDrag(*egg);
        });
        _disposable += OnTrigger(eggNode, TriggerPhase::Enter, [this, egg](const engine::Contact2D& c) {
            if (c.otherName != "Bowl") return;
            View->isAction = true;
            CheckColliderEggs(*egg, *View->EggsPoint(), View->startAnim, View->endAnim);
        });
    }

    _disposable += engine::OnClickAsObservable(*v.BtnTutorial()).Subscribe([this] { HandlerTutorialBtnClick(); });
    _disposable += engine::OnClickAsObservable(*v.CloseTutorial()).Subscribe([this] { HandlerTutorialCloseBtnClick(); });
}

// ---- stage end and hint ------------------------------------------------------------------

void HotdogFirstWindowController::OffMaskNextStage(Skeleton* anim, const std::vector<Node*>& masks,
                                                   const AnimationList& animations, int value) {
    View->countTutorial += 1;
    Mixing::LiftMasks(masks);
    if (anim) {
        anim->raycastTarget = false;
        Mixing::PlayNamed(*anim, animations, value, true, "HotdogFirstWindowController");
    }
}

void HotdogFirstWindowController::HandlerTutorialBtnClick() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    View->BtnTutorial()->SetEnabled(false);
    SendAction("hint.click");
    View->WindowTutorial()->SetActive(true);
    const auto& triggers = HintTriggers();
    int stage = View->countTutorial;
    if (stage >= 0 && stage < int(triggers.size())) View->Animator()->SetTrigger(triggers[size_t(stage)]);
}

void HotdogFirstWindowController::HandlerTutorialCloseBtnClick() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    View->BtnTutorial()->SetEnabled(true);
    View->WindowTutorial()->SetActive(false);
}

// ---- common gestures ---------------------------------------------------------------------

void HotdogFirstWindowController::ParticleSugar(engine::ParticleEmitter& particle, engine::Image& image) {
    particle.GetNode().SetActive(true);
    BeginDrag(image);
}

void HotdogFirstWindowController::BeginDrag(engine::Image& image) {
    image.raycastTarget = false;
    Mixing::StopIdleMotion(image.GetNode());
    image.GetNode().SetAsLastSibling();
    View->startPos = WorldXY(image.GetNode());
}

void HotdogFirstWindowController::BeginDragForSkeleton(Skeleton& anim) {
    anim.raycastTarget = false;
    anim.GetNode().SetAsLastSibling();
    View->startPos = WorldXY(anim.GetNode());
}

void HotdogFirstWindowController::BeginDragForSpoon(Skeleton& anim) {
    anim.GetNode().SetAsLastSibling();
    View->startPos = WorldXY(anim.GetNode());
}

void HotdogFirstWindowController::OnDrag(const Event& e, Node& node) {
    node.anchoredPosition = node.anchoredPosition + e.delta / View->scaleFactor;
}

void HotdogFirstWindowController::EndDrag(engine::Image& image) {
    engine::Image* raw = &image;
    Move(image.GetNode(), View->startPos, kReturnSeconds).SetEase(Ease::Linear).OnComplete([raw] {
        raw->raycastTarget = true;
        Mixing::RestartIdleMotion(raw->GetNode());
    });
}

void HotdogFirstWindowController::EndDrag(Skeleton& anim) {
    Skeleton* raw = &anim;
    if (View->isSpoonChecked) {
        View->isSpoonChecked = false;
        Move(anim.GetNode(), View->startPos, kReturnSeconds).SetEase(Ease::Linear).OnComplete([this, raw] {
            SpoonFinalReturn(*raw);
        });
        return;
    }
    Move(anim.GetNode(), View->startPos, kReturnSeconds).SetEase(Ease::Linear).OnComplete([this, raw] {
        if (!View->isSpoonEnd) raw->raycastTarget = true;
    });
}

void HotdogFirstWindowController::EndDragMilk(Skeleton& anim) {
    Skeleton* raw = &anim;
    Move(anim.GetNode(), View->startPos, kReturnSeconds).SetEase(Ease::Linear).OnComplete([this, raw] {
        if (!View->isMilkEnd) raw->raycastTarget = true;
    });
}

void HotdogFirstWindowController::SpoonFinalReturn(Skeleton& spoon) {
    spoon.PlayAnimation(0, true);
    Skeleton& bowl = *View->BowlAnim();
    bowl.PlayAnimation(16, false);
    _disposable += OnSkeletonEvent(bowl, [this](const std::string& name) { HandlerEventStart(name); });
    spoon.raycastTarget = false;
    View->isSpoonEnd = true;
}

void HotdogFirstWindowController::StopParticleSugar(engine::ParticleEmitter& particle, engine::Image& image) {
    particle.Stop();
    particle.GetNode().SetActive(false);
    EndDrag(image);
    engine::Tweens::Rotate(image.GetNode(), {0, 0, 0}, 0.3f).SetEase(Ease::Linear);
}

// ---- sugar and salt ----------------------------------------------------------------------

void HotdogFirstWindowController::TouchSugar(const Event& e, engine::Image& image, engine::ParticleEmitter& particle) {
    auto& v = *View;
    if (v.isSugar) return;
    Skeleton& bowl = *v.BowlAnim();
    if (!v.isAnimationSugar) {
        bowl.PlayAnimation(0, false);
        bowl.SetTimeScale(0);
    }
    v.isAnimationSugar = true;
    OnDrag(e, image.GetNode());
    if (!v.isAction) return;
    for (Stroke stroke : StrokeMeter().Measure(e)) {
        if (stroke == Stroke::Back) v.isSound = false;
        if (stroke != Stroke::Counts) continue;
        if (!v.isSound) {
            _soundService->GameEffectPlay(GameSounds::Shiver, false, 1);
            v.isSound = true;
        }
        v.countSugar += kShakeRate * engine::Time::deltaTime;
        bowl.SetTimeScale(1);
        particle.Play();
        if (v.countSugar >= kShakeDone) {
            if (v.isTutorShiver) break;
            FinishSugar();
        }
    }
}

void HotdogFirstWindowController::FinishSugar() {
    auto& v = *View;
    SendAction("use.sugar");
    v.isTutorShiver = true;
    v.SugarParticle()->Stop();
    v.BowlAnim()->PlayAnimation(1, true);
    v.SugarParticle()->GetNode().SetActive(false);
    EndDrag(*v.Sugar());
    OffMaskNextStage(nullptr, v.MaskSalt(), v.AnimationsSalt(), 0);
    v.SaltAnim()->raycastTarget = true;
    v.Sugar()->raycastTarget = false;
    v.isSugar = true;
}

void HotdogFirstWindowController::TouchSaltAnim(const Event& e, Skeleton& salt) {
    auto& v = *View;
    if (v.isSalt) return;
    Skeleton& bowl = *v.BowlAnim();
    if (!v.isAnimationSalt) {
        bowl.PlayAnimation(2, false);
        bowl.SetTimeScale(0);
    }
    v.isAnimationSalt = true;
    OnDrag(e, salt.GetNode());
    if (!v.isAction) return;
    for (Stroke stroke : StrokeMeter().Measure(e)) {
        if (stroke == Stroke::Back) v.isSound = false;
        if (stroke != Stroke::Counts) continue;
        if (!v.isSound) {
            _soundService->GameEffectPlay(GameSounds::Sugar, false, 1);
            v.isSound = true;
        }
        v.countSalt += kShakeRate * engine::Time::deltaTime;
        bowl.SetTimeScale(1);
        PlayThenLoop(salt, 2, 1);
        if (v.countSalt >= kShakeDone) {
            if (v.isTutorSalt) break;
            FinishSalt();
        }
    }
}

void HotdogFirstWindowController::FinishSalt() {
    auto& v = *View;
    Skeleton& salt = *v.SaltAnim();
    SendAction("use.salt");
    v.isTutorSalt = true;
    v.BowlAnim()->PlayAnimation(3, true);
    salt.PlayAnimation(0, true);
    EndDrag(salt);
    // The shaker and the jug have animation lists of their own, so the shaker keeps its idle.
    OffMaskNextStage(&salt, v.MasWater(), v.AnimationsSalt(), 0);
    salt.raycastTarget = false;
    v.isSalt = true;
}

// ---- jug ---------------------------------------------------------------------------------

void HotdogFirstWindowController::CheckColliderMilkEvent(Skeleton& jug, const std::vector<Node*>& masks,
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

void HotdogFirstWindowController::RotationMilk(const Event& e, Skeleton& jug) {
    // A poured-out jug stays where it went back to, even under a finger that is still down.
    if (View->isAnimation || View->isMilkEnd) return;
    OnDrag(e, jug.GetNode());
}

void HotdogFirstWindowController::StopRotateMilk(Skeleton& jug) {
    EndDragMilk(jug);
    engine::Tweens::Rotate(jug.GetNode(), {0, 0, 0}, 0.5f).SetEase(Ease::Linear);
}

void HotdogFirstWindowController::HandlerEventFullHalf(const std::string& name) {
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

void HotdogFirstWindowController::HandlerEventFullStartMilk(const std::string& name) {
    if (name != "start" || View->isStartAnimBowl) return;
    View->BowlAnim()->PlayAnimation(View->valueBowlAnim, false);
    View->isStartAnimBowl = true;
}

void HotdogFirstWindowController::HandlerEventHalfStartMilk(const std::string& name) {
    if (name == "start") View->BowlAnim()->SetTimeScale(1);
}

void HotdogFirstWindowController::HandlerEventFullEndMilk(const std::string& name) {
    auto& v = *View;
    v.isMilkEnd = name == "end";
    if (!v.isMilkEnd) return;
    v.isAnimation = false;
    _soundService->GameEffectPlay(GameSounds::Water, false, 0);
    Skeleton* jug = v.animMilk;
    EndDragMilk(*jug);
    SendAction("use.water");
    OffMaskNextStage(jug, v.maskOff, v.animations, v.value);
    _fullHalf.Dispose();
    _fullStartMilk.Dispose();
    _halfStartMilk.Dispose();
    _fullEndMilk.Dispose();
    v.isStartAnimBowl = false;
    v.isEventHalf = false;
    jug->GetNode().SetAsFirstSibling();
}

// ---- eggs and butter ---------------------------------------------------------------------

void HotdogFirstWindowController::CheckColliderEggs(Skeleton& egg, Node& point, int startAnim, int endAnim) {
    auto& v = *View;
    v.isAnimationEgg = true;
    if (!v.isAction) return;
    for (Skeleton* e : v.EggsAnim()) e->raycastTarget = false;
    egg.SetTimeScale(1.5f);
    MoveAnchored(egg.GetNode(), point.anchoredPosition, 0.5f);
    _soundService->GameEffectPlay(GameSounds::Eggs, false, 1);
    Skeleton* eggPtr = &egg;
    PlayOnce(egg, 1, [this, eggPtr, startAnim, endAnim] {
        Node* eggNode = &eggPtr->GetNode();
        engine::Tweens::Fade(*eggPtr, 0, 0.2f).OnComplete([eggNode] { eggNode->SetActive(false); });
        View->isAnimation = true;
        Skeleton& bowl = *View->BowlAnim();
        bowl.SetTimeScale(3);
        PlayOnce(bowl, startAnim, [this, eggPtr, endAnim] {
            auto& v = *View;
            Skeleton& bowl = *v.BowlAnim();
            eggPtr->SetTimeScale(1);
            bowl.SetTimeScale(1);
            bowl.PlayAnimation(endAnim, false);
            v.startAnim += 2;
            v.endAnim += 2;
            v.eggsCount += 1;
            for (Skeleton* e : v.EggsAnim()) e->raycastTarget = true;
            SendAction("add.egg." + std::to_string(v.eggsCount));
            v.isAnimationEgg = false;
            v.isAnimation = false;
            if (v.endAnim >= 14) OffMaskNextStage(nullptr, v.MaskButter(), {}, 0);
        });
    });
}

void HotdogFirstWindowController::ButterInBowl() {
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

void HotdogFirstWindowController::HandlerCutButter(const Event& e) {
    auto& v = *View;
    for (Stroke stroke : StrokeMeter().Measure(e)) {
        if (stroke != Stroke::Counts) continue;
        if (v.isTutorCheese) break;
        SendAction("cut.butter");
        v.isTutorCheese = true;
        _soundService->GameEffectPlay(GameSounds::Katana, false, 1);
        Node& half = v.HalfButter()->GetNode();
        auto remaining = std::make_shared<int>(3);
        Node* wrapper = v.ButterWrapper();
        auto done = [remaining, wrapper] {
            if (--*remaining == 0) wrapper->SetActive(false);
        };
        engine::Tweens::Scale(half, engine::Vec3{0.712f, 0.86f, 0.4f}, 0.3f).SetEase(Ease::Linear).OnComplete(done);
        engine::Tweens::Rotate(half, {-36.707f, 4.579f, 6.311f}, 0.3f).SetEase(Ease::Linear).OnComplete(done);
        MoveAnchored(half, {-110, -5.7f}, 0.3f).SetEase(Ease::Linear).OnComplete(done);
        PlayThenLoop(*v.BowlAnim(), 13, 12);
        OffMaskNextStage(nullptr, v.MaskSpoonOrFlour(), {}, 0);
    }
}

// ---- flour -------------------------------------------------------------------------------

void HotdogFirstWindowController::CheckSpoonOnFlour(Skeleton& spoon) {
    View->isAnimation = true;
    Skeleton* raw = &spoon;
    MoveAnchored(spoon.GetNode(), View->PointSpoon()->anchoredPosition, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([this, raw] {
            raw->raycastTarget = false;
            _soundService->GameEffectPlay(GameSounds::Spoon, false, 1);
            PlayOnce(*raw, 1, [this, raw] {
                auto& v = *View;
                SendAction("take.flour");
                raw->PlayAnimation(2, true);
                v.takeFlour = false;
                v.isAnimation = false;
                if (!v.isPointerSpoon) EndDrag(*raw);
                if (!v.isTutorFlour) {
                    v.isTutorFlour = true;
                    v.countTutorial += 1;
                    raw->raycastTarget = true;
                }
            });
        });
}

void HotdogFirstWindowController::SpoonEntersBowl(Skeleton& spoon) {
    auto& v = *View;
    v.isAction = true;
    if (v.takeFlour) return;
    if (!v.isSpoonAnim) {
        v.isSpoonAnim = true;
        PlayThenLoop(*v.BowlAnim(), 14, 15);
    }
    Skeleton* raw = &spoon;
    PlayOnce(spoon, 3, [this, raw] {
        auto& v = *View;
        v.activeAnimSpoon = true;
        v.isSpoonChecked = true;
        raw->PlayAnimation(0, true);
        EndDrag(*raw);
        SendAction("add.flour");
        v.countTutorial += 1;
    });
}

void HotdogFirstWindowController::SpoonLeavesBowl(Skeleton& spoon) {
    View->isAction = false;
    if (View->takeFlour || View->activeAnimSpoon) return;
    spoon.PlayAnimation(2, true);
}

void HotdogFirstWindowController::FillingFlour(const Event& e, Skeleton& spoon) {
    if (!View->isAnimation && View->isPointerSpoon && !View->activeAnimSpoon) OnDrag(e, spoon.GetNode());
}

void HotdogFirstWindowController::StopAnimationSpoon(Skeleton& spoon) {
    if (!View->isAnimation) EndDrag(spoon);
}

// ---- stirring ----------------------------------------------------------------------------

void HotdogFirstWindowController::HandlerEventStart(const std::string& name) {
    auto& v = *View;
    Skeleton& bowl = *v.BowlAnim();
    Node& stirNode = v.SpoonSkeleton()->GetNode();
    if (name == "start") {
        _soundService->GameEffectPlay(GameSounds::MixSpoon, false, 1);
        _soundService->PauseGameEffect();
        bowl.SetTimeScale(0);
        PlayOnce(bowl, 17, [this] { FinishStep(); });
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

void HotdogFirstWindowController::OnDragCollider(const Event& e, engine::Image& spoon) {
    _soundService->StartGameEffect();
    Node& circle = *View->CircleBG();
    engine::Rect rect = circle.LocalRect();
    if (rect.w <= 0 || rect.h <= 0) return;
    // Measured from the circle's lower-left corner, whatever its pivot.
    engine::Vec2 p = engine::Canvas::Main().ScreenToLocal(circle, e.position) - engine::Vec2{rect.x, rect.y};
    engine::Vec2 u{p.x / rect.w, p.y / rect.h};
    View->BowlAnim()->SetTimeScale(1);
    engine::Vec2 dir{2 * u.x - 1, 2 * u.y - 1};
    float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (length > 1) dir = dir / length;
    View->inputVector = dir;
    spoon.GetNode().anchoredPosition = {dir.x * rect.w / 2, dir.y * rect.h / 2};
}

void HotdogFirstWindowController::OnEndDragCollider(engine::Image&) {
    View->BowlAnim()->SetTimeScale(0);
    _soundService->PauseGameEffect();
}

void HotdogFirstWindowController::FinishStep() {
    SendAction("spoon.mix");
    // The next step's window is opened by name: until its scene binds it, the request is
    // reported by the windows controller and this step stays on screen.
    Tessel::SignalExtensions::OpenWindow(*_signalBus, std::string(Windows::EWindowName(Windows::EWindow::HotdogSecond)),
                                         Tessel::EWindowLayer::Local);
    Tessel::SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, Tessel::EWindowLayer::Local);
}

}  // namespace MiniGames::Ui::MiniGames::Hotdog
