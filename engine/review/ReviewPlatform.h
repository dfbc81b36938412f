#pragma once
// The store's in-app review service and the operating system's version query.
//
// Both review operations are asynchronous: their callbacks run later, on the main thread,
// with an error code (0 = no error). The platform keeps a request alive until its callback
// ran. The desktop platform has no store: API level 0 and every request fails with
// kErrorNotSupported.
#include <functional>
#include <memory>
#include <string>

namespace engine::review {

constexpr int kNoError = 0;
constexpr int kErrorNotSupported = -1;

// What the store hands back from a successful request; needed to launch the flow.
struct ReviewInfo {
    std::string token;
};

class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    using RequestCallback = std::function<void(int errorCode, std::shared_ptr<const ReviewInfo> info)>;
    using LaunchCallback = std::function<void(int errorCode)>;
    virtual void RequestReviewFlow(RequestCallback done) = 0;
    virtual void LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info, LaunchCallback done) = 0;
};

class IReviewPlatform {
public:
    virtual ~IReviewPlatform() = default;
    // May throw when the system cannot be asked.
    virtual int ApiLevel() = 0;
    virtual std::shared_ptr<IReviewManager> CreateReviewManager() = 0;
};

// Reports "not supported" for everything.
class DesktopReviewPlatform : public IReviewPlatform {
public:
    int ApiLevel() override { return 0; }
    std::shared_ptr<IReviewManager> CreateReviewManager() override;
};

// The platform of this build (the desktop one on Linux).
std::shared_ptr<IReviewPlatform> CreateReviewPlatform();

}  // namespace engine::review
