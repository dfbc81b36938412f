/*
 * Lets the child's dragging drive a stirring animation: its time scale is 1 while the spoon is
 * dragged and 0 when it is let go. Events inside the animation pass control back and forth:
 * "start" freezes it and gives the spoon to the child, "resetpos" takes the spoon back, and "end"
 * hides it. When the animation finishes, the container slides away and returns with the next skin,
 * until kMixtures are done and the freezer step opens. While View->isDragSpoon is true, drags and
 * releases are ignored.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamThird/IcecreamThirdWindowController.h"

#include <cmath>

#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using engine::Ease;
using Tools::Sounds::GameSounds;

namespace {
// Indexes into the container skeleton's animation list.
constexpr int kSlidingIn = 0;
constexpr int kStirring = 1;
constexpr int kStirred = 2;
constexpr float kMoveSeconds = 0.5f;
}  // namespace

IcecreamThirdWindowController::IcecreamThirdWindowController(
    std::shared_ptr<IcecreamThirdWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)} {}

void IcecreamThirdWindowController::Initialize() {
    View->SettingsScaleFactor();
    engine::Node& spoon = View->Spoon()->GetNode();
    // The subscriptions are collected in _disposable, and Dispose drops them together.
    _disposable +=
        engine::OnDragAsObservable(spoon).Subscribe([this](const engine::PointerEventData& e) { OnDragCollider(e); });
    _disposable += engine::OnEndDragAsObservable(spoon).Subscribe([this] { OnEndDragCollider(); });
    _hint.emplace(_step.Hint(General::StepHintOf(*View)));
    _hint->Subscribe(_disposable);
}

void IcecreamThirdWindowController::Dispose() { _disposable.Clear(); }

void IcecreamThirdWindowController::OnShow() {
    // The overlay is opened over this step after it; showing again under it starts nothing new.
    if (_shown) return;
    _shown = true;
    ResetAnimation();
    engine::SkeletonGraphic& container = *View->ContainerSkeleton();
    // The skin goes first and the slots are reset after it, so that they show the attachments of
    // the new skin.
    container.SetSkin(IcecreamThirdWindowView::NameSkins()[size_t(View->skinCount)]);
    container.SetSlotsToSetupPose();
}

// Starts one round of stirring. It runs on the first show and again each time a new mixture has
// slid in.
void IcecreamThirdWindowController::ResetAnimation() {
    engine::SkeletonGraphic& container = *View->ContainerSkeleton();
    container.SetTimeScale(1);
    engine::PlayOnce(container, kStirring, [this] { Stirred(); });
    // The event subscription outlives a round, so it is made once; a second one would handle every
    // event twice from the second mixture on.
    if (_eventsRegistered) return;
    _eventsRegistered = true;
    _disposable += engine::OnSkeletonEvent(container, [this](const std::string& name) { HandlerEventStart(name); });
}

// Reacts to event names placed in the stirring animation; other names are ignored.
void IcecreamThirdWindowController::HandlerEventStart(const std::string& eventName) {
    engine::SkeletonGraphic& container = *View->ContainerSkeleton();
    engine::Image& spoon = *View->Spoon();
    if (eventName == "start") {
        _step.soundService->GameEffectPlay(GameSounds::MixSpoon, false, 1.0f);
        // The effect is started and paused at once, so that a drag has merely to resume it.
        _step.soundService->PauseGameEffect();
        // The animation waits at this frame until the first drag sets the time scale back to 1.
        container.SetTimeScale(0);
        spoon.raycastTarget = true;
        spoon.GetNode().SetActive(true);
    } else if (eventName == "resetpos") {
        _step.soundService->ClearGameEffect();
        _step.soundService->StartGameEffect();
        // Set before the spoon glides back: letting go during the glide would otherwise reach
        // OnEndDragCollider and freeze the animation with no way to drag it on.
        View->isDragSpoon = true;
        spoon.raycastTarget = false;
        engine::Tweens::MoveAnchored(spoon.GetNode(), View->PointSpoon()->anchoredPosition, kMoveSeconds)
            .SetEase(Ease::Linear)
            .OnComplete([this] { View->ContainerSkeleton()->SetTimeScale(1); });
    } else if (eventName == "end") {
        spoon.GetNode().SetActive(false);
        // The spoon is hidden but ready to be touched again, and the cleared flag lets the next
        // round's drags through.
        spoon.raycastTarget = true;
        View->isDragSpoon = false;
        container.SetTimeScale(1);
    }
}

// Turns the pointer's position into a direction inside the circle, puts the spoon there and keeps
// the animation running. How far or how fast the spoon moves does not change the animation's
// speed.
void IcecreamThirdWindowController::OnDragCollider(const engine::PointerEventData& e) {
    if (View->isDragSpoon) return;
    _step.soundService->StartGameEffect();
    engine::Node& circle = *View->CircleBG();
    engine::Rect rect = circle.LocalRect();
    // The size is a divisor below, so an empty circle ends the handler here.
    if (rect.w <= 0 || rect.h <= 0) return;
    // Measured from the circle's lower-left corner, whatever its pivot.
    engine::Vec2 p = engine::Canvas::Main().ScreenToLocal(circle, e.position) - engine::Vec2{rect.x, rect.y};
    View->ContainerSkeleton()->SetTimeScale(1);
    // Maps the corner-based position to -1..1 with 0 in the middle: in a circle 200 wide, x = 150
    // gives 2 * 150 / 200 - 1 = 0.5.
    engine::Vec2 dir{2 * p.x / rect.w - 1, 2 * p.y / rect.h - 1};
    float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // A pointer outside the circle is pulled back to the rim: (1, 1) has length 1.41 and becomes
    // about (0.71, 0.71). Inside, the distance from the middle is kept.
    if (length > 1) dir = dir / length;
    View->inputVector = dir;
    // Scaled back by half the size, so 0.5 in a circle 200 wide puts the spoon 50 to the right of
    // its anchor.
    View->Spoon()->GetNode().anchoredPosition = {dir.x * rect.w / 2, dir.y * rect.h / 2};
}

// Freezes the animation and pauses the sound where they are; the next drag resumes both.
void IcecreamThirdWindowController::OnEndDragCollider() {
    if (View->isDragSpoon) return;
    View->ContainerSkeleton()->SetTimeScale(0);
    _step.soundService->PauseGameEffect();
}

// Runs when the stirring animation has played to its end. The stirred mixture loops while the
// container slides out, and the skin is changed after the slide, out of this motion.
void IcecreamThirdWindowController::Stirred() {
    engine::SkeletonGraphic& container = *View->ContainerSkeleton();
    container.PlayAnimation(kStirred, true);
    engine::Tweens::MoveAnchoredX(container.GetNode(), kAwayX, kMoveSeconds).SetEase(Ease::Linear).OnComplete([this] {
        NextMixture();
    });
}

void IcecreamThirdWindowController::NextMixture() {
    // The counter is both the number of mixtures finished and the index of the next skin: after
    // the first one it is 1, the event is "spoon.mix.1" and skin entry 1 comes next.
    View->skinCount += 1;
    _step.Send("spoon.mix." + std::to_string(View->skinCount));
    // Tested before the skin lookup, so the index stays below kMixtures.
    if (View->skinCount >= kMixtures) {
        _step.OpenNext(Windows::EWindowName(Windows::EWindow::IcecreamFourth));
        return;
    }
    engine::SkeletonGraphic& container = *View->ContainerSkeleton();
    container.SetSkin(IcecreamThirdWindowView::NameSkins()[size_t(View->skinCount)]);
    container.SetSlotsToSetupPose();
    container.PlayAnimation(kSlidingIn, true);
    // The new round starts when the slide ends, so the stirring animation does not replace the
    // sliding one on the way.
    engine::Tweens::MoveAnchored(container.GetNode(), View->PointStartContainer()->anchoredPosition, kMoveSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] { ResetAnimation(); });
}

void IcecreamThirdWindowController::HandlerClickTutorialBtn() { _hint->Open(); }
void IcecreamThirdWindowController::HandlerClickTutorialCloseBtn() { _hint->Close(); }

}  // namespace MiniGames::Ui::MiniGames::Icecream
