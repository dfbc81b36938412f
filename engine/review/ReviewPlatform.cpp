/*
 * Answers both review operations with kErrorNotSupported and contacts no store. The answer is
 * posted to MainThreadQueue and not given inside the call, so callers meet the same asynchronous
 * order as with a real store.
 */
#include "engine/review/ReviewPlatform.h"

#include "engine/dispatch/MainThreadQueue.h"

namespace engine::review {
namespace {

class DesktopReviewManager : public IReviewManager {
public:
    void RequestReviewFlow(RequestCallback done) override {
        // Calling an empty std::function would throw, so nothing is posted for one.
        if (!done) return;
        MainThreadQueue::Post([done = std::move(done)] { done(kErrorNotSupported, nullptr); });
    }
    void LaunchReviewFlow(std::shared_ptr<const ReviewInfo>, LaunchCallback done) override {
        if (!done) return;
        MainThreadQueue::Post([done = std::move(done)] { done(kErrorNotSupported); });
    }
};

}  // namespace

std::shared_ptr<IReviewManager> DesktopReviewPlatform::CreateReviewManager() {
    return std::make_shared<DesktopReviewManager>();
}

std::shared_ptr<IReviewPlatform> CreateReviewPlatform() { return std::make_shared<DesktopReviewPlatform>(); }

}  // namespace engine::review
