/*
 * Runs a fruit's preparation as a small state machine driven by drag events and animation
 * callbacks. Choose sets the current fruit, ClearFruit accepts a swipe and locks out further ones,
 * and PlayPair chains two animations before it unlocks or reports the end. The callbacks capture
 * this object, so it must outlive them.
 */
#include "MiniGames/Coctail/IngredientFruit/FruitSwipe.h"

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "engine/input/Input.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Coctail {

bool FruitSwipe::HasDownwardSwipe() {
    for (const engine::Touch& touch : engine::Input::Touches())
        if (touch.phase == engine::TouchPhase::Moved && touch.deltaPosition.y <= -kSwipePixels) return true;
    return false;
}

void FruitSwipe::Choose(IngredientFruitCount& fruit, engine::SubscriptionSet& subscriptions) {
    _fruit = &fruit;
    _animationCount = fruit.countAnimations;
    _isClear = false;
    if (auto* skeleton = fruit.Animations()) skeleton->raycastTarget = true;
    // A second subscription would test each drag twice, so a fruit chosen again only has its state
    // reset.
    if (!_listening.insert(&fruit).second) return;
    IngredientFruitCount* chosen = &fruit;
    subscriptions += engine::OnDragAsObservable(fruit.GetNode()).Subscribe([this, chosen] {
        if (_fruit == chosen) ClearFruit();
    });
}

void FruitSwipe::ClearFruit() {
    if (!_fruit || !HasDownwardSwipe() || _isClear) return;
    engine::SkeletonGraphic* skeleton = _fruit->Animations();
    if (!skeleton) return;
    _isClear = true;
    skeleton->raycastTarget = false;
    if (_hooks.onSwipeStart) _hooks.onSwipeStart();
    PlayPair();
}

// With indices 0 to 3, the first swipe plays 0 and 1, then moves to 2 and unlocks; the second
// plays 2 and 3 and reports the fruit done. A callback that finds another fruit current does
// nothing.
void FruitSwipe::PlayPair() {
    engine::SkeletonGraphic* skeleton = _fruit->Animations();
    IngredientFruitCount* fruit = _fruit;
    auto first = skeleton->PlayAnimation(_animationCount, false);
    if (!first) return;
    first->onComplete = [this, skeleton, fruit] {
        if (_fruit != fruit) return;
        _animationCount += 1;
        if (_hooks.onFirstAnimationDone) _hooks.onFirstAnimationDone();
        auto second = skeleton->PlayAnimation(_animationCount, false);
        if (!second) return;
        second->onComplete = [this, skeleton, fruit] {
            if (_fruit != fruit) return;
            if (_animationCount < fruit->listAnimations) {
                _animationCount += 1;
                skeleton->raycastTarget = true;
                _isClear = false;
                return;
            }
            // After the last pair the lock is released before the hook runs, but the raycast
            // target stays off.
            _isClear = false;
            if (_hooks.onFruitDone) _hooks.onFruitDone();
        };
    };
}

}  // namespace MiniGames::Coctail
