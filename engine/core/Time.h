#pragma once
// Frame time and time since start, from the one clock the frame loop advances.

namespace engine {

struct Time {
    static inline float deltaTime = 0;       // seconds of the current frame
    static inline double time = 0;           // seconds since start, at the start of this frame
    static inline float fixedDeltaTime = 0.02f;  // physics step, 50 Hz
    static inline unsigned long long frameCount = 0;
    static inline int targetFrameRate = 60;
    static inline int screenRefreshRate = 60;
    static void Reset() {
        deltaTime = 0;
        time = 0;
        frameCount = 0;
    }
};

}  // namespace engine
