/*
 * Builds tweens from a target value, a duration, a getter, a setter and a blend function. The
 * public factories supply small lambdas for one property; the helpers wrap them in lifetime
 * checks, fill in a core and pass it to Start, which registers it and returns the handle. Node
 * tweens lock a weak reference on each access, component tweens supply an alive check, and
 * free-value tweens have no owner until SetTarget is called.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>

#include "engine/motion/detail/TweenCore.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace engine::Tweens {
namespace {

// k is not clamped, because the back curves go past the ends: from 0 to 100, k = 1.088 gives
// 108.8.
template <class T>
T LerpValue(const T& a, const T& b, float k) {
    return a + (b - a) * k;
}
// The type is written engine::Color because plain Color in this namespace names the tween factory
// below.
engine::Color LerpColor(const engine::Color& a, const engine::Color& b, float k) { return engine::Color::Lerp(a, b, k); }

template <class T>
using LerpFn = T (*)(const T&, const T&, float);

// A negative duration becomes 0. The core is not registered yet, so callers can still fill in its
// accessors and target.
template <class T>
std::shared_ptr<detail::PropertyTween<T>> NewTween(float duration, T to, LerpFn<T> lerp) {
    auto core = std::make_shared<detail::PropertyTween<T>>();
    core->duration = std::max(0.0f, duration);
    core->to = to;
    core->lerp = lerp;
    return core;
}

// From 350 to 10 the difference of -340 wraps to 20, so halfway is 360. At k = 1 the formula gives
// 370, the same direction as 10 but not the same number.
Vec3 LerpEulerShortest(const Vec3& a, const Vec3& b, float k) {
    // Each axis turns through the wrapped difference; the end value is the target as given.
    return Vec3{a.x + WrapAngle(b.x - a.x) * k, a.y + WrapAngle(b.y - a.y) * k, a.z + WrapAngle(b.z - a.z) * k};
}

template <class T>
Tween Start(std::shared_ptr<detail::PropertyTween<T>> core) {
    // Registration comes before the move, which leaves the local pointer empty. The core should be
    // fully set up by now.
    detail::Register(core);
    return Tween(std::move(core));
}

// A tween through the caller's own getter and setter; either may be empty.
template <class T>
std::shared_ptr<detail::PropertyTween<T>> AccessorTween(std::function<T()> getter, std::function<void(T)> setter, T to,
                                                        float duration, LerpFn<T> lerp) {
    auto core = NewTween<T>(duration, to, lerp);
    core->get = std::move(getter);
    // Calling an empty std::function throws, so the wrapper turns a missing setter into a no-op. A
    // missing getter is passed on as it is, still empty.
    core->set = [setter = std::move(setter)](const T& v) {
        if (setter) setter(v);
    };
    return core;
}

// A tween of one node property, reached through get/set on the locked node.
template <class T, class Get, class Set>
Tween NodeTween(Node* node, T to, float duration, Get get, Set set, LerpFn<T> lerp = LerpValue<T>) {
    // A null node gives an empty handle: chained settings do nothing and no completion callback
    // will run.
    if (!node) return {};
    NodeWeak weak = node->weak_from_this();
    auto core = NewTween<T>(duration, to, lerp);
    core->target = weak;
    core->hasTarget = true;
    // The lambdas hold the weak reference, not the node, so a running tween does not extend its
    // life. If the node is gone, the getter yields a default value and the setter does nothing.
    core->get = [weak, get]() -> T {
        auto n = weak.lock();
        return n ? get(*n) : T{};
    };
    core->set = [weak, set](const T& v) {
        if (auto n = weak.lock()) set(*n, v);
    };
    return Start(std::move(core));
}

// A tween of a component's value; checks before every touch that the component still exists.
template <class T, class C, class Get, class Set>
Tween ComponentTween(C& component, T to, float duration, Get get, Set set, LerpFn<T> lerp = LerpValue<T>) {
    NodeWeak weak = component.GetNode().weak_from_this();
    C* c = &component;
    auto core = NewTween<T>(duration, to, lerp);
    core->target = weak;
    core->hasTarget = true;
    // A component can go away while its node lives on, so the node reference alone is not enough
    // and the component pointer is checked with it.
    core->alive = [weak, c] { return detail::ComponentAlive(weak, c); };
    // These two use the raw pointer without a test of their own. They depend on alive being asked
    // first, so keep that order when changing how the core calls them.
    core->get = [c, get]() -> T { return get(*c); };
    core->set = [c, set](const T& v) { set(*c, v); };
    return Start(std::move(core));
}

}  // namespace

Tween MoveAnchored(TweenTarget node, Vec2 to, float duration) {
    return NodeTween<Vec2>(node.node, to, duration, [](Node& n) { return n.anchoredPosition; },
                           [](Node& n, const Vec2& v) { n.anchoredPosition = v; });
}

// Writes x alone, so it can run beside MoveAnchoredY without either undoing the other.
// MoveAnchored writes both axes and would compete with them.
Tween MoveAnchoredX(TweenTarget node, float x, float duration) {
    return NodeTween<float>(node.node, x, duration, [](Node& n) { return n.anchoredPosition.x; },
                            [](Node& n, const float& v) { n.anchoredPosition.x = v; });
}

Tween MoveAnchoredY(TweenTarget node, float y, float duration) {
    return NodeTween<float>(node.node, y, duration, [](Node& n) { return n.anchoredPosition.y; },
                            [](Node& n, const float& v) { n.anchoredPosition.y = v; });
}

// Start and steps are both in world units, so the target does not depend on the parent's own
// position.
Tween Move(TweenTarget node, Vec2 worldTo, float duration) {
    return NodeTween<Vec2>(node.node, worldTo, duration, [](Node& n) { return n.WorldPosition(); },
                           [](Node& n, const Vec2& v) { n.SetWorldPosition(v); });
}

// The current world y is read again at each write instead of being captured at the start, so a
// MoveY running at the same time keeps its progress.
Tween MoveX(TweenTarget node, float worldX, float duration) {
    return NodeTween<float>(node.node, worldX, duration, [](Node& n) { return n.WorldPosition().x; },
                            [](Node& n, const float& v) { n.SetWorldPosition({v, n.WorldPosition().y}); });
}

Tween MoveY(TweenTarget node, float worldY, float duration) {
    return NodeTween<float>(node.node, worldY, duration, [](Node& n) { return n.WorldPosition().y; },
                            [](Node& n, const float& v) { n.SetWorldPosition({n.WorldPosition().x, v}); });
}

Tween Scale(TweenTarget node, Vec3 to, float duration) {
    return NodeTween<Vec3>(node.node, to, duration, [](Node& n) { return n.localScale; },
                           [](Node& n, const Vec3& v) { n.localScale = v; });
}

// Sets z as well as x and y, so a z scale that differed is tweened to the same value.
Tween Scale(TweenTarget node, float uniform, float duration) {
    return Scale(node, Vec3{uniform, uniform, uniform}, duration);
}

// The mode does no more than choose the blend. From 0 to 360, Fast sees a wrapped difference of 0
// and does not turn, while FastBeyond360 passes 180 halfway. Shortest and Full are the same values
// under other names.
Tween Rotate(TweenTarget node, Vec3 eulerTo, float duration, RotateMode mode) {
    return NodeTween<Vec3>(
        node.node, eulerTo, duration, [](Node& n) { return n.localEulerAngles; },
        [](Node& n, const Vec3& v) { n.localEulerAngles = v; },
        mode == RotateMode::Fast ? LerpEulerShortest : LerpValue<Vec3>);
}

Tween Size(TweenTarget node, Vec2 to, float duration) {
    return NodeTween<Vec2>(node.node, to, duration, [](Node& n) { return n.sizeDelta; },
                           [](Node& n, const Vec2& v) { n.sizeDelta = v; });
}

// Touches alpha alone, so rgb changes made meanwhile survive. A Color tween on the same graphic
// writes alpha too and competes with this one.
Tween Fade(Graphic& graphic, float alpha, float duration) {
    return ComponentTween<float>(graphic, alpha, duration, [](Graphic& g) { return g.color.a; },
                                 [](Graphic& g, const float& a) { g.color.a = a; });
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return ComponentTween<float>(group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
                                 [](CanvasGroup& g, const float& a) { g.alpha = a; });
}

Tween Color(Graphic& graphic, engine::Color to, float duration) {
    return ComponentTween<engine::Color>(
        graphic, to, duration, [](Graphic& g) { return g.color; },
        [](Graphic& g, const engine::Color& c) { g.color = c; }, LerpColor);
}

Tween SliderValue(Slider& slider, float value, float duration) {
    return ComponentTween<float>(slider, value, duration, [](Slider& s) { return s.value; },
                                 [](Slider& s, const float& v) { s.SetValue(v); });
}

// No target is set, so whatever the two functions capture must stay valid until the tween ends or
// is killed, unless SetTarget ties it to a node that covers them.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Start(AccessorTween<float>(std::move(getter), std::move(setter), to, duration, LerpValue<float>));
}

Tween To(std::function<float()> getter, std::function<void(float)> setter, float from, float to, float duration) {
    auto core = AccessorTween<float>(std::move(getter), std::move(setter), to, duration, LerpValue<float>);
    core->from = from;
    // The flag marks from as chosen by the caller; the number alone could not tell, since 0 is a
    // valid start.
    core->fromGiven = true;
    return Start(std::move(core));
}

Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration) {
    return Start(AccessorTween<Vec2>(std::move(getter), std::move(setter), to, duration, LerpValue<Vec2>));
}

Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color to,
         float duration) {
    return Start(AccessorTween<engine::Color>(std::move(getter), std::move(setter), to, duration, LerpColor));
}

// No getter, setter or target is supplied, and the 0 end value just fills the parameter. What
// matters is the duration and the callbacks chained onto the handle.
Tween Delay(float duration) { return Start(NewTween<float>(duration, 0.0f, LerpValue<float>)); }

}  // namespace engine::Tweens
