#include "engine/consent/ConsentSdk.h"

#include "engine/dispatch/MainThreadQueue.h"

namespace engine::consent {

void DesktopConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters&, ConsentCallback done) {
    if (!done) return;
    MainThreadQueue::Post([done = std::move(done)] { done(std::nullopt); });
}

void DesktopConsentSdk::LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) {
    // No form is ever required here, so it "closes" at once without an error.
    if (!dismissed) return;
    MainThreadQueue::Post([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
}

std::shared_ptr<IConsentSdk> CreateConsentSdk() { return std::make_shared<DesktopConsentSdk>(); }

}  // namespace engine::consent
