#include "MiniGames/Ui/MiniGames/Pizza/PizzaFirst/PizzaFirstWindowController.h"

#include <algorithm>
#include <cmath>

#include "MiniGames/Ui/MiniGames/Mixing/MixingSubscriptions.h"
#include "MiniGames/General/Gestures/StrokeMeter.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "MiniGames/Ui/Windows/PizzaFirstWindow.h"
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

namespace MiniGames::Ui::MiniGames::Pizza {

using engine::Ease;
using engine::Node;
using engine::Tweens::Move;
using engine::Tweens::MoveAnchored;
using engine::OnSkeletonEvent;
using engine::OnTrigger;
using engine::PlayOnce;
using engine::PlayThenLoop;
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
// The yeast shaker tilts this far while it is held.
constexpr float kShiverTilt = 120.0f;
// Bowl entries of the pizza's list.
constexpr int kBowlOil = 1;
constexpr int kBowlWater = 3;
constexpr int kBowlReady = 4;
constexpr int kBowlStir = 6;

}  // namespace

const std::vector<std::string>& PizzaFirstWindowController::HintTriggers() {
    static const std::vector<std::string> triggers = {"IsOil", "IsWater",  "IsSpoonFlour", "IsSpoon",
                                                      "IsSalt", "IsShiver", "IsSpoonBowl"};
    return triggers;
}

PizzaFirstWindowController::PizzaFirstWindowController(
    std::shared_ptr<PizzaFirstWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Systems::ITutorialDragSystem> tutorialDragSystem,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _tutorialDragSystem(std::move(tutorialDragSystem)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void PizzaFirstWindowController::Initialize() {
    Tessel::SignalExtensions::OpenWindow<Windows::PizzaFirstWindow>(*_signalBus, Tessel::EWindowLayer::Local);
    Tessel::SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, Tessel::EWindowLayer::Local);
    _soundService->MusicPlay(GameSounds::GamePlayMusicFirst, true, 1.0f);
    View->SettingsScaleFactor();
    View->startPosSpoon = View->SpoonSkeleton()->GetNode().anchoredPosition;
    Subscribe();
}

void PizzaFirstWindowController::Dispose() {
    _fullHalf.Dispose();
    _fullStart.Dispose();
    _halfStart.Dispose();
    _fullEnd.Dispose();
    _disposable.Clear();
}

void PizzaFirstWindowController::SendAction(const std::string& name) {
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(kNameGame, name));
}

void PizzaFirstWindowController::SubscribeJug(Skeleton& jug, int valueBowlAnim, Node& point,
                                              const std::vector<Node*>& masks, const std::string& liquid) {
    Node& jugNode = jug.GetNode();
    Node* pointPtr = &point;
    const std::vector<Node*>* masksPtr = &masks;
    _disposable += engine::OnBeginDragAsObservable(jugNode).Subscribe([this, &jug, valueBowlAnim] {
        View->isOilOrWaterEnd = false;
        BeginDragForSkeleton(jug);
        View->valueBowlAnim = valueBowlAnim;
    });
    _disposable +=
        engine::OnDragAsObservable(jugNode).Subscribe([this, &jug](const Event& e) { RotationWaterOrOil(e, jug); });
    _disposable += engine::OnEndDragAsObservable(jugNode).Subscribe([this, &jug] {
        if (!View->isAnimation && !View->isOilOrWaterEnd) StopRotateWaterOrOil(jug);
    });
    _disposable += OnTrigger(jugNode, TriggerPhase::Enter, [this, &jug, pointPtr, masksPtr, liquid](const engine::Contact2D& c) {
        if (c.otherName != "Bowl") return;
        View->isAction = true;
        CheckColliderWaterOrOilEvent(jug, *masksPtr, View->WaterOrOilAnimations(), 2, *pointPtr, liquid);
    });
    _disposable += engine::OnPointerDownAsObservable(jugNode).Subscribe([this] { View->isPointerOilOrWater = false; });
    _disposable += engine::OnPointerUpAsObservable(jugNode).Subscribe([this] { View->isPointerOilOrWater = true; });
}

