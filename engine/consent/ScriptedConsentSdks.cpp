/*
 * Gives consent calls a fixed outcome without a real form, while keeping counts and parameters for
 * a test to look at. Callbacks are posted to MainThreadQueue, not called inside the request, so
 * callers meet the same ordering as with the desktop layer.
 */
#include "engine/consent/ScriptedConsentSdks.h"

#include "engine/dispatch/MainThreadQueue.h"

namespace engine::consent {

void FailingConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters&, ConsentCallback done) {
    // Counted even when no callback was given.
    ++updateRequests_;
    if (!done) return;
    // The task holds its own copy of the error, so it does not need this object alive.
    MainThreadQueue::Post([done = std::move(done), error = error_] { done(error); });
}

void FailingConsentSdk::LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) {
    // Without up-to-date information there is nothing to show; the dismissal reports the same
    // error the update did.
    if (!dismissed) return;
    MainThreadQueue::Post([dismissed = std::move(dismissed), error = error_] { dismissed(error); });
}

void FormRequiredConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                      ConsentCallback done) {
    requests_.push_back(parameters);
    if (!done) return;
    MainThreadQueue::Post([done = std::move(done)] { done(std::nullopt); });
}

void FormRequiredConsentSdk::LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) {
    ++formsShown_;
    if (!dismissed) return;
    MainThreadQueue::Post([dismissed = std::move(dismissed), error = dismissError_] { dismissed(error); });
}

}  // namespace engine::consent
