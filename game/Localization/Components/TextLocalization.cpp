/*
 * Connects a text key to a listener through two event streams. Announce offers this component for
 * an immediate answer, and the subscription held while it is active brings later language changes.
 * Both routes end in OnLanguageChanged, which looks the key up and passes the result on.
 */
#include "Localization/Components/TextLocalization.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Localization/Components/UiTextLocalization.h"
#include "Localization/ILocalizationProvider.h"
#include "Localization/LocalizationEvent.h"
#include "engine/scene/Node.h"

namespace Localization {

void TextLocalization::OnLanguageChanged(ILocalizationProvider& provider) {
    // Without a listener the answer is dropped, not stored; UiTextLocalization::Link therefore
    // announces again once it listens.
    if (key.empty() || !_listener) return;
    _listener(provider.Find(key));
}

void TextLocalization::Set(const std::string&, const std::string& newKey) {
    // The key must change before the announcement, because the answer looks it up straight away.
    key = newKey;
    Announce();
}

void TextLocalization::Announce() { LocalizationEvent::OnLanguageChangeListenerAdded().OnNext(this); }

void TextLocalization::OnAttach() {
    if (auto* ui = GetNode().GetComponent<UiTextLocalization>()) ui->Link();
}

void TextLocalization::OnActiveChanged(bool activeAndEnabled) {
    if (activeAndEnabled) {
        Announce();
        // The handler captures this, so the subscription has to end before the component does;
        // both disabling and destruction dispose of it.
        _languageChanged = LocalizationEvent::OnLanguageChanged().Subscribe([this](ILocalizationProvider* p) {
            if (p) OnLanguageChanged(*p);
        });
    } else {
        _languageChanged.Dispose();
    }
}

// The first frame plays the part of a start: by then the whole template, and the listener
// beside this component, exist.
void TextLocalization::Update(float) {
    if (_started) return;
    _started = true;
    Announce();
}

void TextLocalization::OnDestroy() { _languageChanged.Dispose(); }

// The listener is left behind on purpose: it points at the original's companion, and a copied one
// would write the clone's text into the original's label.
std::unique_ptr<engine::Component> TextLocalization::Clone() const {
    auto c = std::make_unique<TextLocalization>();
    c->key = key;
    return c;
}

std::unique_ptr<engine::Component> TextLocalization::FromJson(const nlohmann::json& fields) {
    auto c = std::make_unique<TextLocalization>();
    if (fields.contains("key")) {
        // A missing key is accepted and leaves IsOk() false, but a value such as 5 throws.
        if (!fields.at("key").is_string()) throw std::runtime_error("field \"key\" must be a string");
        c->key = fields.at("key").get<std::string>();
    }
    return c;
}

}  // namespace Localization
