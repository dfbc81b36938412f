#pragma once
// Consent layers with a known outcome, for tests and scripted runs of the splash.
#include <optional>
#include <vector>

#include "engine/consent/ConsentSdk.h"

namespace engine::consent {

// The information update fails with `error`; a form is never shown.
class FailingConsentSdk : public IConsentSdk {
public:
    explicit FailingConsentSdk(ConsentError error = {3, "Consent information could not be updated"})
        : error_(std::move(error)) {}
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) override;

    int UpdateRequests() const { return updateRequests_; }
    int FormsShown() const { return formsShown_; }

private:
    ConsentError error_;
    int updateRequests_ = 0;
    int formsShown_ = 0;
};

// The update succeeds and a form is required: it is "shown" and dismissed with
// `dismissError` (none by default). Records the parameters and each form shown.
class FormRequiredConsentSdk : public IConsentSdk {
public:
    explicit FormRequiredConsentSdk(std::optional<ConsentError> dismissError = std::nullopt)
        : dismissError_(std::move(dismissError)) {}
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) override;

    const std::vector<ConsentRequestParameters>& Requests() const { return requests_; }
    int FormsShown() const { return formsShown_; }

private:
    std::optional<ConsentError> dismissError_;
    std::vector<ConsentRequestParameters> requests_;
    int formsShown_ = 0;
};

}  // namespace engine::consent