void PizzaFirstWindowController::Subscribe() {
    auto& v = *View;
    SubscribeJug(*v.OilAnim(), kBowlOil, *v.OilPoint(), v.MaskWater(), "oil");
    SubscribeJug(*v.WaterAnim(), kBowlWater, *v.WaterPoint(), v.MaskSpoonOrFlour(), "water");

    Skeleton& spoon = *v.SpoonAnim();
    Node& spoonNode = spoon.GetNode();
    _disposable += engine::OnBeginDragAsObservable(spoonNode).Subscribe([this, &spoon] { BeginDragForSkeleton(spoon); });
    _disposable +=
        engine::OnDragAsObservable(spoonNode).Subscribe([this, &spoon](const Event& e) { FollowSpoon(e, spoon); });
    _disposable += engine::OnEndDragAsObservable(spoonNode).Subscribe([this, &spoon] {
        if (!View->isAnimation) EndDrag(spoon);
    });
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
    _disposable += engine::OnDragAsObservable(saltNode).Subscribe([this, &salt](const Event& e) { TouchSalt(e, salt); });
    // Unlike the other games, a release keeps the shaker's animation as it is.
    _disposable += engine::OnEndDragAsObservable(saltNode).Subscribe([this, &salt] { EndDrag(salt); });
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

    engine::Image& shiver = *v.Shiver();
    engine::ParticleEmitter& particle = *v.ShiverParticle();
    Node& shiverNode = shiver.GetNode();
    _disposable += engine::OnBeginDragAsObservable(shiverNode).Subscribe(
        [this, &shiver, &particle] { ParticleSaltAndShiver(particle, shiver, kShiverTilt); });
    _disposable += engine::OnDragAsObservable(shiverNode).Subscribe(
        [this, &shiver, &particle](const Event& e) { TouchSaltOrShiver(e, shiver, particle); });
    _disposable += engine::OnEndDragAsObservable(shiverNode).Subscribe(
        [this, &shiver, &particle] { StopParticleSaltOrShiver(particle, shiver); });
    // Only the bowl's two zones count, and they overlap: leaving one while still over the
    // other keeps the shaker over the bowl.
    auto zones = std::make_shared<Mixing::BowlZones>();
    _disposable += OnTrigger(shiverNode, TriggerPhase::Enter, [this, zones](const engine::Contact2D& c) {
        if (!Mixing::BowlZones::IsBowl(c.otherName)) return;
        zones->Enter();
        View->isAction = true;
    });
    _disposable += OnTrigger(shiverNode, TriggerPhase::Exit, [this, zones](const engine::Contact2D& c) {
        if (!Mixing::BowlZones::IsBowl(c.otherName) || zones->Exit()) return;
        View->isAction = false;
        _soundService->GameEffectPlay(GameSounds::Sugar, false, 0);
    });

    engine::Image& stirSpoon = *v.SpoonSkeleton();
    Node& stirNode = stirSpoon.GetNode();
    _disposable += engine::OnDragAsObservable(stirNode).Subscribe([this, &stirSpoon](const Event& e) {
        if (!View->isDragSpoon) OnDragCollider(e, stirSpoon);
    });
    _disposable += engine::OnEndDragAsObservable(stirNode).Subscribe([this, &stirSpoon] {
        if (!View->isDragSpoon) OnEndDragCollider(stirSpoon);
    });

    _disposable += engine::OnClickAsObservable(*v.BtnTutorial()).Subscribe([this] { HandlerTutorialBtnClick(); });
    _disposable += engine::OnClickAsObservable(*v.CloseTutorial()).Subscribe([this] { HandlerTutorialCloseBtnClick(); });
}

// ---- stage end and hint ------------------------------------------------------------------

void PizzaFirstWindowController::OffMaskNextStage(Skeleton& anim, const std::vector<Node*>& masks,
                                                  const AnimationList& animations, int value) {
    View->countTutorial += 1;
    Mixing::LiftMasks(masks);
    anim.raycastTarget = false;
    Mixing::PlayNamed(anim, animations, value, true, "PizzaFirstWindowController");
}

