/*
 * Turns drags on the chosen fruit into pairs of animations. Each event goes through the stroke
 * meter: a counting stroke sets the _isClear lock and starts PlayPair, a weak one comes back
 * through the meter's hook as a wobble. The pair's completion callbacks advance _animationCount
 * and release the lock. Choose has to come first, since without a current fruit both paths return
 * early.
 */
#include "MiniGames/General/FruitSwipe/FruitSwipe.h"

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::General {

FruitSwipe::FruitSwipe(Hooks hooks)
    : _hooks(std::move(hooks)),
      _meter({.countsAt = kSwipeSpeed, .feelsAt = kFeelSpeed, .weak = [this](float) { Wobble(); }}) {}

void FruitSwipe::Choose(IngredientFruitCount& fruit, engine::SubscriptionSet& subscriptions) {
    // The rest angle is read only when the fruit changes; choosing the same fruit again in
    // mid-wobble would otherwise record a tilted angle as upright.
    if (_fruit != &fruit) _uprightZ = fruit.GetNode().localEulerAngles.z;
    _fruit = &fruit;
    _animationCount = fruit.countAnimations;
    _isClear = false;
    if (auto* skeleton = fruit.Animations()) skeleton->raycastTarget = true;
    if (!_listening.insert(&fruit).second) return;
    IngredientFruitCount* chosen = &fruit;
    subscriptions += engine::OnDragAsObservable(fruit.GetNode()).Subscribe([this, chosen](const engine::PointerEventData& e) {
        // An earlier fruit keeps its subscription, so drags on one that is no longer current are
        // dropped here.
        if (_fruit == chosen) ClearFruit(e);
    });
}

void FruitSwipe::ClearFruit(const engine::PointerEventData& e) {
    if (!_fruit || _isClear) return;
    bool swiped = false;
    for (auto stroke : _meter.Measure(e))
        if (stroke == Gestures::Stroke::Counts) swiped = true;
    if (!swiped) return;
    engine::SkeletonGraphic* skeleton = _fruit->Animations();
    if (!skeleton) return;
    _isClear = true;
    skeleton->raycastTarget = false;
    if (_hooks.onSwipeStart) _hooks.onSwipeStart();
    PlayPair();
}

void FruitSwipe::Wobble() {
    if (!_fruit || _isClear || *_wobbling) return;
    *_wobbling = true;
    engine::Node& node = _fruit->GetNode();
    float z = _uprightZ;
    auto wobbling = _wobbling;
    engine::Sequence wobble;
    wobble.Append(engine::Tweens::Rotate(node, {0, 0, z + kWobbleDegrees}, 0.07f))
        .Append(engine::Tweens::Rotate(node, {0, 0, z - kWobbleDegrees}, 0.12f))
        .Append(engine::Tweens::Rotate(node, {0, 0, z}, 0.07f))
        .OnComplete([wobbling] { *wobbling = false; });
}

void FruitSwipe::PlayPair() {
    engine::SkeletonGraphic* skeleton = _fruit->Animations();
    IngredientFruitCount* fruit = _fruit;
    auto first = skeleton->PlayAnimation(_animationCount, false);
    if (!first) return;
    first->onComplete = [this, skeleton, fruit] {
        // Choosing another fruit has already reset the counter and the lock, so a late completion
        // from the old one must not touch them.
        if (_fruit != fruit) return;
        _animationCount += 1;
        if (_hooks.onFirstAnimationDone) _hooks.onFirstAnimationDone();
        auto second = skeleton->PlayAnimation(_animationCount, false);
        if (!second) return;
        second->onComplete = [this, skeleton, fruit] {
            if (_fruit != fruit) return;
            // With countAnimations 1 and listAnimations 4, the first swipe plays 1 and 2 and
            // leaves 3 as next; the second plays 3 and 4, then 4 < 4 fails and the fruit is done,
            // with raycastTarget still off.
            if (_animationCount < fruit->listAnimations) {
                _animationCount += 1;
                skeleton->raycastTarget = true;
                _isClear = false;
                return;
            }
            _isClear = false;
            if (_hooks.onFruitDone) _hooks.onFruitDone();
        };
    };
}

}  // namespace MiniGames::General
