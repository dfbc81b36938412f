#pragma once
// The consent-management SDK: update the consent information, then load and show the
// consent form when the user's situation requires one. Callbacks run later, on the main
// thread, with no error on success.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::consent {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct ConsentError {
    int code = 0;
    std::string message;
};

using ConsentCallback = std::function<void(const std::optional<ConsentError>& error)>;

class IConsentSdk {
public:
    virtual ~IConsentSdk() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) = 0;
};

// Desktop: the update succeeds and no form is ever required.
class DesktopConsentSdk : public IConsentSdk {
public:
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) override;
};

// The SDK of this build (the desktop one on Linux).
std::shared_ptr<IConsentSdk> CreateConsentSdk();

}  // namespace engine::consent
