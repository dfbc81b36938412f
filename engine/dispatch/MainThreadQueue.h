#pragma once
// Hands work to the main thread: platform SDKs (consent, review) finish on their own
// threads or later in time, and the game only ever runs on the main thread. Post is safe
// from any thread; the queue is drained once a frame (an early Update hook, added on the
// first Post) or by RunPending in tests.
#include <functional>

namespace engine {

class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs what was posted before the call (work posted meanwhile waits for the next drain);
    // returns how many ran.
    static int RunPending();
    static int PendingCount();
    static void Clear();  // tests
};

}  // namespace engine
