#pragma once
// A scene text's key. While enabled it asks for its translation (the provider answers at
// once) and follows language changes, handing each translation to its listener (usually the
// UiTextLocalization beside it).
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Localization/ILanguageChangeListener.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace Localization {

class TextLocalization : public engine::Component, public ILanguageChangeListener {
public:
    using Listener = std::function<void(const std::string&)>;

    std::string key;

    void OnLanguageChanged(ILocalizationProvider& provider) override;

    // The domain is not used; the text refreshes at once.
    void Set(const std::string& domain, const std::string& newKey);
    void Listen(Listener listener) { _listener = std::move(listener); }
    void Unlisten() { _listener = nullptr; }
    bool HasListener() const { return static_cast<bool>(_listener); }
    bool IsOk() const { return !key.empty(); }
    // Raises OnLanguageChangeListenerAdded for this text.
    void Announce();

    // A UiTextLocalization attached before this component links up now.
    void OnAttach() override;
    void OnActiveChanged(bool activeAndEnabled) override;
    void Update(float deltaTime) override;
    void OnDestroy() override;
    std::unique_ptr<engine::Component> Clone() const override;

    // Template fields: key (string).
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);

private:
    Listener _listener;
    engine::Subscription _languageChanged;
    bool _started = false;
};

}  // namespace Localization
