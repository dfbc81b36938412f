#pragma once
// Texts by key in the current language.
#include <string>

namespace Localization {

class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;
    // The translation; "" when the key has no text in the current language; the key itself
    // (and one log line) when the table has no such key.
    virtual std::string Find(const std::string& domainKey) const = 0;
    // As above without logging: false (and value = "") when the key is missing.
    virtual bool Find(const std::string& domainKey, std::string& value) const = 0;
};

}  // namespace Localization
