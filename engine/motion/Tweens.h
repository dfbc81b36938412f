#pragma once
// Tween factories and the tween manager.
//
// A tween starts on the next Tweens::Update and takes its start value then (so a node moved
// or re-parented right after the call still tweens from where it really is). Several tweens
// on one property all run; the one created last wins each frame. A tween whose node or
// component is gone stops silently, without touching it and without its completion.
//
// Durations are seconds; positions, sizes and angles are canvas units and degrees.
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"

namespace engine {

class Node;
class Graphic;
class CanvasGroup;
class Slider;

// What a node tween acts on: a Node&, a Node* or a NodePtr (held weakly).
struct TweenTarget {
    Node* node;
    TweenTarget(Node& n) : node(&n) {}
    TweenTarget(Node* n) : node(n) {}
    template <class P, class = decltype(std::declval<const P&>().get())>
    TweenTarget(const P& ptr) : node(ptr.get()) {}
};

namespace Tweens {

// Anchored position (the rect transform's anchoredPosition).
Tween MoveAnchored(TweenTarget node, Vec2 to, float duration);
Tween MoveAnchoredX(TweenTarget node, float x, float duration);
Tween MoveAnchoredY(TweenTarget node, float y, float duration);
// World (canvas root) position of the pivot.
Tween Move(TweenTarget node, Vec2 worldTo, float duration);
Tween MoveX(TweenTarget node, float worldX, float duration);
Tween MoveY(TweenTarget node, float worldY, float duration);
Tween Scale(TweenTarget node, Vec3 to, float duration);
Tween Scale(TweenTarget node, float uniform, float duration);
// Local Euler angles in degrees.
Tween Rotate(TweenTarget node, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
// Size delta of the rect.
Tween Size(TweenTarget node, Vec2 to, float duration);

// Colour alpha of a graphic (the rgb stays), alpha of a canvas group, full colour.
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Color(Graphic& graphic, engine::Color to, float duration);
// A slider's value through SetValue, so its value listeners hear every step.
Tween SliderValue(Slider& slider, float value, float duration);

// Free values. The getter gives the start value when the tween starts; the second form
// starts from `from`. Use SetTarget to tie them to a node.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
Tween To(std::function<float()> getter, std::function<void(float)> setter, float from, float to, float duration);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration);
Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color to,
         float duration);
// Nothing but time: fires its callbacks after `duration` (a delayed call).
Tween Delay(float duration);

// Stops every tween tied to the node (tweens of its properties and of its components, and
// such parts of sequences); returns how many tweens were stopped.
int Kill(TweenTarget node, bool complete = false);
// Stops every tween.
int KillAll(bool complete = false);
bool IsTweening(TweenTarget node);
// Running top-level tweens and sequences.
int ActiveCount();

// Advances every tween by deltaTime. The frame loop calls it (FrameOrder::Tweens, hooked on
// the first tween); tests call it directly.
void Update(float deltaTime);

}  // namespace Tweens
}  // namespace engine
