#pragma once
// Preparing a fruit with downward swipes: each swipe over the fruit plays the next two entries
// of its IngredientFruitCount's animations, from `countAnimations` until `listAnimations` has
// played. Swipes while a pair plays are ignored. The cocktail's peeling and dish steps and
// the ice cream's squeezed fruit configure one each.
//
// A swipe is a drag event on the fruit during which a touch moved down by kSwipePixels or
// more in one frame (slower, upward and sideways moves do nothing).
#include <functional>
#include <set>

#include "engine/reactive/Subscription.h"

namespace MiniGames::Coctail {

class IngredientFruitCount;

class FruitSwipe {
public:
    static constexpr float kSwipePixels = 20;

    struct Hooks {
        // A swipe was accepted (its first animation starts): the sound, the hint stage.
        std::function<void()> onSwipeStart;
        // The swipe's first animation ended; AnimationCount points at its second one.
        std::function<void()> onFirstAnimationDone;
        // The last pair has played: the fruit is done.
        std::function<void()> onFruitDone;
    };

    explicit FruitSwipe(Hooks hooks) : _hooks(std::move(hooks)) {}

    // Makes `fruit` the current one from its first animation, and listens to its drags (once
    // per fruit; the subscriptions end with `subscriptions` or with the fruit's node).
    void Choose(IngredientFruitCount& fruit, engine::SubscriptionSet& subscriptions);
    // The swipe test on one drag event of the current fruit.
    void ClearFruit();

    IngredientFruitCount* AnimationFruit() const { return _fruit; }
    int AnimationCount() const { return _animationCount; }
    bool IsClear() const { return _isClear; }

    // Whether this frame's touches hold a downward swipe.
    static bool HasDownwardSwipe();

private:
    void PlayPair();

    Hooks _hooks;
    IngredientFruitCount* _fruit = nullptr;
    int _animationCount = 0;
    bool _isClear = false;
    std::set<const IngredientFruitCount*> _listening;
};

}  // namespace MiniGames::Coctail
