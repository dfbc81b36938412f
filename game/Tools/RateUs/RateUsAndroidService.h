#pragma once
// The store's native review flow: API level check, request review information, launch the
// flow. Every failure logs the error "[RateUsAndroidService] Device doesn't support native
// rating" and ends its request.
#include <memory>
#include <vector>

#include "Tools/RateUs/RateUsService.h"
#include "engine/review/ReviewPlatform.h"

namespace Tools::RateUs {

class RateUsAndroidService : public RateUsService {
public:
    // The review platform of this build.
    RateUsAndroidService();
    explicit RateUsAndroidService(std::shared_ptr<engine::review::IReviewPlatform> platform);
    ~RateUsAndroidService() override;

    // An exception from the API level query propagates.
    void Rate() override;

    // A request is under way (the last one started, until it ends or is disposed).
    bool HasRunningRequest() const { return _disposable != nullptr; }

    class Request;

private:
    void EndWithError(const std::shared_ptr<Request>& request);
    void Finish(const std::shared_ptr<Request>& request);
    static void Dispose(Request& request);

    std::shared_ptr<engine::review::IReviewPlatform> _platform;
    std::shared_ptr<Request> _disposable;
    // Every request not yet ended, the replaced ones too: they are disposed with the service.
    std::vector<std::weak_ptr<Request>> _running;
    // Callbacks reach the service through this; it is empty once the service is gone.
    std::shared_ptr<RateUsAndroidService*> _self;
};

}  // namespace Tools::RateUs
