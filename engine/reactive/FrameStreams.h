#pragma once
// Streams driven by the frame loop.
//
// EveryFrame: the frame's delta time, once per frame (FramePhase::Update, FrameOrder::EveryFrame).
// Timer: one Unit `seconds` after subscribing (at the first frame where that much time has
// passed; never during Subscribe itself), then the stream completes. Interval: a tick index
// every `seconds` (several in one long frame if several periods passed).
// Each subscription to Timer or Interval has its own clock, started at Subscribe.
#include "engine/reactive/Observable.h"

namespace engine::Reactive {

Observable<float> EveryFrame();
Observable<Unit> Timer(float seconds);
Observable<int> Interval(float seconds);

// Advances timers and intervals (the frame loop calls it at FrameOrder::Timers).
void UpdateTimers(float deltaTime);

}  // namespace engine::Reactive
