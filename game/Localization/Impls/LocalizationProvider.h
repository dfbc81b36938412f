#pragma once
// Answers lookups in one language, chosen at construction from the device's language through
// the substitution groups.
#include <string>
#include <unordered_map>
#include <vector>

#include "Localization/ILocalizationProvider.h"
#include "Localization/Models/LanguageGroups.h"
#include "Localization/Models/LocalizationData.h"
#include "engine/reactive/Subscription.h"

namespace Localization {

class LocalizationProvider : public ILocalizationProvider {
public:
    // An Unknown device language reads as English.
    LocalizationProvider(LocalizationData data, LanguageGroups groups, ELanguage deviceLanguage);
    LocalizationProvider(const LocalizationProvider&) = delete;
    LocalizationProvider& operator=(const LocalizationProvider&) = delete;

    std::string Find(const std::string& domainKey) const override;
    bool Find(const std::string& domainKey, std::string& value) const override;

    ELanguage CurrentLanguage() const { return _currentLanguage; }
    // Raises LocalizationEvent::OnLanguageChanged when the language actually changes.
    void SetCurrentLanguage(ELanguage language);
    const std::vector<ELanguage>& AvailableLanguages() const { return _data.languages; }

    // `desire` if offered, else its substitute (the first group listing it, else English),
    // tried again; after 10 substitutions English, offered or not.
    static ELanguage FindSubstitution(const std::vector<ELanguage>& available, ELanguage desire,
                                      const LanguageGroups& groups);

private:
    const Key* FindKey(const std::string& domainKey) const;
    std::string TextOf(const Key& key) const;

    LocalizationData _data;
    LanguageGroups _groups;
    std::unordered_map<std::string, size_t> _firstKeyIndex;  // same answer as a scan in order
    ELanguage _currentLanguage = ELanguage::Afrikaans;
    engine::Subscription _listenerAdded;
};

}  // namespace Localization
