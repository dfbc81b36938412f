#pragma once
// Preparing a fruit with downward swipes: each swipe over the fruit plays the next two entries
// of its IngredientFruitCount's animations, from `countAnimations` until `listAnimations` has
// played. Swipes while a pair plays are ignored. The cocktail's peeling and dish steps and
// the ice cream's squeezed fruit configure one each.
//
// A swipe is a drag event on the fruit during which a finger moved down at kSwipeSpeed or more
// (20 px in a 60 Hz frame). A downward move too slow for that wobbles the fruit, so the child
// sees it is the right gesture and does it harder; upward and sideways moves do nothing.
#include <functional>
#include <memory>
#include <set>

#include "MiniGames/General/Gestures/StrokeMeter.h"
#include "engine/reactive/Subscription.h"

namespace engine {
struct PointerEventData;
}

namespace MiniGames::Coctail {
class IngredientFruitCount;
}

namespace MiniGames::General {

using ::MiniGames::Coctail::IngredientFruitCount;

class FruitSwipe {
public:
    static constexpr float kSwipeSpeed = 1200;  // px/s
    static constexpr float kFeelSpeed = 120;    // px/s: even a very slow drag down is answered
    static constexpr float kWobbleDegrees = 8;

    struct Hooks {
        // A swipe was accepted (its first animation starts): the sound, the hint stage.
        std::function<void()> onSwipeStart;
        // The swipe's first animation ended; AnimationCount points at its second one.
        std::function<void()> onFirstAnimationDone;
        // The last pair has played: the fruit is done.
        std::function<void()> onFruitDone;
    };

    explicit FruitSwipe(Hooks hooks);
    // The meter's hook refers to this object: it stays where it was made.
    FruitSwipe(const FruitSwipe&) = delete;
    FruitSwipe& operator=(const FruitSwipe&) = delete;

    // Makes `fruit` the current one from its first animation, and listens to its drags (once
    // per fruit; the subscriptions end with `subscriptions` or with the fruit's node).
    void Choose(IngredientFruitCount& fruit, engine::SubscriptionSet& subscriptions);
    // The swipe test on one drag event of the current fruit.
    void ClearFruit(const engine::PointerEventData& e);

    IngredientFruitCount* AnimationFruit() const { return _fruit; }
    int AnimationCount() const { return _animationCount; }
    bool IsClear() const { return _isClear; }

private:
    void PlayPair();
    void Wobble();

    Hooks _hooks;
    Gestures::StrokeMeter _meter;
    IngredientFruitCount* _fruit = nullptr;
    int _animationCount = 0;
    bool _isClear = false;
    float _uprightZ = 0;
    // One wobble at a time, around the fruit's own rest angle.
    std::shared_ptr<bool> _wobbling = std::make_shared<bool>(false);
    std::set<const IngredientFruitCount*> _listening;
};

}  // namespace MiniGames::General
