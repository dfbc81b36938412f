#pragma once

namespace engine {

// Restart: every loop runs from the start again. Yoyo: every other loop runs backwards.
enum class LoopType { Restart, Yoyo };

// How a rotation tween reaches its Euler target.
// Fast: each axis turns the shorter way round (350° → 10° passes 0°, not 180°); it lands on the
// target values exactly. FastBeyond360: each axis moves from its value to the target value as
// given, so (0,0,0) → (0,0,360) is a full turn and (−36.707, 4.579, 6.311) is reached as written.
enum class RotateMode { Fast, FastBeyond360, Shortest = Fast, Full = FastBeyond360 };

}  // namespace engine
