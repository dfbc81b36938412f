#include "Tools/RateUs/RateUsAndroidService.h"

#include "engine/core/Log.h"
#include "engine/dispatch/MainThreadQueue.h"

namespace Tools::RateUs {

// One review request: the manager it talks to, and whether it was disposed. A disposed
// request ignores the callbacks still to come.
class RateUsAndroidService::Request {
public:
    std::shared_ptr<engine::review::IReviewManager> manager;
    bool disposed = false;
};

namespace {
void LogNotSupported() { engine::Log::Error("RateUsAndroidService", "Device doesn't support native rating"); }
}  // namespace

RateUsAndroidService::RateUsAndroidService() : RateUsAndroidService(engine::review::CreateReviewPlatform()) {}

RateUsAndroidService::RateUsAndroidService(std::shared_ptr<engine::review::IReviewPlatform> platform)
    : _platform(std::move(platform)), _self(std::make_shared<RateUsAndroidService*>(this)) {}

RateUsAndroidService::~RateUsAndroidService() {
    *_self = nullptr;
    for (auto& weak : _running)
        if (auto request = weak.lock()) Dispose(*request);
}

void RateUsAndroidService::Dispose(Request& request) {
    request.disposed = true;
    // The manager holds our callbacks and they hold the request: let go of the manager to
    // break that ring, but not from inside one of its own callbacks.
    if (request.manager) engine::MainThreadQueue::Post([manager = std::move(request.manager)] {});
}

void RateUsAndroidService::Finish(const std::shared_ptr<Request>& request) {
    Dispose(*request);
    if (_disposable == request) _disposable.reset();
}

void RateUsAndroidService::EndWithError(const std::shared_ptr<Request>& request) {
    // Ends the failing request only: a later request that replaced it in _disposable keeps
    // running.
    Finish(request);
    LogNotSupported();
}

void RateUsAndroidService::Rate() {
    if (_platform->ApiLevel() <= 20) {
        if (_disposable) {
            Dispose(*_disposable);
            _disposable.reset();
        }
        LogNotSupported();
        return;
    }

    auto request = std::make_shared<Request>();
    request->manager = _platform->CreateReviewManager();
    _disposable = request;
    std::erase_if(_running, [](const std::weak_ptr<Request>& r) { return r.expired(); });
    _running.push_back(request);
    if (!request->manager) {
        EndWithError(request);
        return;
    }
    // The callbacks hold the request, and the platform holds the callbacks until they ran, so
    // an earlier request keeps running after a newer one took its place.
    std::weak_ptr<RateUsAndroidService*> self = _self;
    auto fail = [self](const std::shared_ptr<Request>& r) {
        auto s = self.lock();
        if (s && *s) (*s)->EndWithError(r);
        else
            Dispose(*r);
    };
    request->manager->RequestReviewFlow(
        [self, fail, request](int errorCode, std::shared_ptr<const engine::review::ReviewInfo> info) {
            if (request->disposed) return;
            if (errorCode != engine::review::kNoError || !info) {
                fail(request);
                return;
            }
            request->manager->LaunchReviewFlow(std::move(info), [self, fail, request](int launchError) {
                if (request->disposed) return;
                if (launchError != engine::review::kNoError) {
                    fail(request);
                    return;
                }
                // The flow's outcome (dialog shown, rated or not) is not observable.
                auto s = self.lock();
                if (s && *s) (*s)->Finish(request);
                else Dispose(*request);
            });
        });
}

}  // namespace Tools::RateUs