void PizzaFirstWindowController::SetHintUsable(bool usable) { View->BtnTutorial()->SetEnabled(usable); }

void PizzaFirstWindowController::HandlerTutorialBtnClick() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    SetHintUsable(false);
    SendAction("hint.click");
    View->WindowTutorial()->SetActive(true);
    engine::Animator& animator = *View->Animator();
    animator.SetTrigger("IsIdle");
    const auto& triggers = HintTriggers();
    int stage = View->countTutorial;
    if (stage >= 0 && stage < int(triggers.size())) animator.SetTrigger(triggers[size_t(stage)]);
}

void PizzaFirstWindowController::HandlerTutorialCloseBtnClick() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    SetHintUsable(true);
    View->WindowTutorial()->SetActive(false);
}

// ---- common gestures ---------------------------------------------------------------------
// While anything is held or on its way home, the hint button takes no clicks.

void PizzaFirstWindowController::BeginDrag(engine::Image& image) {
    SetHintUsable(false);
    image.raycastTarget = false;
    image.GetNode().SetAsLastSibling();
    View->startPos = image.GetNode().WorldPosition();
}

void PizzaFirstWindowController::BeginDragForSkeleton(Skeleton& anim) {
    SetHintUsable(false);
    anim.raycastTarget = false;
    anim.GetNode().SetAsLastSibling();
    View->startPos = anim.GetNode().WorldPosition();
}

void PizzaFirstWindowController::OnDrag(const Event& e, Node& node) {
    node.anchoredPosition = node.anchoredPosition + e.delta / View->scaleFactor;
}

void PizzaFirstWindowController::EndDrag(engine::Image& image) {
    engine::Image* raw = &image;
    Move(image.GetNode(), View->startPos, kReturnSeconds).SetEase(Ease::Linear).OnComplete([this, raw] {
        // The finished yeast stays inert at home.
        if (!(raw == View->Shiver() && View->isShiverFinish)) raw->raycastTarget = true;
        SetHintUsable(true);
    });
}

void PizzaFirstWindowController::EndDrag(Skeleton& anim) {
    Skeleton* raw = &anim;
    Move(anim.GetNode(), View->startPos, kReturnSeconds).SetEase(Ease::Linear).OnComplete([this, raw] {
        if (!View->isSpoonEnd || raw != View->SpoonAnim()) raw->raycastTarget = true;
        SetHintUsable(true);
    });
}

void PizzaFirstWindowController::EndDragOilOrWater(Skeleton& anim) {
    Skeleton* raw = &anim;
    Move(anim.GetNode(), View->startPos, kReturnSeconds).SetEase(Ease::Linear).OnComplete([this, raw] {
        if (!View->isOilOrWaterEnd) raw->raycastTarget = true;
        SetHintUsable(true);
    });
}

// ---- jugs --------------------------------------------------------------------------------

void PizzaFirstWindowController::CheckColliderWaterOrOilEvent(Skeleton& jug, const std::vector<Node*>& masks,
                                                              const AnimationList& animations, int value, Node& point,
                                                              const std::string& liquid) {
    auto& v = *View;
    if (!v.isAction) return;
    if (v.isEventHalf) {
        _soundService->GameEffectPlay(GameSounds::Water, false, 1);
        _halfStart = OnSkeletonEvent(jug, [this](const std::string& n) { HandlerEventHalfStartWaterOrOil(n); });
        _fullEnd = OnSkeletonEvent(jug, [this](const std::string& n) { HandlerEventFullEndWaterOrOil(n); });
        jug.PlayAnimation(4, false);
        MoveAnchored(jug.GetNode(), point.anchoredPosition, 0.5f);
    } else {
        _soundService->GameEffectPlay(GameSounds::WaterLong, false, 1);
        v.animOilOrWater = &jug;
        v.maskOff = masks;
        v.animations = animations;
        v.value = value;
        v.name = liquid;
        _fullHalf = OnSkeletonEvent(jug, [this](const std::string& n) { HandlerEventFullHalf(n); });
        _fullStart = OnSkeletonEvent(jug, [this](const std::string& n) { HandlerEventFullStartWaterOrOil(n); });
        _fullEnd = OnSkeletonEvent(jug, [this](const std::string& n) { HandlerEventFullEndWaterOrOil(n); });
        MoveAnchored(jug.GetNode(), point.anchoredPosition, 0.5f);
        jug.PlayAnimation(3, false);
    }
    v.isAnimation = true;
}

