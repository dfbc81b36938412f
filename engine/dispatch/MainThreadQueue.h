#pragma once
// Hands work to the main thread: platform SDKs (consent, review) finish on their own
// threads or later in time, and the game only ever runs on the main thread. Post is safe
// from any thread, except the very first one, which must come from the main thread (it adds
// the drain hook: once a frame, early in Update). Tests drain with RunPending.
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
