/*
 * Lets the finger drive the bowl's animation like a crank: a drag sets its time scale to 1 and
 * places the spoon, and the end of the drag sets the scale back to 0. Named events from that
 * animation open and close the stirring phase. The two sides meet in the stopped flag, which the
 * events set and both drag handlers check before doing anything.
 */
#include "MiniGames/General/Gestures/Stirring.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Tools/Sounds/ISoundService.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::General::Gestures {

using Tools::Sounds::GameSounds;

Stirring::Stirring(StirringConfig config) : config_(std::move(config)) {
    if (!config_.spoon || !config_.circle || !config_.bowl)
        throw std::invalid_argument("[Stirring] a spoon, a circle and a bowl");
}

engine::Subscription Stirring::Wire() {
    // Taken before any drag handled here can move the spoon; used only when the view gives no rest
    // position of its own.
    rest_ = config_.spoon->GetNode().anchoredPosition;
    engine::Node& node = config_.spoon->GetNode();
    auto set = std::make_shared<engine::SubscriptionSet>();
    *set += engine::OnDragAsObservable(node).Subscribe([this](const engine::PointerEventData& e) {
        if (!Stopped()) Drag(e);
    });
    *set += engine::OnEndDragAsObservable(node).Subscribe([this] {
        if (!Stopped()) EndDrag();
    });
    return engine::Subscription([set] { set->Clear(); });
}

engine::Subscription Stirring::ListenToBowl() {
    return engine::OnSkeletonEvent(*config_.bowl, [this](const std::string& name) { OnBowlEvent(name); });
}

void Stirring::OnBowlEvent(const std::string& name) {
    engine::SkeletonGraphic& bowl = *config_.bowl;
    engine::Node& spoon = config_.spoon->GetNode();
    auto* sounds = config_.sounds;
    if (name == "start") {
        // Started and paused at once so that the first drag has an effect to resume.
        if (sounds) {
            sounds->GameEffectPlay(GameSounds::MixSpoon, false, 1);
            sounds->PauseGameEffect();
        }
        bowl.SetTimeScale(0);
        if (config_.stirEntry >= 0) engine::PlayOnce(bowl, config_.stirEntry, config_.finished);
        spoon.SetActive(true);
    } else if (name == "resetPos") {
        // Input is switched off before the glide, so a drag cannot pull the spoon away from it,
        // and lifting the finger no longer reaches EndDrag, which would freeze the bowl again.
        // When the view supplies a flag, Stopped reads that one alone, so clearing it reopens the
        // input.
        if (config_.stopped) *config_.stopped = true;
        stopped_ = true;
        engine::SkeletonGraphic* bowlPtr = &bowl;
        engine::Tweens::MoveAnchored(spoon, config_.rest ? *config_.rest : rest_, 0.5f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([bowlPtr] { bowlPtr->SetTimeScale(1); });
    } else if (name == "finish") {
        if (sounds) {
            sounds->GameEffectPlay(GameSounds::None, false, 0);
            sounds->StartGameEffect();
        }
        config_.spoon->raycastTarget = false;
        spoon.SetActive(false);
        bowl.SetTimeScale(1);
    }
}

void Stirring::Drag(const engine::PointerEventData& e) {
    if (config_.sounds) config_.sounds->StartGameEffect();
    config_.bowl->SetTimeScale(1);
    engine::Node& circle = *config_.circle;
    engine::Rect rect = circle.LocalRect();
    // An empty rectangle would divide by zero below; the sound and the bowl have already resumed
    // by then.
    if (rect.w <= 0 || rect.h <= 0) return;
    // Measured from the circle's lower-left corner, whatever its pivot.
    engine::Vec2 p = engine::Canvas::Main().ScreenToLocal(circle, e.position) - engine::Vec2{rect.x, rect.y};
    engine::Vec2 u{p.x / rect.w, p.y / rect.h};
    engine::Vec2 dir{2 * u.x - 1, 2 * u.y - 1};
    // On a 200 by 200 circle, a finger at (200, 100) gives the direction (1, 0) and puts the spoon
    // at (100, 0). At the corner (200, 200) the direction (1, 1) has length 1.41 and is cut to
    // (0.71, 0.71), so the spoon stops near (71, 71). A rectangle that is not square gives an
    // ellipse.
    float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (length > 1) dir = dir / length;
    if (config_.input) *config_.input = dir;
    config_.spoon->GetNode().anchoredPosition = {dir.x * rect.w / 2, dir.y * rect.h / 2};
    if (config_.stirred) config_.stirred();
}

void Stirring::EndDrag() {
    config_.bowl->SetTimeScale(0);
    if (config_.sounds) config_.sounds->PauseGameEffect();
}

}  // namespace MiniGames::General::Gestures
