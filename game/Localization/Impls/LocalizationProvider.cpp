/*
 * Serves translations in one current language from a table it owns. The constructor indexes the
 * keys, settles the language and then subscribes to requests from newly added listeners, which it
 * answers by passing itself. Both Find overloads go through FindKey and TextOf and differ in how
 * they treat a missing key.
 */
#include "Localization/Impls/LocalizationProvider.h"

#include <algorithm>

#include "Localization/ILanguageChangeListener.h"
#include "Localization/LocalizationEvent.h"
#include "engine/core/Log.h"

namespace Localization {

LocalizationProvider::LocalizationProvider(LocalizationData data, LanguageGroups groups, ELanguage deviceLanguage)
    : _data(std::move(data)), _groups(std::move(groups)) {
    // emplace keeps the first entry for a repeated name, so later duplicates are ignored. The
    // stored positions stay valid because _data.keys is not changed afterwards.
    for (size_t i = 0; i < _data.keys.size(); ++i) _firstKeyIndex.emplace(_data.keys[i].name, i);
    ELanguage desire = deviceLanguage == ELanguage::Unknown ? ELanguage::English : deviceLanguage;
    // Raises the change event from within the constructor, unless the choice is Afrikaans, the
    // initial value of _currentLanguage.
    SetCurrentLanguage(FindSubstitution(_data.languages, desire, _groups));
    _listenerAdded = LocalizationEvent::OnLanguageChangeListenerAdded().Subscribe([this](ILanguageChangeListener* l) {
        if (l) l->OnLanguageChanged(*this);
    });
}

ELanguage LocalizationProvider::FindSubstitution(const std::vector<ELanguage>& available, ELanguage desire,
                                                 const LanguageGroups& groups) {
    auto offered = [&](ELanguage l) { return std::find(available.begin(), available.end(), l) != available.end(); };
    // The limit ends a cycle of groups. With English alone offered, Ukrainian grouped under
    // Russian and Russian in no group, the steps are Ukrainian, Russian, English.
    for (int replacements = 0; replacements < 10; ++replacements) {
        if (offered(desire)) return desire;
        ELanguage next = ELanguage::English;
        for (const auto& g : groups.groups)
            if (std::find(g.desire.begin(), g.desire.end(), desire) != g.desire.end()) {
                next = g.substitution;
                break;
            }
        desire = next;
    }
    return offered(desire) ? desire : ELanguage::English;
}

void LocalizationProvider::SetCurrentLanguage(ELanguage language) {
    if (language == _currentLanguage) return;
    _currentLanguage = language;
    LocalizationEvent::OnLanguageChanged().OnNext(this);
}

const Key* LocalizationProvider::FindKey(const std::string& domainKey) const {
    auto it = _firstKeyIndex.find(domainKey);
    return it == _firstKeyIndex.end() ? nullptr : &_data.keys[it->second];
}

std::string LocalizationProvider::TextOf(const Key& key) const {
    // The first value in the current language wins, even when its text is empty.
    for (const auto& v : key.values)
        if (v.language == _currentLanguage) return v.text;
    return {};
}

std::string LocalizationProvider::Find(const std::string& domainKey) const {
    if (const Key* key = FindKey(domainKey)) return TextOf(*key);
    engine::Log::Warning("LocalizationProvider", " Can't get translate \"" + domainKey + "\"");
    return domainKey;
}

bool LocalizationProvider::Find(const std::string& domainKey, std::string& value) const {
    const Key* key = FindKey(domainKey);
    value = key ? TextOf(*key) : std::string();
    // True means that the key exists; its text may still be empty.
    return key != nullptr;
}

}  // namespace Localization