void PizzaFirstWindowController::RotationWaterOrOil(const Event& e, Skeleton& jug) {
    // A poured-out jug stays where it went back to, even under a finger that is still down.
    if (View->isAnimation || View->isOilOrWaterEnd) return;
    OnDrag(e, jug.GetNode());
}

void PizzaFirstWindowController::StopRotateWaterOrOil(Skeleton& jug) {
    EndDragOilOrWater(jug);
    engine::Tweens::Rotate(jug.GetNode(), {0, 0, 0}, 0.5f).SetEase(Ease::Linear);
}

void PizzaFirstWindowController::HandlerEventFullHalf(const std::string& name) {
    auto& v = *View;
    Skeleton& bowl = *v.BowlAnim();
    bowl.SetTimeScale(1);
    v.isEventHalf = name == "half";
    if (!(v.isEventHalf && v.isPointerOilOrWater)) return;
    _soundService->GameEffectPlay(GameSounds::Water, false, 0);
    Skeleton* jug = v.animOilOrWater;
    bowl.SetTimeScale(0);
    PlayOnce(*jug, 6, [this, jug] {
        EndDragOilOrWater(*jug);
        jug->PlayAnimation(1, true);
        View->isAnimation = false;
        _fullHalf.Dispose();
        _fullStart.Dispose();
        _fullEnd.Dispose();
    });
}

void PizzaFirstWindowController::HandlerEventFullStartWaterOrOil(const std::string& name) {
    if (name != "start" || View->isStartAnimBowl) return;
    View->BowlAnim()->PlayAnimation(View->valueBowlAnim, false);
    View->isStartAnimBowl = true;
}

void PizzaFirstWindowController::HandlerEventHalfStartWaterOrOil(const std::string& name) {
    if (name == "start") View->BowlAnim()->SetTimeScale(1);
}

void PizzaFirstWindowController::HandlerEventFullEndWaterOrOil(const std::string& name) {
    auto& v = *View;
    v.isOilOrWaterEnd = name == "end";
    if (!v.isOilOrWaterEnd) return;
    v.isAnimation = false;
    _soundService->GameEffectPlay(GameSounds::Water, false, 0);
    Skeleton* jug = v.animOilOrWater;
    EndDragOilOrWater(*jug);
    SendAction("use." + v.name);
    OffMaskNextStage(*jug, v.maskOff, v.animations, v.value);
    _fullHalf.Dispose();
    _fullStart.Dispose();
    _halfStart.Dispose();
    _fullEnd.Dispose();
    v.isStartAnimBowl = false;
    v.isEventHalf = false;
    jug->GetNode().SetAsFirstSibling();
}

// ---- flour -------------------------------------------------------------------------------

void PizzaFirstWindowController::FollowSpoon(const Event& e, Skeleton& spoon) {
    if (!View->isAnimation && !View->isSpoonEnd) OnDrag(e, spoon.GetNode());
}

