#pragma once
// The UI components' events as streams. A subscription that outlives its element is
// harmless: disposing it only removes the listener if the element still exists, and
// subscribing to an element that is gone gives an empty subscription.
#include "engine/input/PointerEvents.h"
#include "engine/reactive/Observable.h"

namespace engine {

class Button;
class Slider;
class Node;

Observable<Unit> OnClickAsObservable(Button& button);
// The new value after each change.
Observable<float> OnValueChangedAsObservable(Slider& slider);

// Pointer events on a node (a PointerListener is added to it on first use).
Observable<PointerEventData> OnPointerDownAsObservable(Node& node);
Observable<PointerEventData> OnPointerUpAsObservable(Node& node);
Observable<PointerEventData> OnPointerEnterAsObservable(Node& node);
Observable<PointerEventData> OnPointerExitAsObservable(Node& node);
Observable<PointerEventData> OnPointerClickAsObservable(Node& node);
Observable<PointerEventData> OnBeginDragAsObservable(Node& node);
Observable<PointerEventData> OnDragAsObservable(Node& node);
Observable<PointerEventData> OnEndDragAsObservable(Node& node);

}  // namespace engine
