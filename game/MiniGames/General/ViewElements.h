#pragma once
// The engine's element types that the steps' views hold, declared for the views' headers; a
// view's .cpp includes the ones it binds.
namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Node;
class ParticleEmitter;
class Scrollbar;
class SkeletonGraphic;
class Slider;
}  // namespace engine
