#include "engine/dispatch/MainThreadQueue.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/FrameHooks.h"

namespace engine {
namespace {

struct QueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
    bool hooked = false;
};

QueueState& S() {
    static QueueState s;
    return s;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    auto& s = S();
    bool needHook = false;
    {
        std::lock_guard lock(s.mutex);
        s.work.push_back(std::move(work));
        needHook = !s.hooked;
        s.hooked = true;
    }
    // Frame hooks are main-thread state: the first Post must come from the main thread (the
    // platform layers of this build all post from it).
    if (needHook) FrameHooks::Add(FramePhase::Update, FrameOrder::Timers, [](float) { RunPending(); });
}

int MainThreadQueue::RunPending() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(S().mutex);
        batch.swap(S().work);
    }
    int ran = 0;
    for (auto& w : batch) {
        w();
        ++ran;
    }
    return ran;
}

int MainThreadQueue::PendingCount() {
    std::lock_guard lock(S().mutex);
    return static_cast<int>(S().work.size());
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(S().mutex);
    S().work.clear();
}

}  // namespace engine
