/*
 * Callback through which a provider hands itself to whatever must refresh its texts.
 */
#pragma once

namespace Localization {

class ILocalizationProvider;

class ILanguageChangeListener {
public:
    virtual ~ILanguageChangeListener() = default;
    virtual void OnLanguageChanged(ILocalizationProvider& provider) = 0;
};

}  // namespace Localization