void PizzaFirstWindowController::CheckSpoonOnFlour(Skeleton& spoon) {
    View->isAnimation = true;
    Skeleton* raw = &spoon;
    MoveAnchored(spoon.GetNode(), View->PointSpoon()->anchoredPosition, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([this, raw] {
            raw->raycastTarget = false;
            _soundService->GameEffectPlay(GameSounds::Spoon, false, 1);
            PlayOnce(*raw, 1, [this, raw] {
                auto& v = *View;
                raw->PlayAnimation(2, true);
                v.takeFlour = false;
                v.activeAnimSpoon = false;
                v.countFlour += 1;
                SendAction("take.flour." + std::to_string(v.countFlour));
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

void PizzaFirstWindowController::SpoonEntersBowl(Skeleton& spoon) {
    auto& v = *View;
    v.isAction = true;
    if (v.takeFlour) return;
    Skeleton* raw = &spoon;
    PlayOnce(spoon, 3, [this, raw] {
        View->activeAnimSpoon = true;
        raw->PlayAnimation(0, true);
        SendAction("add.flour." + std::to_string(View->countFlour));
        // The heap grows with every scoop.
        ShowInBowl(*View->FlourInBowl(), 1, 0.4f + 0.6f * float(View->countFlour) / float(kScoops));
    });
}

void PizzaFirstWindowController::SpoonLeavesBowl(Skeleton& spoon) {
    auto& v = *View;
    v.isAction = false;
    // An empty spoon that only passed over the bowl stays empty.
    if (v.takeFlour && !v.activeAnimSpoon) return;
    if (!v.activeAnimSpoon) {
        // Taken out before its pour completed: it keeps its flour.
        spoon.PlayAnimation(2, true);
        return;
    }
    spoon.PlayAnimation(0, true);
    if (v.countFlour < kScoops) {
        v.takeFlour = true;
        return;
    }
    if (v.isSpoonEnd) return;
    // The spoon and the salt shaker have lists of their own: the spoon keeps its own idle.
    OffMaskNextStage(spoon, v.MaskSalt(), v.AnimationSpoon(), 0);
    v.isSpoonEnd = true;
    EndDrag(spoon);
    v.SaltAnim()->raycastTarget = true;
}

// ---- salt and yeast ----------------------------------------------------------------------

void PizzaFirstWindowController::TouchSalt(const Event& e, Skeleton& salt) {
    auto& v = *View;
    if (v.isSaltEnd) return;
    OnDrag(e, salt.GetNode());
    if (!v.isAction) return;
    for (Stroke stroke : StrokeMeter().Measure(e)) {
        if (stroke == Stroke::Back) v.isSugar = false;
        if (stroke != Stroke::Counts) continue;
        if (!v.isSugar) {
            _soundService->GameEffectPlay(GameSounds::Sugar, false, 1);
            v.isSugar = true;
        }
        v.countSalt += kShakeRate * engine::Time::deltaTime;
        ShowInBowl(*v.SaltInBowl(), std::min(1.0f, v.countSalt / kShakeDone), 1);
        Skeleton* raw = &salt;
        PlayOnce(salt, 2, [this, raw] {
            View->isSugar = true;
            raw->PlayAnimation(1, true);
        });
        if (v.countSalt >= kShakeDone) {
            if (v.isTutorSalt) break;
            FinishSalt();
        }
    }
}

void PizzaFirstWindowController::FinishSalt() {
    auto& v = *View;
    Skeleton& salt = *v.SaltAnim();
    salt.PlayAnimation(0, true);
    EndDrag(salt);
    OffMaskNextStage(salt, v.MaskShiver(), v.AnimationsSalt(), 0);
    SendAction("use.salt");
    v.isTutorSalt = true;
    v.isSaltEnd = true;
}

void PizzaFirstWindowController::ParticleSaltAndShiver(engine::ParticleEmitter& particle, engine::Image& image,
                                                       float rotation) {
    particle.GetNode().SetActive(true);
    BeginDrag(image);
    engine::Tweens::Rotate(image.GetNode(), {0, 0, rotation}, 0.3f).SetEase(Ease::Linear);
}

void PizzaFirstWindowController::TouchSaltOrShiver(const Event& e, engine::Image& image,
                                                   engine::ParticleEmitter& particle) {
    auto& v = *View;
    if (v.isShiverEnd) return;
    OnDrag(e, image.GetNode());
    if (!v.isAction) return;
    for (Stroke stroke : StrokeMeter().Measure(e)) {
        if (stroke == Stroke::Back) v.isSugar = false;
        if (stroke != Stroke::Counts) continue;
        if (!v.isSugar) {
            _soundService->GameEffectPlay(GameSounds::Shiver, false, 1);
            v.isSugar = true;
        }
        v.countShiver += kShakeRate * engine::Time::deltaTime;
        ShowInBowl(*v.YeastInBowl(), std::min(1.0f, v.countShiver / kShakeDone), 1);
        particle.Play();
        if (v.countShiver >= kShakeDone && !v.isTutorShiver) {
            FinishShiver();
            break;
        }
    }
}

void PizzaFirstWindowController::FinishShiver() {
    auto& v = *View;
    v.isShiverFinish = true;
    v.ShiverParticle()->Stop();
    v.ShiverParticle()->GetNode().SetActive(false);
    EndDrag(*v.Shiver());
    v.isShiverEnd = true;
    v.isTutorShiver = true;
    v.countTutorial += 1;
    SendAction("use.yeast");
    // The stirring starts once the shaker stands upright again.
    engine::Tweens::Rotate(v.Shiver()->GetNode(), {0, 0, 0}, 0.3f).SetEase(Ease::Linear).OnComplete([this] {
        Skeleton& bowl = *View->BowlAnim();
        bowl.PlayAnimation(kBowlReady, false);
        // The bowl's own heap and yeast take over from the pictures.
        FadeOutOfBowl(*View->FlourInBowl());
        FadeOutOfBowl(*View->YeastInBowl());
        _disposable += OnSkeletonEvent(bowl, [this](const std::string& name) { HandlerEventStart(name); });
    });
}

void PizzaFirstWindowController::StopParticleSaltOrShiver(engine::ParticleEmitter& particle, engine::Image& image) {
    particle.Stop();
    particle.GetNode().SetActive(false);
    EndDrag(image);
    engine::Tweens::Rotate(image.GetNode(), {0, 0, 0}, 0.3f).SetEase(Ease::Linear);
}

void PizzaFirstWindowController::ShowInBowl(engine::Image& layer, float alpha, float scale) {
    Node& node = layer.GetNode();
    if (!node.IsActiveSelf()) {
        layer.color.a = 0;
        node.localScale = {scale * 0.6f, scale * 0.6f, 1};
        node.SetActive(true);
    }
    layer.color.a = std::max(layer.color.a, alpha);
    if (node.localScale.x != scale) engine::Tweens::Scale(node, scale, 0.4f).SetEase(Ease::OutBack);
}

void PizzaFirstWindowController::FadeOutOfBowl(engine::Image& layer) {
    Node* node = &layer.GetNode();
    engine::Tweens::Fade(layer, 0, 0.3f).OnComplete([node] { node->SetActive(false); });
}

// ---- stirring ----------------------------------------------------------------------------

void PizzaFirstWindowController::HandlerEventStart(const std::string& name) {
    auto& v = *View;
    Skeleton& bowl = *v.BowlAnim();
    Node& stirNode = v.SpoonSkeleton()->GetNode();
    if (name == "start") {
        _soundService->GameEffectPlay(GameSounds::MixSpoon, false, 1);
        _soundService->PauseGameEffect();
        bowl.SetTimeScale(0);
        PlayOnce(bowl, kBowlStir, [this] { FinishStep(); });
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

void PizzaFirstWindowController::OnDragCollider(const Event& e, engine::Image& spoon) {
    // The stirring mixes the salt in.
    if (!_saltMixedIn) {
        _saltMixedIn = true;
        FadeOutOfBowl(*View->SaltInBowl());
    }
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

void PizzaFirstWindowController::OnEndDragCollider(engine::Image&) {
    View->BowlAnim()->SetTimeScale(0);
    _soundService->PauseGameEffect();
}

void PizzaFirstWindowController::FinishStep() {
    SendAction("spoon.mix");
    // Opened by name: the rolling step's window is bound by the scene once it exists; until
    // then the windows controller reports the request and this step stays on screen.
    Tessel::SignalExtensions::OpenWindow(*_signalBus, std::string(Windows::EWindowName(Windows::EWindow::PizzaSecond)),
                                         Tessel::EWindowLayer::Local);
    Tessel::SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, Tessel::EWindowLayer::Local);
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
